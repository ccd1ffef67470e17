#include "ToolBarEditor.h"

#include "platform/controls/comctrls/ToolBar.h"
#include "platform/controls/comctrls/ToolButton.h"
#include "platform/design/FormDesigner.h"

namespace {
// The designer's name for a new button; a designer without names to give
// gets the first free "ToolButtonN" of the form.
std::string NewButtonName(TFormDesigner* designer, TComponent* form) {
  std::string name = designer ? designer->UniqueName("ToolButton") : std::string();
  for (int i = 1; name.empty() || (form && form->FindComponent(name)); ++i) name = "ToolButton" + std::to_string(i);
  return name;
}
}  // namespace

std::string TToolBarEditor::GetVerb(int32_t Index) { return Index == 0 ? "New &Button" : "New &Separator"; }

void TToolBarEditor::ExecuteVerb(int32_t Index) {
  auto* bar = dynamic_cast<TToolBar*>(Component());
  if (!bar) return;
  auto* button = new TToolButton(bar->Owner());
  try {
    button->SetName(NewButtonName(Designer(), bar->Owner()));
    if (Index == 1) button->SetStyle(tbsSeparator);
    button->SetParent(bar);
  } catch (...) {
    button->Free();
    throw;
  }
  if (Designer()) {
    Designer()->SelectComponent(button);
    Designer()->Modified();
  }
}
