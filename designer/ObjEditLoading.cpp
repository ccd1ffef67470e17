/*
 * Implements the two scoped brackets and the gathering of arrived items. Each constructor opens
 * its bracket only when given an inspector or a window, and each destructor closes only what was
 * opened.
 */
#include "designer/ObjEditLoading.h"

#include <unordered_set>

#include "platform/windows/Painting.h"

TInspectorUpdate::TInspectorUpdate(TObjInspector* AInspector) : FInspector(AInspector) {
  if (FInspector) FInspector->BeginUpdate();
}

TInspectorUpdate::~TInspectorUpdate() {
  if (FInspector) FInspector->EndUpdate();
}

// FLocked is true only when LockWindowUpdate succeeded, so a refused lock releases nothing on
// exit.
TWindowUpdateLock::TWindowUpdateLock(HWND Window) : FLocked(Window && LockWindowUpdate(Window)) {}

TWindowUpdateLock::~TWindowUpdateLock() {
  if (FLocked) LockWindowUpdate(nullptr);
}

void CollectLoaded(TComponent* Owner, int32_t FirstIndex, std::vector<TControl*>& Loaded,
                   const std::function<TControl*(TComponent*)>& ItemOf) {
  // Seeded with the items already listed, so a repeated call adds each item once.
  std::unordered_set<TControl*> Known(Loaded.begin(), Loaded.end());
  for (int32_t I = FirstIndex; Owner && I < Owner->ComponentCount(); ++I) {
    TComponent* Component = Owner->Components(I);
    auto* Item = dynamic_cast<TControl*>(Component);
    if (!Item) Item = ItemOf(Component);
    if (Item && Known.insert(Item).second) Loaded.push_back(Item);
  }
}
