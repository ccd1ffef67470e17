/*
 * Ties an action to at most one action list and asks that list first: Execute and Update succeed
 * once its ExecuteAction or UpdateAction does, and otherwise fall back to TBasicAction's. The list
 * is also the parent component, so reading a form attaches the action through SetParentComponent.
 */
#include "platform/controls/actions/ContainedAction.h"

#include "platform/controls/actions/CustomActionList.h"

TContainedAction::TContainedAction(TComponent* owner) : TBasicAction(owner) {}

TContainedAction::~TContainedAction() { SetActionList(nullptr); }

void TContainedAction::SetActionList(TCustomActionList* value) {
  if (FActionList == value) return;
  if (FActionList) FActionList->RemoveAction(this);
  if (value) value->AddAction(this);
}

bool TContainedAction::Execute() {
  return (FActionList && FActionList->ExecuteAction(this)) || inherited::Execute();
}

bool TContainedAction::Update() { return (FActionList && FActionList->UpdateAction(this)) || inherited::Update(); }

int32_t TContainedAction::Index() const { return FActionList ? FActionList->IndexOf(this) : -1; }

void TContainedAction::SetIndex(int32_t value) {
  if (FActionList) FActionList->MoveAction(this, value);
}

TComponent* TContainedAction::GetParentComponent() const { return FActionList; }

void TContainedAction::SetParentComponent(TComponent* value) {
  // A parent that is not an action list casts to null, which takes the action out of its list.
  SetActionList(dynamic_cast<TCustomActionList*>(value));
}

void TContainedAction::Publish(TPublisher<TContainedAction>& p) {
  p.Property("Category", &TContainedAction::Category, &TContainedAction::SetCategory);
}
