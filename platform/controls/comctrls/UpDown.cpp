/*
 * Implements the arrow-pair stepper. The setters keep Position inside the range that Min and Max
 * span, in either order, and write its text into the associate. Step is the one path that every
 * press, arrow key and timer repeat takes: it first adopts a number typed into the associate, then
 * computes the target, lets OnChanging and OnChangingEx veto it, commits it, and fires OnClick.
 * MouseDown records the pressed half and starts the auto-repeat, MouseMove tracks whether the
 * pointer is still on that half, WMTimer steps on each due tick, and MouseUp stops it all. While
 * loading, clamping and associate updates wait for Loaded.
 */
#include "platform/controls/comctrls/UpDown.h"

#include <algorithm>
#include <charconv>

#include "platform/controls/ControlPublishing.h"
#include "platform/controls/Form.h"  // the type information of "var AllowChange" events
#include "platform/controls/comctrls/ArrowPair.h"
#include "platform/core/Exceptions.h"
#include "platform/windows/Windows.h"

// Built once as a function-local static, so the returned pointer stays valid for the rest of the
// program.
PTypeInfo TypeInfoTUDChangingEvent() {
  static const TTypeInfo info = MakeMethodTypeInfo("TUDChangingEvent", "Sender: TObject; var AllowChange: Boolean");
  return &info;
}

namespace {
// The number at the start of an associate's text, thousands separators
// skipped; false for a text that holds none.
bool ParseShownNumber(const std::string& text, int32_t& value) {
  // Commas and spaces are dropped, and from_chars must then consume all that is left: "1,234"
  // becomes "1234" and gives 1234, and "-1,000" gives -1000. "12a" fails because rest stops short
  // of end, and a number outside the int32 range fails on the error code.
  std::string digits;
  for (char c : text)
    if (c != ',' && c != ' ') digits += c;
  const char* end = digits.data() + digits.size();
  auto [rest, error] = std::from_chars(digits.data(), end, value);
  return error == std::errc() && rest == end && !digits.empty();
}
}  // namespace

TUpDown::TUpDown(TComponent* owner) : TCustomControl(owner) {
  FControlStyle.Exclude(csSetCaption);
  // Quick presses are steps, never double clicks.
  FControlStyle.Exclude(csDoubleClicks);
  FColor = clBtnFace;
  // A vertical up-down is 16 wide and 24 tall by default.
  SetBounds(0, 0, 16, 24);
}

// Stops any running repeat when the control is destroyed; no handle is passed when none was ever
// allocated.
TUpDown::~TUpDown() { FRepeat.Stop(HandleAllocated() ? Handle() : nullptr); }

void TUpDown::SetMin(int32_t value) {
  if (FMin == value) return;
  FMin = value;
  // SetPosition is run again to clamp the old position into the new range and to refresh the
  // associate. It is skipped while loading, so Min, Max and Position may arrive in any order;
  // Loaded clamps them afterwards.
  if (!ComponentState().Contains(csLoading)) SetPosition(FPosition);
}

void TUpDown::SetMax(int32_t value) {
  if (FMax == value) return;
  FMax = value;
  if (!ComponentState().Contains(csLoading)) SetPosition(FPosition);
}

// Clamping to the smaller and larger ends lets Min exceed Max: with Min 10 and Max 0, a value of
// 15 becomes 10.
void TUpDown::SetPosition(int32_t value) {
  if (!ComponentState().Contains(csLoading))
    value = std::clamp(value, std::min(FMin, FMax), std::max(FMin, FMax));
  FPosition = value;
  UpdateAssociate();
}

void TUpDown::SetThousands(bool value) {
  if (FThousands == value) return;
  FThousands = value;
  UpdateAssociate();
}

void TUpDown::SetOrientation(TUDOrientation value) {
  if (FOrientation == value) return;
  FOrientation = value;
  // Swaps width and height, so 16x24 vertical becomes 24x16 horizontal.
  if (!ComponentState().Contains(csLoading)) SetBounds(Left(), Top(), Height(), Width());
  Invalidate();
}

void TUpDown::SetAlignButton(TUDAlignButton value) {
  if (FAlignButton == value) return;
  FAlignButton = value;
  if (!ComponentState().Contains(csLoading)) PlaceBesideAssociate();
}

void TUpDown::SetAssociate(TWinControl* value) {
  if (value == FAssociate) return;
  if (value == this) throw EInvalidOperation("An up-down cannot be associated with itself");
  if (value && dynamic_cast<TUpDown*>(value))
    throw EInvalidOperation("An up-down cannot be associated with another up-down");
  // The shared-parent check is skipped while loading, and while the up-down has no parent yet.
  if (value && !ComponentState().Contains(csLoading) && Parent() && value->Parent() != Parent())
    throw EInvalidOperation("'" + value->Name() + "' is not beside '" + Name() +
                            "': an up-down and its associate share a parent");
  // The old associate no longer reports its destruction here, since it is no longer referenced.
  if (FAssociate) FAssociate->RemoveFreeNotification(this);
  FAssociate = value;
  if (!value) return;
  // Registers for a free notification, so Notification clears FAssociate if the associate is
  // destroyed first.
  value->FreeNotification(this);
  if (ComponentState().Contains(csLoading)) return;  // the file holds the places
  PlaceBesideAssociate();
  UpdateAssociate();
}

void TUpDown::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove && component == FAssociate) FAssociate = nullptr;
}

void TUpDown::Loaded() {
  inherited::Loaded();
  // The clamp deferred by the setters during loading is applied here, directly on the field, and
  // then the text is written once.
  FPosition = std::clamp(FPosition, std::min(FMin, FMax), std::max(FMin, FMax));
  UpdateAssociate();
}

std::string TUpDown::PositionText() const {
  // The magnitude is computed in 64 bits, so -2147483648 becomes 2147483648 without overflow.
  // Commas are inserted from the right every three digits: "1234567" gets a comma at 4, then at 1,
  // giving "1,234,567". The sign is added last, so no comma ever follows the '-'.
  std::string digits = std::to_string(FPosition < 0 ? -static_cast<int64_t>(FPosition) : FPosition);
  if (FThousands)
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
  return FPosition < 0 ? "-" + digits : digits;
}

void TUpDown::UpdateAssociate() {
  // Nothing is written during loading; Loaded writes it once all properties are read.
  if (FAssociate && !ComponentState().Contains(csLoading)) FAssociate->SetText(PositionText());
}

void TUpDown::PlaceBesideAssociate() {
  // Only placed when both share a parent, since both rectangles are then in the same parent's
  // coordinates.
  if (!FAssociate || FAssociate->Parent() != Parent()) return;
  TRect a = FAssociate->BoundsRect();
  // With udRight the left edge is the associate's right edge; with udLeft the control ends where
  // the associate starts. Example: for an associate at (10,20)-(110,41), udRight gives Left 110,
  // Top 20, height 21.
  SetBounds(FAlignButton == udRight ? a.Right : a.Left - Width(), a.Top, Width(), a.Height());
}

void TUpDown::Step(TUDBtnType button) {
  // A number typed into the associate is where the step starts.
  if (int32_t shown; FAssociate && ParseShownNumber(FAssociate->Text(), shown))
    FPosition = std::clamp(shown, std::min(FMin, FMax), std::max(FMin, FMax));
  // The ends of the range, whichever of Min and Max is larger.
  int32_t low = std::min(FMin, FMax), high = std::max(FMin, FMax);
  // With Min above Max the arrows go the other way.
  int32_t delta = (button == btNext) == (FMin <= FMax) ? FIncrement : -FIncrement;
  // Computed in 64 bits so that a position near the int32 limits plus Increment cannot overflow.
  int64_t target = static_cast<int64_t>(FPosition) + delta;
  // Past an end, the target jumps to the other end when Wrap is set, otherwise it stops at the
  // end. With range 0..100, Position 100 and Next, the target is 0 with Wrap and 100 without;
  // wrapping does not carry the remainder over.
  if (target > high) target = FWrap ? low : high;
  if (target < low) target = FWrap ? high : low;
  bool allow = true;
  // OnChanging can veto the step; OnChangingEx is consulted only when it has not, and gets the
  // target as a 16-bit value and updUp for Next.
  if (OnChanging) OnChanging(this, allow);
  if (allow && OnChangingEx)
    OnChangingEx(this, allow, static_cast<int16_t>(target), button == btNext ? updUp : updDown);
  // A typed number adopted above stays in FPosition even when the step is vetoed.
  if (allow) {
    FPosition = static_cast<int32_t>(target);
    UpdateAssociate();
  }
  // OnClick fires whether or not the step was allowed.
  if (OnClick) OnClick(this, button);
}

void TUpDown::Paint() {
  // The held half is drawn pressed only while the pointer is still on it.
  PaintArrowPair(Canvas(), TPoint{Width(), Height()}, FOrientation == udHorizontal,
                 static_cast<TArrowPairHalf>(FInside ? FPressed : aphNone), Enabled());
}

void TUpDown::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  inherited::MouseDown(button, shift, x, y);
  // Only the left button steps, and never at design time.
  if (button != mbLeft || Designing()) return;
  TArrowPairHalf half = ArrowPairHalfAt(TPoint{Width(), Height()}, FOrientation == udHorizontal, TPoint{x, y});
  if (half == aphNone) return;
  FPressed = half;
  FInside = true;
  Repaint();
  Step(half == aphNext ? btNext : btPrev);
  // Step runs user handlers, so the repeat starts only if the press is still held once they
  // return.
  if (FPressed != aphNone && HandleAllocated()) FRepeat.Start(Handle());
}

void TUpDown::MouseMove(TShiftState shift, int32_t x, int32_t y) {
  inherited::MouseMove(shift, x, y);
  if (FPressed == aphNone) return;
  // Pointer position is tracked only while a half is held; the control repaints only when the
  // inside state flips.
  bool inside = ArrowPairHalfAt(TPoint{Width(), Height()}, FOrientation == udHorizontal, TPoint{x, y}) == FPressed;
  if (inside == FInside) return;
  FInside = inside;
  Invalidate();
}

void TUpDown::WMTimer(TMessage& message) {
  // Timer messages with other ids are left alone.
  if (message.WParam != TAutoRepeat::TimerId) return;
  // A timer that outlives the press is stopped here.
  if (FPressed == aphNone) {
    FRepeat.Stop(Handle());
    return;
  }
  // Steps only when Tick reports a step is due and the pointer is on the held arrow; moving off
  // pauses stepping without stopping the timer.
  if (FRepeat.Tick(Handle()) && FInside) Step(FPressed == aphNext ? btNext : btPrev);
}

void TUpDown::Messages(TMessageMap<TUpDown>& m) { m.On<&TUpDown::WMTimer>(WM_TIMER); }

void TUpDown::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  inherited::MouseUp(button, shift, x, y);
  if (FPressed == aphNone) return;
  FRepeat.Stop(Handle());
  FPressed = aphNone;
  FInside = false;
  Invalidate();
}

void TUpDown::KeyDown(WORD& key, TShiftState shift) {
  inherited::KeyDown(key, shift);
  if (!FArrowKeys) return;
  // Vertical up-downs use Up and Down, horizontal ones Right and Left; other keys pass through.
  bool next = FOrientation == udVertical ? key == VK_UP : key == VK_RIGHT;
  bool previous = FOrientation == udVertical ? key == VK_DOWN : key == VK_LEFT;
  if (!next && !previous) return;
  Step(next ? btNext : btPrev);
  // Clearing the key marks it handled, so later key processing sees no key.
  key = 0;
}

// The defaults given here match the field initializers, so values at their default are not written
// out.
void TUpDown::Publish(TPublisher<TUpDown>& p) {
  PublishAlign(p);
  p.Property("AlignButton", &TUpDown::AlignButton, &TUpDown::SetAlignButton).Default(udRight);
  PublishAnchors(p);
  p.Property("Associate", &TUpDown::Associate, &TUpDown::SetAssociate);
  p.Property("ArrowKeys", &TUpDown::ArrowKeys, &TUpDown::SetArrowKeys).Default(true);
  PublishEnabled(p);
  p.Property("Min", &TUpDown::Min, &TUpDown::SetMin).Default(0);
  p.Property("Max", &TUpDown::Max, &TUpDown::SetMax).Default(100);
  p.Property("Increment", &TUpDown::Increment, &TUpDown::SetIncrement).Default(1);
  p.Property("Orientation", &TUpDown::Orientation, &TUpDown::SetOrientation).Default(udVertical);
  PublishParentShowHint(p);
  PublishPopupMenu(p);
  p.Property("Position", &TUpDown::Position, &TUpDown::SetPosition).Default(0);
  PublishShowHint(p);
  PublishTabOrder(p);
  PublishTabStop(p);
  p.Property("Thousands", &TUpDown::Thousands, &TUpDown::SetThousands).Default(true);
  PublishVisible(p);
  p.Property("Wrap", &TUpDown::Wrap, &TUpDown::SetWrap).Default(false);
  p.Event("OnChanging", &TUpDown::OnChanging).Type(TypeInfoTUDChangingEvent());
  p.Event("OnChangingEx", &TUpDown::OnChangingEx);
  p.Event("OnClick", &TUpDown::OnClick);
  PublishOnMouseDown(p);
  PublishOnMouseMove(p);
  PublishOnMouseUp(p);
}
