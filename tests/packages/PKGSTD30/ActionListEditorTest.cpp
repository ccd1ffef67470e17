// The action list's editor, opened by double-clicking an action list and
// worked with real clicks: actions added and deleted at once, and the one
// picked selected in the designer.

#include <gtest/gtest.h>

#include "EditorDialogSupport.h"
#include "StandardPackageFixture.h"
#include "platform/controls/ModalResponder.h"
#include "platform/controls/actions/Action.h"
#include "platform/controls/actions/ActionList.h"
#include "platform/controls/stdctrls/ListBox.h"
#include "platform/design/ComponentEditor.h"
#include "platform/rtti/Object.h"

namespace {

TEST_F(StandardPackage, TheActionListsEditorAddsDeletesAndSelectsActions) {
  auto* form = new TForm(nullptr);
  form->SetName("Form1");
  auto* list = new TActionList(form);
  list->SetName("ActionList1");
  auto* open = new TAction(form);
  open->SetName("actOpen");
  open->SetCategory("File");
  open->SetActionList(list);
  TSelectingDesigner designer;
  designer.Root = form;
  TComponentEditor* editor = GetComponentEditor(list, &designer);
  ASSERT_EQ(editor->GetVerbCount(), 1);
  EXPECT_EQ(editor->GetVerb(0), "Action List &Editor...");

  TModalResponder responder;
  std::string shownFirst, shownLast;
  responder.Answer(mrNone, [&](TModalRequest& r) {
    r.Form->Show();
    auto* items = FirstOf<TListBox>(r.Form);
    ASSERT_NE(items, nullptr);
    shownFirst = items->Items()->Text();
    ClickButton(r.Form, "&New Action");
    ClickButton(r.Form, "&New Action");
    ClickItem(items, 0);
    EXPECT_EQ(designer.Selected.back(), open);
    ClickButton(r.Form, "&Delete");
    shownLast = items->Items()->Text();
    ClickButton(r.Form, "Close");
    EXPECT_EQ(r.Form->ModalResult(), mrOk);
    r.Form->Hide();
  });
  editor->Edit();
  editor->Free();
  EXPECT_EQ(responder.Requests().at(0).Caption, "Editing ActionList1");
  EXPECT_EQ(shownFirst, "actOpen (File)\n");
  EXPECT_EQ(shownLast, "Action1\nAction2\n");
  EXPECT_EQ(form->FindComponent("actOpen"), nullptr);
  ASSERT_EQ(list->ActionCount(), 2);
  EXPECT_EQ(list->Actions(0)->Name(), "Action1");
  EXPECT_EQ(list->Actions(1)->Owner(), form);
  EXPECT_EQ(designer.ModifiedCount, 3);
  // A new action is selected at once, so the inspector shows it.
  ASSERT_GE(designer.Selected.size(), 2u);
  EXPECT_EQ(designer.Selected[0], list->Actions(0));
  form->Free();
}

}  // namespace
