/*
 * Gives each non-visual design component of the edited control a container on the design surface,
 * and finds or frees those containers through the Containers list. Containers come from creation,
 * from on-demand requests, or from a loaded list, where they are placed from design info before
 * being shown.
 */
#include <algorithm>

#include "designer/EditContainer.h"
#include "designer/ObjEdit.h"

// The containers of non-visual components on the design surface.

void TObjectEditor::CreateContainers() {
  if (!EditControl) return;
  for (int32_t i = 0; i < EditControl->ComponentCount(); ++i) {
    TComponent* component = EditControl->Components(i);
    // Controls sit on the surface themselves, so only non-control design components get a
    // container.
    if (dynamic_cast<TControl*>(component) || !IsDesignComponent(component)) continue;
    (new TEditContainer(this, component))->SetVisible(true);
  }
}

// Frees the front each time instead of iterating, because each Free shrinks the list.
void TObjectEditor::FreeContainers() {
  // A container takes itself out of the list when it goes.
  while (!Containers.empty()) Containers.front()->Free();
}

TEditContainer* TObjectEditor::FindContainer(TComponent* Component) const {
  auto it = std::find_if(Containers.begin(), Containers.end(),
                         [Component](TEditContainer* c) { return c->Component == Component; });
  return it != Containers.end() ? *it : nullptr;
}

void TObjectEditor::PositionLoadedContainers() {
  if (!LoadedList) return;
  for (TControl* item : *LoadedList) {
    if (auto* container = dynamic_cast<TEditContainer*>(item)) {
      container->PositionFromDesignInfo();
      container->SetVisible(true);
    }
  }
}

TControl* TObjectEditor::ContainerFor(TComponent* Component) {
  if (!EditHandle || dynamic_cast<TControl*>(Component) || !IsDesignComponent(Component))
    return nullptr;
  // An existing container is reused, so a repeated request never makes a second one.
  if (TEditContainer* known = FindContainer(Component)) return known;
  return new TEditContainer(this, Component);
}
