/*
 * Keeps the state an action's clients show in FState and in step with them: each setter ignores an
 * unchanged value, tells every link, then stores it. Execute refreshes the action, refuses when
 * disabled, applies AutoCheck and then runs the inherited path. Checking an action with a positive
 * GroupIndex unchecks the others of its list with that index.
 */
#include "platform/controls/actions/CustomAction.h"

#include "platform/controls/actions/CustomActionList.h"

TCustomAction::TCustomAction(TComponent* owner)
    : TContainedAction(owner), FSecondaryShortCuts(new TShortCutList) {}

TCustomAction::~TCustomAction() { delete FSecondaryShortCuts; }

bool TCustomAction::HasShortCut(TShortCut shortCut) const {
  // A shortCut equal to scNone never matches, even when the action's own ShortCut is unset.
  return shortCut != scNone && (FState.ShortCut == shortCut || FSecondaryShortCuts->IndexOfShortCut(shortCut) >= 0);
}

bool TCustomAction::Execute() {
  if (ComponentState().Contains(csDesigning)) return false;
  // Updating first lets OnUpdate disable the action just before the Enabled check.
  Update();
  if (!FState.Enabled) return false;
  // Toggled before running, so the handlers see the new Checked.
  if (FAutoCheck) SetChecked(!FState.Checked);
  return inherited::Execute();
}

// Each setter tells the clients before it takes the value: a client follows
// only while it still shows the old value, that is while it is linked.
void TCustomAction::SetCaption(const std::string& value) {
  if (FState.Caption == value) return;
  for (TBasicActionLink* link : FClients) link->SetCaption(value);
  FState.Caption = value;
}

void TCustomAction::SetHint(const std::string& value) {
  if (FState.Hint == value) return;
  for (TBasicActionLink* link : FClients) link->SetHint(value);
  FState.Hint = value;
}

void TCustomAction::SetEnabled(bool value) {
  if (FState.Enabled == value) return;
  for (TBasicActionLink* link : FClients) link->SetEnabled(value);
  FState.Enabled = value;
}

void TCustomAction::SetChecked(bool value) {
  if (FState.Checked == value) return;
  for (TBasicActionLink* link : FClients) link->SetChecked(value);
  FState.Checked = value;
  // Only checking clears the group; the others are set false, so they do not start another round.
  if (value) UncheckGroup();
}

void TCustomAction::SetVisible(bool value) {
  if (FState.Visible == value) return;
  for (TBasicActionLink* link : FClients) link->SetVisible(value);
  FState.Visible = value;
}

void TCustomAction::SetImageIndex(int32_t value) {
  if (FState.ImageIndex == value) return;
  for (TBasicActionLink* link : FClients) link->SetImageIndex(value);
  FState.ImageIndex = value;
}

void TCustomAction::SetShortCut(uint16_t value) {
  if (FState.ShortCut == value) return;
  for (TBasicActionLink* link : FClients) link->SetShortCut(value);
  FState.ShortCut = value;
}

void TCustomAction::SetGroupIndex(int32_t value) {
  if (FGroupIndex == value) return;
  FGroupIndex = value;
  if (FState.Checked) UncheckGroup();
}

void TCustomAction::UncheckGroup() {
  // A GroupIndex of 0 or below means no group; while loading nothing is unchecked, so actions keep
  // the Checked each was read with.
  if (FGroupIndex <= 0 || !ActionList() || ComponentState().Contains(csLoading)) return;
  for (int32_t i = 0; i < ActionList()->ActionCount(); ++i) {
    auto* other = dynamic_cast<TCustomAction*>(ActionList()->Actions(i));
    if (other && other != this && other->FGroupIndex == FGroupIndex) other->SetChecked(false);
  }
}
