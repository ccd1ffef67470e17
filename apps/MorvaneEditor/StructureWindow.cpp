/*
 * Builds and keeps up the structure window's tree for one designer's form. Sync turns the form's
 * components into a text outline, compares it with the last one, and calls Rebuild only when they
 * differ. It then selects the node of the designer's first selected component. FSyncing keeps that
 * selection from going back through TreeChange into the designer. Each node's Data points at its
 * component, and that is how a user's choice reaches SelectComponent.
 */
#include "apps/MorvaneEditor/StructureWindow.h"

#include <algorithm>
#include <functional>

#include "designer/ObjEdit.h"
#include "platform/controls/comctrls/TreeNodes.h"
#include "platform/controls/comctrls/TreeView.h"

namespace {

std::string Label(TComponent* Component) {
  return Component->Name() + ": " + Component->ClassName();
}

}  // namespace

TStructureWindow::TStructureWindow(TComponent* AOwner) : TForm(AOwner) {
  SetCaption("Structure");
  SetBorderStyle(bsSizeToolWin);
  SetBounds(0, 0, 217, 260);
  Tree = new TTreeView(this);
  Tree->SetName("Tree");
  Tree->SetParent(this);
  Tree->SetAlign(alClient);
  Tree->SetReadOnly(true);
  Tree->SetHideSelection(false);
  Tree->OnChange = [this](TObject* Sender, TTreeNode* Node) { TreeChange(Sender, Node); };
}

// Each entry records the component, its parent's name and the parent's control count, so a rename,
// a reparenting, an addition or a deletion each changes the string. For example, a form holding
// one button gives "Form1: TForm1|Button1: TButton<Form1#1", and a non-visual component ends in
// "<#0".
std::string TStructureWindow::Outline() const {
  TCustomForm* form = FDesigner ? FDesigner->Form : nullptr;
  if (!form) return {};
  std::string outline = Label(form);
  for (int32_t i = 0; i < form->ComponentCount(); ++i) {
    TComponent* component = form->Components(i);
    auto* control = dynamic_cast<TControl*>(component);
    TComponent* parent = control ? static_cast<TComponent*>(control->Parent()) : nullptr;
    outline += "|" + Label(component) + "<" + (parent ? parent->Name() : "") + "#" +
               std::to_string(control && control->Parent() ? control->Parent()->ControlCount() : 0);
  }
  return outline;
}

void TStructureWindow::Sync(TObjectEditor* Designer) {
  // A designer without a form counts as none, so the tree empties and nothing is selected.
  FDesigner = Designer && Designer->Form ? Designer : nullptr;
  const std::string outline = Outline();
  if (outline != FOutline) {
    FOutline = outline;
    Rebuild();
  }
  if (!FDesigner) return;
  // The node of the first selected item, or the form's.
  TComponent* selected = FDesigner->Selection.empty()
                             ? static_cast<TComponent*>(FDesigner->Form)
                             : TObjectEditor::ComponentOf(FDesigner->Selection.front());
  for (int32_t i = 0; i < Tree->Items()->Count(); ++i) {
    TTreeNode* node = Tree->Items()->Item(i);
    // Only a node that is not already selected is set, so an idle Sync with an unchanged selection
    // does nothing.
    if (node->Data() == selected && Tree->Selected() != node) {
      FSyncing = true;
      Tree->SetSelected(node);
      FSyncing = false;
      return;
    }
  }
}

void TStructureWindow::Rebuild() {
  TTreeNodes* nodes = Tree->Items();
  nodes->BeginUpdate();
  nodes->Clear();
  if (FDesigner) {
    TCustomForm* form = FDesigner->Form;
    TTreeNode* top = nodes->AddChild(nullptr, Label(form));
    top->SetData(form);
    std::function<void(TWinControl*, TTreeNode*)> addChildren = [&](TWinControl* Parent,
                                                                     TTreeNode* Node) {
      for (int32_t i = 0; i < Parent->ControlCount(); ++i) {
        TControl* control = Parent->Controls(i);
        // Controls the form doesn't own are skipped together with everything inside them.
        if (control->Owner() != form) continue;
        TTreeNode* child = nodes->AddChild(Node, Label(control));
        child->SetData(control);
        if (auto* container = dynamic_cast<TWinControl*>(control)) addChildren(container, child);
      }
    };
    addChildren(form, top);
    // Non-visual components go directly under the form node, after the whole control tree.
    for (int32_t i = 0; i < form->ComponentCount(); ++i) {
      TComponent* component = form->Components(i);
      if (dynamic_cast<TControl*>(component)) continue;
      nodes->AddChild(top, Label(component))->SetData(component);
    }
  }
  nodes->EndUpdate();
  Tree->FullExpand();
}

void TStructureWindow::TreeChange(TObject*, TTreeNode* Node) {
  if (FSyncing || !FDesigner || !Node || !Node->Data()) return;
  // The designer may have gone with its form since the last Sync.
  if (std::find(AllDesigners.begin(), AllDesigners.end(), FDesigner) == AllDesigners.end()) return;
  FDesigner->SelectComponent(static_cast<TComponent*>(Node->Data()));
}
