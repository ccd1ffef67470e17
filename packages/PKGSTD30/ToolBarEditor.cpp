/*
 * Adds a TToolButton, owned by the tool bar's owner and parented to the bar, as a separator for
 * verb 1, then selects it in the designer.
 */
#include "ToolBarEditor.h"

#include "ComponentNames.h"
#include "platform/controls/comctrls/ToolBar.h"
#include "platform/controls/comctrls/ToolButton.h"
#include "platform/design/FormDesigner.h"

std::string TToolBarEditor::GetVerb(int32_t Index) { return Index == 0 ? "New &Button" : "New &Separator"; }

void TToolBarEditor::ExecuteVerb(int32_t Index) {
  auto* bar = dynamic_cast<TToolBar*>(Component());
  if (!bar) return;
  auto* button = new TToolButton(bar->Owner());
  try {
    button->SetName(NewComponentName(Designer(), bar->Owner(), "ToolButton"));
    if (Index == 1) button->SetStyle(tbsSeparator);
    button->SetParent(bar);
  } catch (...) {
    // A failed name or parent frees the button, so no half-made one stays on the form.
    button->Free();
    throw;
  }
  if (Designer()) {
    Designer()->SelectComponent(button);
    Designer()->Modified();
  }
}
