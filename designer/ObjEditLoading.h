#pragma once
// What placing, paste and form load share: the inspector's and the window's
// update brackets and the list of arrived items.

#include <cstdint>
#include <functional>
#include <vector>

#include "designer/ObjIntf.h"
#include "platform/classes/Reader.h"
#include "platform/controls/Controls.h"

// Brackets bulk creation in the inspector and closes the bracket however the
// block is left, also when reading raises.
class TInspectorUpdate {
 public:
  explicit TInspectorUpdate(TObjInspector* AInspector);
  ~TInspectorUpdate();
  TInspectorUpdate(const TInspectorUpdate&) = delete;
  TInspectorUpdate& operator=(const TInspectorUpdate&) = delete;

 private:
  TObjInspector* FInspector;
};

// Stops a window repainting for a block (LockWindowUpdate) and lets it
// repaint once, whole, however the block is left: a load that replaces
// thousands of windows would otherwise mark the window dirty for each one
// that goes or comes. Takes no lock while another window holds it.
class TWindowUpdateLock {
 public:
  explicit TWindowUpdateLock(HWND Window);
  ~TWindowUpdateLock();
  TWindowUpdateLock(const TWindowUpdateLock&) = delete;
  TWindowUpdateLock& operator=(const TWindowUpdateLock&) = delete;

 private:
  bool FLocked;
};

// Appends to Loaded, in arrival order, the items of Owner's components from
// FirstIndex on that it does not hold yet: a control is its own item, any
// other component the one ItemOf answers (none when it answers null). A
// component made with an owner is announced before it is finished, so
// arrivals are gathered once reading is done.
void CollectLoaded(TComponent* Owner, int32_t FirstIndex, std::vector<TControl*>& Loaded,
                   const std::function<TControl*(TComponent*)>& ItemOf);
