/*
 * Keeps the form's actions in an ordered vector, and each action keeps a back pointer,
 * FActionList, to the list that holds it. AddAction and RemoveAction always change both sides
 * together, so an action sits in one list at a time. Moving, child streaming and shortcut lookup
 * all work on the vector's order. The image list is watched through free notification, so its
 * pointer is cleared when that list is destroyed. OnExecute and OnUpdate get the first say over
 * any action handed to ExecuteAction or UpdateAction.
 */
#include "platform/controls/actions/CustomActionList.h"

#include <algorithm>

#include "platform/controls/actions/ContainedAction.h"
#include "platform/controls/actions/CustomAction.h"
#include "platform/controls/imglist/CustomImageList.h"
#include "platform/core/Exceptions.h"

TCustomActionList::TCustomActionList(TComponent* owner) : TComponent(owner) {}

// RemoveAction clears each action's back pointer and shrinks the vector by one, so the loop ends
// and no action is left pointing at the destroyed list.
TCustomActionList::~TCustomActionList() {
  // The actions stay with their owner, out of any list.
  while (!FActions.empty()) RemoveAction(FActions.back());
}

TContainedAction* TCustomActionList::Actions(int32_t index) const {
  // In a list of 3 actions, indexes 0 to 2 pass and 3 throws EListError.
  if (index < 0 || index >= ActionCount())
    throw EListError("Action index out of bounds (" + std::to_string(index) + ")");
  return FActions[static_cast<size_t>(index)];
}

int32_t TCustomActionList::IndexOf(const TContainedAction* action) const {
  auto it = std::find(FActions.begin(), FActions.end(), action);
  // Gives -1 for an action that is not held here, and for null.
  return it == FActions.end() ? -1 : static_cast<int32_t>(it - FActions.begin());
}

void TCustomActionList::AddAction(TContainedAction* action) {
  // An action already held here is not pushed a second time.
  if (action->FActionList == this) return;
  // An action held by another list leaves that list first, so the other list's vector and this
  // action's back pointer stay in step.
  if (action->FActionList) action->FActionList->RemoveAction(action);
  FActions.push_back(action);
  action->FActionList = this;
}

void TCustomActionList::RemoveAction(TContainedAction* action) {
  // An action held by another list, or by none, is left alone.
  if (action->FActionList != this) return;
  std::erase(FActions, action);
  action->FActionList = nullptr;
}

void TCustomActionList::MoveAction(TContainedAction* action, int32_t index) {
  int32_t current = IndexOf(action);
  if (current < 0) return;
  // The target is clamped to the last place, e.g. in [A,B,C,D] moving A to 9 gives 3; erasing A
  // leaves [B,C,D] and inserting at 3 puts A at the end.
  index = std::clamp(index, 0, ActionCount() - 1);
  FActions.erase(FActions.begin() + current);
  FActions.insert(FActions.begin() + index, action);
}

void TCustomActionList::SetImages(TCustomImageList* value) {
  // The old image list stops notifying this list, so only the current one can clear FImages.
  if (FImages) FImages->RemoveFreeNotification(this);
  FImages = value;
  if (value) value->FreeNotification(this);
}

void TCustomActionList::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  // When the image list is destroyed the pointer is dropped, so Images never returns a freed list.
  if (operation == opRemove && component == FImages) FImages = nullptr;
}

void TCustomActionList::GetChildren(const TGetChildProc& proc, TComponent* root) {
  // Only actions owned by root are reported; actions owned by another component are skipped.
  for (TContainedAction* action : FActions)
    if (action->Owner() == root) proc(action);
}

void TCustomActionList::SetChildOrder(TComponent* child, int32_t order) {
  // Children that are not actions are ignored; the order goes through MoveAction's clamping.
  if (auto* action = dynamic_cast<TContainedAction*>(child)) MoveAction(action, order);
}

bool TCustomActionList::ExecuteAction(TBasicAction* action) {
  bool handled = false;
  // Without a handler, or when the handler leaves Handled false, the caller goes on to the
  // action's own handling.
  if (OnExecute) OnExecute(action, handled);
  return handled;
}

bool TCustomActionList::UpdateAction(TBasicAction* action) {
  bool handled = false;
  if (OnUpdate) OnUpdate(action, handled);
  return handled;
}

bool TCustomActionList::IsShortCut(WORD key, TShiftState shift) {
  const TShortCut shortCut = ShortCut(key, shift);
  // A key with no shortcut value returns at once, without scanning the actions.
  if (shortCut == scNone) return false;
  // A copy: an action's handler may add or remove actions.
  const std::vector<TContainedAction*> actions = FActions;
  for (TContainedAction* action : actions)
    if (auto* custom = dynamic_cast<TCustomAction*>(action); custom && custom->HasShortCut(shortCut))
      return custom->Execute();
  return false;
}
