#pragma once
// TSpinButton: an up arrow over a down arrow, without a number of its own;
// a press calls OnUpClick or OnDownClick, and holding the button down
// repeats it, first after a pause, then quickly, as long as the pointer
// stays on that arrow. A press moves the focus to FocusControl (the edit
// the arrows serve) when there is one, else to the button itself.

#include "platform/controls/CustomControl.h"
#include "platform/controls/comctrls/AutoRepeat.h"

class TSpinButton : public TCustomControl {
  MORVANE_CLASS(TSpinButton, TCustomControl)
  MORVANE_MESSAGE_TABLE(TSpinButton)

 public:
  explicit TSpinButton(TComponent* owner);
  ~TSpinButton() override;

  TWinControl* FocusControl() const { return FFocusControl; }
  void SetFocusControl(TWinControl* value);

  TNotifyEvent OnUpClick;
  TNotifyEvent OnDownClick;

  static void Publish(TPublisher<TSpinButton>& p);

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
  void MouseMove(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
  void KeyDown(WORD& key, TShiftState shift) override;
  // Acts only on the components it asked to hear of with FreeNotification.
  using TPartnerNotification = TSpinButton;
  void Notification(TComponent* component, TOperation operation) override;
  void WMTimer(TMessage& message);

 private:
  void Click(int half);
  void StopRepeating();
  TWinControl* FFocusControl = nullptr;
  int FPressed = 0;      // the TArrowPairHalf held down
  bool FInside = false;  // the pointer is still on the arrow held down
  TAutoRepeat FRepeat;
};
