/*
 * Shows an action list's actions in a modal dialog, one row per action: its name, then its
 * category in parentheses when it has one. ExecuteVerb builds the dialog with the component's
 * designer. The New Action and Delete buttons change the action list at once, refill the list box,
 * select the picked action in the designer and mark the form modified. Refill, Picked and
 * SelectPicked share the list box's item index, whose rows follow the action list's order.
 */
#include "ActionListEditor.h"

#include <algorithm>

#include "ComponentNames.h"
#include "EditorDialog.h"
#include "platform/controls/actions/Action.h"
#include "platform/controls/actions/CustomActionList.h"
#include "platform/controls/stdctrls/ListBox.h"
#include "editors/FreeingPtr.h"
#include "platform/design/FormDesigner.h"

namespace {

// The dialog over one action list; the list box shows its actions in order.
class TActionListDialog : public TEditorDialog {
 public:
  TActionListDialog(TCustomActionList* actions, TFormDesigner* designer)
      : TEditorDialog("Editing " + actions->Name(), false), FActions(actions), FDesigner(designer) {
    AddCommand("&New Action", [this](TObject*) { NewAction(); });
    AddCommand("&Delete", [this](TObject*) { DeleteAction(); });
    List->OnClick = [this](TObject*) { SelectPicked(); };
    Refill(0);
  }

 private:
  void Refill(int32_t pick) {
    List->Items()->Clear();
    for (int32_t i = 0; i < FActions->ActionCount(); ++i) {
      TContainedAction* action = FActions->Actions(i);
      std::string line = action->Name();
      if (!action->Category().empty()) line += " (" + action->Category() + ")";
      List->Items()->Add(line);
    }
    // Keeps the pick in range: deleting the third of three actions calls Refill(2), which picks
    // row 1. With no actions left, min gives -1 and no row is picked.
    List->SetItemIndex(std::min(pick, FActions->ActionCount() - 1));
  }
  TContainedAction* Picked() const {
    int32_t index = List->ItemIndex();
    // The item index is -1 when no row is picked, so it is checked before indexing the actions.
    return index >= 0 && index < FActions->ActionCount() ? FActions->Actions(index) : nullptr;
  }
  void SelectPicked() {
    if (TContainedAction* action = Picked(); action && FDesigner) FDesigner->SelectComponent(action);
  }
  void NewAction() {
    // The new action belongs to the action list's owner, so it is placed among that component's
    // children.
    TComponent* form = FActions->Owner();
    auto* action = new TAction(form);
    try {
      action->SetName(NewComponentName(FDesigner, form, "Action"));
      action->SetActionList(FActions);
    } catch (...) {
      action->Free();
      throw;
    }
    // The action's index in the list is its row in the refilled box.
    Refill(action->Index());
    SelectPicked();
    if (FDesigner) FDesigner->Modified();
  }
  void DeleteAction() {
    TContainedAction* action = Picked();
    if (!action) return;
    int32_t index = List->ItemIndex();
    // The designer's selection is moved to the action list first, so it does not keep the action
    // that is freed next.
    if (FDesigner) FDesigner->SelectComponent(FActions);
    action->Free();
    Refill(index);
    SelectPicked();
    if (FDesigner) FDesigner->Modified();
  }
  TCustomActionList* FActions;
  TFormDesigner* FDesigner;
};

}  // namespace

std::string TActionListEditor::GetVerb(int32_t) { return "Action List &Editor..."; }

void TActionListEditor::ExecuteVerb(int32_t) {
  auto* actions = dynamic_cast<TCustomActionList*>(Component());
  if (!actions) return;
  TFreeingPtr<TActionListDialog> dialog(new TActionListDialog(actions, Designer()));
  dialog->ShowModal();
}
