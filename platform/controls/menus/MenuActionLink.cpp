/*
 * Keeps a menu item in step with its action. Each IsXLinked reports whether the item's value still
 * equals the one in the action's properties. Each SetX passes a change from the action on only
 * while that holds. TakeAll copies every value at once when the link is made. An item given a
 * value of its own therefore stops following the action for that value.
 */
#include "platform/controls/menus/MenuActionLink.h"

#include "platform/controls/menus/MenuItem.h"

// False when the action has no properties. Otherwise true only while the two captions are equal,
// so editing the caption by hand unlinks it.
bool TMenuActionLink::IsCaptionLinked() const {
  const TActionProperties* p = Properties();
  return p && FClient->Caption() == p->Caption;
}

bool TMenuActionLink::IsHintLinked() const {
  const TActionProperties* p = Properties();
  return p && FClient->Hint() == p->Hint;
}

bool TMenuActionLink::IsEnabledLinked() const {
  const TActionProperties* p = Properties();
  return p && FClient->Enabled() == p->Enabled;
}

bool TMenuActionLink::IsCheckedLinked() const {
  const TActionProperties* p = Properties();
  return p && FClient->Checked() == p->Checked;
}

bool TMenuActionLink::IsVisibleLinked() const {
  const TActionProperties* p = Properties();
  return p && FClient->Visible() == p->Visible;
}

bool TMenuActionLink::IsImageIndexLinked() const {
  const TActionProperties* p = Properties();
  return p && FClient->ImageIndex() == p->ImageIndex;
}

bool TMenuActionLink::IsShortCutLinked() const {
  const TActionProperties* p = Properties();
  return p && FClient->ShortCut() == p->ShortCut;
}

// The link is tested against the item's current value before the change is applied. An item whose
// value already differs from the action's keeps its own value.
void TMenuActionLink::SetCaption(const std::string& value) {
  if (IsCaptionLinked()) FClient->SetCaption(value);
}

void TMenuActionLink::SetHint(const std::string& value) {
  if (IsHintLinked()) FClient->SetHint(value);
}

void TMenuActionLink::SetEnabled(bool value) {
  if (IsEnabledLinked()) FClient->SetEnabled(value);
}

void TMenuActionLink::SetChecked(bool value) {
  if (IsCheckedLinked()) FClient->SetChecked(value);
}

void TMenuActionLink::SetVisible(bool value) {
  if (IsVisibleLinked()) FClient->SetVisible(value);
}

void TMenuActionLink::SetImageIndex(int32_t value) {
  if (IsImageIndexLinked()) FClient->SetImageIndex(value);
}

void TMenuActionLink::SetShortCut(uint16_t value) {
  if (IsShortCutLinked()) FClient->SetShortCut(value);
}

// With checkDefaults false, every value is taken from the action. With it true, a value is
// replaced only where the item still has its default: empty text, Enabled and Visible true,
// Checked false, ImageIndex -1 and ShortCut 0.
void TMenuActionLink::TakeAll(const TActionProperties& p, bool checkDefaults) {
  if (!checkDefaults || FClient->Caption().empty()) FClient->SetCaption(p.Caption);
  if (!checkDefaults || FClient->Hint().empty()) FClient->SetHint(p.Hint);
  // Enabled defaults to true, so only an item that is still enabled takes the action's state; one
  // set to false keeps it.
  if (!checkDefaults || FClient->Enabled()) FClient->SetEnabled(p.Enabled);
  if (!checkDefaults || !FClient->Checked()) FClient->SetChecked(p.Checked);
  if (!checkDefaults || FClient->Visible()) FClient->SetVisible(p.Visible);
  // For example, an item read with ImageIndex 4 keeps it, while one still at -1 takes the action's
  // image.
  if (!checkDefaults || FClient->ImageIndex() == -1) FClient->SetImageIndex(p.ImageIndex);
  if (!checkDefaults || FClient->ShortCut() == 0) FClient->SetShortCut(p.ShortCut);
}
