/*
 * Records components read under an owner that were meant as children but got no parent component,
 * so a holder can write them through GetChildren and later free them. AdoptArrivals scans the
 * owner's components added since firstIndex and asks the holder to be told when each one is freed;
 * Removed drops such a child from the list, and FreeAll frees whatever is left.
 */
#include "platform/design/AdoptedChildren.h"

#include <algorithm>

void TAdoptedChildren::FreeAll() {
  std::vector<TComponent*> children;
  // The list is emptied before any child is freed, so Removed calls made during Free do not change
  // the vector being looped over.
  children.swap(FChildren);
  // An owner being destroyed frees them itself, without telling anyone.
  if (!FOwner || FOwner == FHolder || FOwner->ComponentState().Contains(csDestroying)) return;
  for (TComponent* child : children) child->Free();
}

void TAdoptedChildren::AdoptArrivals(TComponent* owner, int32_t firstIndex) {
  FOwner = owner;
  std::vector<TComponent*> arrivals;
  for (int32_t i = firstIndex; i < owner->ComponentCount(); ++i) arrivals.push_back(owner->Components(i));
  auto heldElsewhere = [&](TComponent* component) {
    return std::any_of(arrivals.begin(), arrivals.end(), [&](TComponent* other) {
      auto* standIn = dynamic_cast<IAdoptingStandIn*>(other);
      return other != FHolder && standIn && standIn->Adopted().Holds(component);
    });
  };
  for (TComponent* component : arrivals) {
    // Only what its owner leaves out is adopted; the rest is written where it is.
    if (component == FHolder || !component->HasParent() || component->GetParentComponent()) continue;
    if (Holds(component) || heldElsewhere(component)) continue;
    FChildren.push_back(component);
    // Ties the holder to the child, so the child's freeing reaches the holder's Notification and
    // from there Removed.
    FHolder->FreeNotification(component);
  }
}

bool TAdoptedChildren::Holds(TComponent* component) const {
  return std::find(FChildren.begin(), FChildren.end(), component) != FChildren.end();
}

void TAdoptedChildren::Removed(TComponent* component) { std::erase(FChildren, component); }

void TAdoptedChildren::GetChildren(const TGetChildProc& proc) const {
  for (TComponent* child : FChildren) proc(child);
}
