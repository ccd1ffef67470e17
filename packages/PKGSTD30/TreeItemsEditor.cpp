/*
 * Edits a tree view's items on a copy. The dialog swaps its list for a read-only TTreeView, owned
 * by the dialog, that takes the items and the image list. Tree->OnChange runs ShowPicked on each
 * new selection, loading the Text and Image Index edits, whose OnChange handlers write into the
 * selected node. OK assigns the copy's items back to the tree view.
 */
#include "TreeItemsEditor.h"

#include "EditorDialog.h"
#include "editors/FreeingPtr.h"
#include "platform/controls/comctrls/TreeView.h"
#include "platform/controls/stdctrls/Edit.h"
#include "platform/core/SysUtils.h"
#include "platform/design/FormDesigner.h"

namespace {

// The dialog over a copy of the tree view's items.
class TTreeItemsDialog : public TEditorDialog {
 public:
  explicit TTreeItemsDialog(TTreeView* tree) : TEditorDialog("Tree View Items Editor", true) {
    Tree = new TTreeView(this);
    Tree->SetImages(tree->Images());
    // The selection must stay shown because focus sits in an edit field while the node is changed.
    Tree->SetHideSelection(false);
    Tree->SetReadOnly(true);  // the text is edited in its own field
    UseView(Tree);
    Tree->Items()->Assign(tree->Items());
    AddCommand("&New Item", [this](TObject*) { NewItem(false); });
    AddCommand("New &SubItem", [this](TObject*) { NewItem(true); });
    AddCommand("&Delete", [this](TObject*) { DeleteItem(); });
    FText = static_cast<TEdit*>(AddField("&Text:", new TEdit(this)));
    FImageIndex = static_cast<TEdit*>(AddField("&Image Index:", new TEdit(this)));
    FText->OnChange = [this](TObject*) {
      if (TTreeNode* node = Tree->Selected(); node && !FShowing) node->SetText(FText->Text());
    };
    FImageIndex->OnChange = [this](TObject*) {
      int32_t index = 0;
      if (TTreeNode* node = Tree->Selected(); node && !FShowing && TryStrToInt(FImageIndex->Text(), index)) {
        node->SetImageIndex(index);
        // Both indexes get the same value, so the icon does not change when the node is selected;
        // any integer, negative too, is taken.
        node->SetSelectedIndex(index);
      }
    };
    Tree->OnChange = [this](TObject*, TTreeNode*) { ShowPicked(); };
    // GetFirstNode is null for an empty tree, and ShowPicked then disables the fields.
    Tree->SetSelected(Tree->Items()->GetFirstNode());
    ShowPicked();
  }

  TTreeView* Tree;

 private:
  // The fields show the picked item, and only edit when there is one.
  void ShowPicked() {
    TTreeNode* node = Tree->Selected();
    FShowing = true;
    FText->SetText(node ? node->Text() : "");
    FImageIndex->SetText(node ? IntToStr(node->ImageIndex()) : "");
    FShowing = false;
    FText->SetEnabled(node != nullptr);
    FImageIndex->SetEnabled(node != nullptr);
  }
  void NewItem(bool sub) {
    TTreeNode* picked = Tree->Selected();
    if (sub && !picked) return;
    TTreeNode* node = sub ? Tree->Items()->AddChild(picked, "") : Tree->Items()->Add(picked, "");
    // The parent is expanded so the new child is visible when selected.
    if (sub) picked->Expand(false);
    Tree->SetSelected(node);
    ShowPicked();
    FText->SetFocus();
  }
  void DeleteItem() {
    TTreeNode* node = Tree->Selected();
    if (!node) return;
    // The next item of the level, else the one before, else the parent.
    TTreeNode* next = node->GetNextSibling();
    // For example, deleting the last of three top-level items (index 2) picks TopItem(1), deleting
    // an only child picks its parent, and deleting the only item leaves nothing selected.
    if (!next && node->Index() > 0) next = (node->Parent() ? node->Parent()->Item(node->Index() - 1)
                                                            : Tree->Items()->TopItem(node->Index() - 1));
    if (!next) next = node->Parent();
    // next is found first because node is gone after Delete.
    Tree->Items()->Delete(node);
    Tree->SetSelected(next);
    ShowPicked();
  }
  TEdit* FText;
  TEdit* FImageIndex;
  bool FShowing = false;
};

}  // namespace

std::string TTreeItemsEditor::GetVerb(int32_t) { return "Items &Editor..."; }

void TTreeItemsEditor::ExecuteVerb(int32_t) {
  auto* tree = dynamic_cast<TTreeView*>(Component());
  if (!tree) return;
  TFreeingPtr<TTreeItemsDialog> dialog(new TTreeItemsDialog(tree));
  if (dialog->ShowModal() != mrOk) return;
  tree->Items()->Assign(dialog->Tree->Items());
  if (Designer()) Designer()->Modified();
}
