// The list view's columns editor worked with real clicks and typing:
// columns renamed, resized, added and deleted, reaching the list view only
// on OK.

#include <gtest/gtest.h>

#include <QApplication>

#include "EditorDialogSupport.h"
#include "StandardPackageFixture.h"
#include "platform/controls/ModalResponder.h"
#include "platform/controls/comctrls/ListColumns.h"
#include "platform/controls/comctrls/ListView.h"
#include "platform/controls/stdctrls/Edit.h"
#include "platform/controls/stdctrls/ListBox.h"
#include "platform/design/ComponentEditor.h"

namespace {

// Builds one line per column as caption, a space, then width, so the fixture's columns give "Name
// 100\nSize 80\n" and an empty collection gives an empty string.
std::string ColumnsOf(TListView* view) {
  std::string text;
  for (int32_t i = 0; i < view->Columns()->Count(); ++i)
    text += view->Columns()->Items(i)->Caption() + " " + std::to_string(view->Columns()->Items(i)->Width()) + "\n";
  return text;
}

// Each test starts from a form that owns a list view named ListView1 with two columns, and a
// designer rooted at that form; the editor's dialog is answered by the responder instead of
// waiting for a user.
class ListColumnsEditorTest : public StandardPackage {
 protected:
  void SetUp() override {
    StandardPackage::SetUp();
    Form = new TForm(nullptr);
    View = new TListView(Form);
    View->SetName("ListView1");
    // The order of adding fixes the indices: Name is item 0 and Size is item 1, which the clicks
    // in the tests rely on.
    for (auto [caption, width] : {std::pair{"Name", 100}, {"Size", 80}}) {
      TListColumn* column = View->Columns()->Add();
      column->SetCaption(caption);
      column->SetWidth(width);
    }
    Designer.Root = Form;
  }
  void TearDown() override {
    // Freeing the form also frees the view it owns; this happens before the base TearDown, which
    // unloads the package.
    Form->Free();
    StandardPackage::TearDown();
  }
  // Edit opens the dialog modally, and the responder runs the callback in its place. The callback
  // shows the form and processes events so the widgets exist, then passes it the caption and width
  // fields in the order AllOf finds them, and ends the dialog with the given result.
  void EditWith(TModalResult result, const std::function<void(TCustomForm*, TListBox*, TEdit*, TEdit*)>& work) {
    TComponentEditor* editor = GetComponentEditor(View, &Designer);
    EXPECT_EQ(editor->GetVerb(0), "Columns &Editor...");
    Responder.Answer(result, [&](TModalRequest& r) {
      r.Form->Show();
      QApplication::processEvents();
      std::vector<TEdit*> fields = AllOf<TEdit>(r.Form);
      // A failed assert returns from this callback only, so neither the work nor Hide runs; the
      // dialog still ends with the given result.
      ASSERT_EQ(fields.size(), 2u);
      work(r.Form, FirstOf<TListBox>(r.Form), fields[0], fields[1]);
      r.Form->Hide();
    });
    editor->Edit();
    editor->Free();
  }
  TForm* Form = nullptr;
  TListView* View = nullptr;
  TSelectingDesigner Designer;
  TModalResponder Responder;
};

// Trace: item 1 shows "Size 80" and becomes Bytes 64. Add appends a column, which is named Date
// and keeps the width of 50 that a new column gets. Deleting item 0 removes Name, and the list
// renumbers what is left to 0 and 1. OK reaches the view and counts as exactly one modification.
TEST_F(ListColumnsEditorTest, ColumnsRenamedResizedAddedAndDeletedReachTheViewOnOk) {
  std::string picked, shown;
  EditWith(mrOk, [&](TCustomForm* dialog, TListBox* list, TEdit* caption, TEdit* width) {
    ClickItem(list, 1);
    picked = caption->Text() + " " + width->Text();
    caption->SetFocus();  // as by Tab: the text is selected, typing replaces it
    TypeInto(caption, "Bytes");
    width->SetFocus();
    TypeInto(width, "64");
    ClickButton(dialog, "&Add");
    TypeInto(caption, "Date");
    ClickItem(list, 0);
    ClickButton(dialog, "&Delete");
    shown = list->Items()->Text();
    ClickButton(dialog, "OK");
  });
  EXPECT_EQ(picked, "Size 80");
  EXPECT_EQ(shown, "0 - Bytes\n1 - Date\n");
  EXPECT_EQ(ColumnsOf(View), "Bytes 64\nDate 50\n");
  EXPECT_EQ(Designer.ModifiedCount, 1);
  EXPECT_EQ(Responder.Requests().at(0).Caption, "Editing ListView1.Columns");
}

// The two Deletes empty the dialog's list, yet Cancel leaves both of the view's columns unchanged
// and reports no modification.
TEST_F(ListColumnsEditorTest, CancelLeavesTheColumnsAsTheyWere) {
  EditWith(mrCancel, [&](TCustomForm* dialog, TListBox* list, TEdit*, TEdit*) {
    ClickItem(list, 0);
    ClickButton(dialog, "&Delete");
    ClickButton(dialog, "&Delete");
    EXPECT_EQ(list->Items()->Count(), 0);
    ClickButton(dialog, "Cancel");
  });
  EXPECT_EQ(ColumnsOf(View), "Name 100\nSize 80\n");
  EXPECT_EQ(Designer.ModifiedCount, 0);
}

}  // namespace
