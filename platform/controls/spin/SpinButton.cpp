/*
 * A two-arrow spin control. A left press picks the half under the pointer, clicks it once and
 * starts an auto-repeat timer. Each WM_TIMER tick clicks again while the pointer stays over the
 * pressed half, and the release stops the timer. The Up and Down keys click as well. A press also
 * moves focus to FocusControl, or else to the button itself. Either half only fires OnUpClick or
 * OnDownClick; the button holds no value of its own.
 */
#include "platform/controls/spin/SpinButton.h"

#include "platform/controls/ControlPublishing.h"
#include "platform/controls/comctrls/ArrowPair.h"
#include "platform/windows/Windows.h"

TSpinButton::TSpinButton(TComponent* owner) : TCustomControl(owner) {
  FControlStyle.Exclude(csSetCaption);
  // Quick presses are clicks, never double clicks.
  FControlStyle.Exclude(csDoubleClicks);
  FColor = clBtnFace;
  FTabStop = true;
  // Default size is 20 by 25, which matches the published TabStop default set just above it.
  SetBounds(0, 0, 20, 25);
}

// Stops the timer so no WM_TIMER arrives for a freed control.
TSpinButton::~TSpinButton() { StopRepeating(); }

// FreeNotification makes Notification clear the pointer when that control is freed. The old
// control's registration is dropped first.
void TSpinButton::SetFocusControl(TWinControl* value) {
  if (value == FFocusControl) return;
  if (FFocusControl) FFocusControl->RemoveFreeNotification(this);
  FFocusControl = value;
  if (value) value->FreeNotification(this);
}

void TSpinButton::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove && component == FFocusControl) FFocusControl = nullptr;
}

// aphNext is the up arrow and aphPrevious the down arrow; any other value does nothing.
void TSpinButton::Click(int half) {
  if (half == aphNext) {
    if (OnUpClick) OnUpClick(this);
  } else if (half == aphPrevious) {
    if (OnDownClick) OnDownClick(this);
  }
}

// The pressed half is drawn pressed only while the pointer is inside it. Dragging off it shows
// both halves released.
void TSpinButton::Paint() {
  PaintArrowPair(Canvas(), TPoint{Width(), Height()}, false,
                 static_cast<TArrowPairHalf>(FInside ? FPressed : aphNone), Enabled());
}

void TSpinButton::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  inherited::MouseDown(button, shift, x, y);
  // Only the left button presses, and never at design time; a press between the halves is ignored.
  if (button != mbLeft || Designing()) return;
  TArrowPairHalf half = ArrowPairHalfAt(TPoint{Width(), Height()}, false, TPoint{x, y});
  if (half == aphNone) return;
  // The arrows serve their edit: the caret stays there.
  if (FFocusControl && FFocusControl->TabStop() && FFocusControl->CanFocus() && !FFocusControl->Focused())
    FFocusControl->SetFocus();
  else if (!FFocusControl && TabStop() && CanFocus() && !Focused())
    SetFocus();
  FPressed = half;
  FInside = true;
  Repaint();
  // The first click comes on the press itself. The press can end during the handler, so the timer
  // starts only if it is still on and a window exists.
  Click(half);
  if (FPressed != aphNone && HandleAllocated()) FRepeat.Start(Handle());
}

void TSpinButton::MouseMove(TShiftState shift, int32_t x, int32_t y) {
  inherited::MouseMove(shift, x, y);
  if (FPressed == aphNone) return;
  // Repaints only when the pointer crosses in or out of the pressed half.
  bool inside = ArrowPairHalfAt(TPoint{Width(), Height()}, false, TPoint{x, y}) == FPressed;
  if (inside == FInside) return;
  FInside = inside;
  Invalidate();
}

void TSpinButton::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  inherited::MouseUp(button, shift, x, y);
  // The release never clicks; all clicks come from the press and from the timer.
  if (FPressed == aphNone) return;
  StopRepeating();
  FPressed = aphNone;
  FInside = false;
  Invalidate();
}

void TSpinButton::WMTimer(TMessage& message) {
  // Other timers are ignored. A tick that arrives after the press has ended stops the repeat.
  if (message.WParam != TAutoRepeat::TimerId) return;
  if (FPressed == aphNone) {
    StopRepeating();
    return;
  }
  // Leaving the half pauses the clicks but keeps the timer running, so moving back resumes
  // repeating.
  if (FRepeat.Tick(Handle()) && FInside) Click(FPressed);
}

// Passes null when no window handle exists.
void TSpinButton::StopRepeating() { FRepeat.Stop(HandleAllocated() ? Handle() : nullptr); }

void TSpinButton::KeyDown(WORD& key, TShiftState shift) {
  inherited::KeyDown(key, shift);
  if (key != VK_UP && key != VK_DOWN) return;
  Click(key == VK_UP ? aphNext : aphPrevious);
  // Zeroing the key keeps the arrow from being handled any further.
  key = 0;
}

void TSpinButton::Messages(TMessageMap<TSpinButton>& m) { m.On<&TSpinButton::WMTimer>(WM_TIMER); }

void TSpinButton::Publish(TPublisher<TSpinButton>& p) {
  PublishAlign(p);
  PublishAnchors(p);
  PublishEnabled(p);
  p.Property("FocusControl", &TSpinButton::FocusControl, &TSpinButton::SetFocusControl);
  PublishParentShowHint(p);
  PublishPopupMenu(p);
  PublishShowHint(p);
  PublishTabOrder(p);
  p.Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(true);
  PublishVisible(p);
  p.Event("OnDownClick", &TSpinButton::OnDownClick);
  p.Event("OnUpClick", &TSpinButton::OnUpClick);
}
