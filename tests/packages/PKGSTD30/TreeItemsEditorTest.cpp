// The tree view's items editor worked with real clicks and typing: items
// and subitems added, named and given an image, one deleted, and the tree
// view changed only by OK.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidget>

#include "EditorDialogSupport.h"
#include "StandardPackageFixture.h"
#include "platform/controls/ModalResponder.h"
#include "platform/controls/comctrls/TreeNodes.h"
#include "platform/controls/comctrls/TreeView.h"
#include "platform/controls/stdctrls/Edit.h"
#include "platform/design/ComponentEditor.h"
#include "platform/windows/QtWindows.h"

namespace {

// The items as an outline: one line per item, two spaces per level.
std::string Outline(TTreeNodes* items) {
  // Walks the nodes in index order, in which each child follows its parent. The fixture gives
  // "Documents -1\n  Letters -1\n", and a node at level 2 is indented by four spaces.
  std::string text;
  for (int32_t i = 0; i < items->Count(); ++i) {
    TTreeNode* node = items->Item(i);
    text += std::string(2 * static_cast<size_t>(node->Level()), ' ') + node->Text() + " " +
            std::to_string(node->ImageIndex()) + "\n";
  }
  return text;
}

// A real click on the row of the tree's item shown with text.
void ClickRow(TTreeView* tree, const std::string& text) {
  // A failed assert here returns from ClickRow only; the test is marked failed, but its remaining
  // steps still run.
  auto* view = qobject_cast<QTreeWidget*>(WindowWidget(tree->Handle()));
  ASSERT_NE(view, nullptr);
  // A recursive search also finds nested rows. The text must match exactly one row, so the texts
  // in a test must be unique.
  QList<QTreeWidgetItem*> found = view->findItems(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_EQ(found.size(), 1) << text;
  // The item's rectangle is in viewport coordinates, the same ones the click uses. A row hidden
  // under a collapsed parent has no visible rectangle, which is why the OK test expands the
  // dialog's tree before clicking.
  ClickViewport(view, view->visualItemRect(found[0]).center());
}

// Each test starts from a form with a tree view holding Documents and its child Letters, and a
// designer rooted at the form.
class TreeItemsEditorTest : public StandardPackage {
 protected:
  void SetUp() override {
    StandardPackage::SetUp();
    Form = new TForm(nullptr);
    Form->SetBounds(0, 0, 300, 200);
    Tree = new TTreeView(Form);
    Tree->SetParent(Form);
    TTreeNode* documents = Tree->Items()->AddChild(nullptr, "Documents");
    Tree->Items()->AddChild(documents, "Letters");
    Designer.Root = Form;
  }
  void TearDown() override {
    Form->Free();
    StandardPackage::TearDown();
  }
  // Works like the list view's editor test: the dialog's own tree view is passed to the work, and
  // the modal result is the given one.
  void EditWith(TModalResult result, const std::function<void(TCustomForm*, TTreeView*)>& work) {
    TComponentEditor* editor = GetComponentEditor(Tree, &Designer);
    EXPECT_EQ(editor->GetVerb(0), "Items &Editor...");
    Responder.Answer(result, [&](TModalRequest& r) {
      r.Form->Show();
      QApplication::processEvents();
      work(r.Form, FirstOf<TTreeView>(r.Form));
      r.Form->Hide();
    });
    editor->Edit();
    editor->Free();
  }
  TForm* Form = nullptr;
  TTreeView* Tree = nullptr;
  TSelectingDesigner Designer;
  TModalResponder Responder;
};

// Trace: clicking Letters fills the text field with "Letters". New Item adds Notes at Letters'
// level, under Documents. New SubItem adds Monday under Notes, with image 2. Deleting Letters
// leaves Notes as the only child. OK counts as exactly one modification.
TEST_F(TreeItemsEditorTest, ItemsAddedNamedAndDeletedReachTheTreeOnOk) {
  std::string letters;
  EditWith(mrOk, [&](TCustomForm* dialog, TTreeView* tree) {
    ASSERT_NE(tree, nullptr);
    std::vector<TEdit*> fields = AllOf<TEdit>(dialog);
    ASSERT_EQ(fields.size(), 2u);
    TEdit* text = fields[0];
    TEdit* image = fields[1];
    tree->FullExpand();
    ClickRow(tree, "Letters");
    letters = text->Text();
    ClickButton(dialog, "&New Item");
    TypeInto(text, "Notes");
    ClickButton(dialog, "New &SubItem");
    TypeInto(text, "Monday");
    image->SetFocus();  // as by Tab: the number is selected, typing replaces it
    TypeInto(image, "2");
    ClickRow(tree, "Letters");
    ClickButton(dialog, "&Delete");
    ClickButton(dialog, "OK");
  });
  EXPECT_EQ(letters, "Letters");
  EXPECT_EQ(Outline(Tree->Items()), "Documents -1\n  Notes -1\n    Monday 2\n");
  EXPECT_EQ(Designer.ModifiedCount, 1);
}

// Deleting Documents also removes its child, so the dialog's tree becomes empty; after Cancel, the
// outline and the modification count are as before.
TEST_F(TreeItemsEditorTest, CancelLeavesTheTreeAsItWas) {
  const std::string before = Outline(Tree->Items());
  EditWith(mrCancel, [&](TCustomForm* dialog, TTreeView* tree) {
    ClickRow(tree, "Documents");
    ClickButton(dialog, "&Delete");
    EXPECT_EQ(tree->Items()->Count(), 0);
    ClickButton(dialog, "Cancel");
  });
  EXPECT_EQ(Outline(Tree->Items()), before);
  EXPECT_EQ(Designer.ModifiedCount, 0);
}

}  // namespace
