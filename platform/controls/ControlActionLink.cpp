/*
 * Keeps a control's caption, hint, enabled, checked, visible and image index in step with its
 * action. Each Set* passes a new value on only while the matching Is*Linked finds the control
 * still showing what Properties() holds, so a value the control was given on its own is kept.
 * TakeAll copies every property at once, or with checkDefaults only those the control still has at
 * their new-control values.
 */
#include "platform/controls/ControlActionLink.h"

#include "platform/controls/Control.h"

bool TControlActionLink::IsCaptionLinked() const {
  // A null Properties() means no action properties to compare with: every Is*Linked then returns
  // false and every Set* leaves the control alone.
  const TActionProperties* p = Properties();
  return p && FClient->Caption() == p->Caption;
}

bool TControlActionLink::IsHintLinked() const {
  const TActionProperties* p = Properties();
  return p && FClient->Hint() == p->Hint;
}

bool TControlActionLink::IsEnabledLinked() const {
  const TActionProperties* p = Properties();
  return p && FClient->Enabled() == p->Enabled;
}

bool TControlActionLink::IsCheckedLinked() const {
  const TActionProperties* p = Properties();
  return p && FClient->ActionChecked() == p->Checked;
}

bool TControlActionLink::IsVisibleLinked() const {
  const TActionProperties* p = Properties();
  return p && FClient->Visible() == p->Visible;
}

bool TControlActionLink::IsImageIndexLinked() const {
  const TActionProperties* p = Properties();
  return p && FClient->ActionImageIndex() == p->ImageIndex;
}

void TControlActionLink::SetCaption(const std::string& value) {
  if (IsCaptionLinked()) FClient->SetCaption(value);
}

void TControlActionLink::SetHint(const std::string& value) {
  if (IsHintLinked()) FClient->SetHint(value);
}

void TControlActionLink::SetEnabled(bool value) {
  if (IsEnabledLinked()) FClient->SetEnabled(value);
}

void TControlActionLink::SetChecked(bool value) {
  if (IsCheckedLinked()) FClient->SetActionChecked(value);
}

void TControlActionLink::SetVisible(bool value) {
  if (IsVisibleLinked()) FClient->SetVisible(value);
}

void TControlActionLink::SetImageIndex(int32_t value) {
  if (IsImageIndexLinked()) FClient->SetActionImageIndex(value);
}

// With checkDefaults the defaults tested are an empty caption and hint, Enabled true, Checked
// false, Visible true and ImageIndex -1. For example, a control already disabled keeps Enabled
// false even when the action is enabled.
void TControlActionLink::TakeAll(const TActionProperties& p, bool checkDefaults) {
  if (!checkDefaults || FClient->Caption().empty()) FClient->SetCaption(p.Caption);
  if (!checkDefaults || FClient->Hint().empty()) FClient->SetHint(p.Hint);
  if (!checkDefaults || FClient->Enabled()) FClient->SetEnabled(p.Enabled);
  if (!checkDefaults || !FClient->ActionChecked()) FClient->SetActionChecked(p.Checked);
  if (!checkDefaults || FClient->Visible()) FClient->SetVisible(p.Visible);
  if (!checkDefaults || FClient->ActionImageIndex() == -1) FClient->SetActionImageIndex(p.ImageIndex);
}
