#pragma once
// TUpDown: a pair of arrow buttons that step a Position between Min and Max
// by Increment (Wrap goes round at the ends). With an Associate (an edit,
// usually) it stands at the edit's side and writes each new position into
// the edit's text, and reads the edit's text back before each step, so a
// number the user typed is where the next step starts. The arrow keys step
// it while it has the focus; an arrow held down repeats its step, first
// after a pause, then quickly, while the pointer stays on it.

#include "platform/controls/CustomControl.h"
#include "platform/controls/comctrls/AutoRepeat.h"
#include "platform/rtti/Method.h"

enum TUDAlignButton { udLeft, udRight };
MORVANE_ENUM_TYPEINFO(TUDAlignButton, udLeft, udRight);
enum TUDOrientation { udHorizontal, udVertical };
MORVANE_ENUM_TYPEINFO(TUDOrientation, udHorizontal, udVertical);
enum TUDBtnType { btNext, btPrev };
MORVANE_ENUM_TYPEINFO(TUDBtnType, btNext, btPrev);
enum TUpDownDirection { updNone, updUp, updDown };
MORVANE_ENUM_TYPEINFO(TUpDownDirection, updNone, updUp, updDown);

using TUDClickEvent = TEvent<void(TObject* Sender, TUDBtnType Button)>;
MORVANE_EVENT_TYPEINFO(TUDClickEvent, "Sender: TObject; Button: TUDBtnType");
// Of the same C++ type as other "var AllowChange" events; its own type
// information is given where it is published.
using TUDChangingEvent = TEvent<void(TObject* Sender, bool& AllowChange)>;
PTypeInfo TypeInfoTUDChangingEvent();
using TUDChangingEventEx =
    TEvent<void(TObject* Sender, bool& AllowChange, int16_t NewValue, TUpDownDirection Direction)>;
MORVANE_EVENT_TYPEINFO(TUDChangingEventEx,
                       "Sender: TObject; var AllowChange: Boolean; NewValue: SmallInt; Direction: TUpDownDirection");

class TUpDown : public TCustomControl {
  MORVANE_CLASS(TUpDown, TCustomControl)
  MORVANE_MESSAGE_TABLE(TUpDown)

 public:
  explicit TUpDown(TComponent* owner);
  ~TUpDown() override;

  int32_t Min() const { return FMin; }
  void SetMin(int32_t value);
  int32_t Max() const { return FMax; }
  void SetMax(int32_t value);
  int32_t Position() const { return FPosition; }
  // Kept inside Min..Max (once loading is over); shown in the associate.
  void SetPosition(int32_t value);
  int32_t Increment() const { return FIncrement; }
  void SetIncrement(int32_t value) { FIncrement = value; }
  bool Wrap() const { return FWrap; }
  void SetWrap(bool value) { FWrap = value; }
  bool ArrowKeys() const { return FArrowKeys; }
  void SetArrowKeys(bool value) { FArrowKeys = value; }
  bool Thousands() const { return FThousands; }
  void SetThousands(bool value);
  TUDOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TUDOrientation value);
  TUDAlignButton AlignButton() const { return FAlignButton; }
  void SetAlignButton(TUDAlignButton value);
  TWinControl* Associate() const { return FAssociate; }
  // Raises EInvalidOperation for the up-down itself and for a control that
  // is not on the same parent.
  void SetAssociate(TWinControl* value);

  // One step as a press of that button makes it.
  void Step(TUDBtnType button);

  TUDClickEvent OnClick;
  TUDChangingEvent OnChanging;
  TUDChangingEventEx OnChangingEx;

  static void Publish(TPublisher<TUpDown>& p);

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
  void MouseMove(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
  void WMTimer(TMessage& message);
  void KeyDown(WORD& key, TShiftState shift) override;
  void Loaded() override;
  // Acts only on the components it asked to hear of with FreeNotification.
  using TPartnerNotification = TUpDown;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  // The position as the associate's text shows it.
  std::string PositionText() const;
  void UpdateAssociate();
  // Stands at the associate's side, as tall as it is.
  void PlaceBesideAssociate();
  int32_t FMin = 0;
  int32_t FMax = 100;
  int32_t FPosition = 0;
  int32_t FIncrement = 1;
  bool FWrap = false;
  bool FArrowKeys = true;
  bool FThousands = true;
  TUDOrientation FOrientation = udVertical;
  TUDAlignButton FAlignButton = udRight;
  TWinControl* FAssociate = nullptr;
  int FPressed = 0;      // a TArrowPairHalf
  bool FInside = false;  // the pointer is still on the arrow held down
  TAutoRepeat FRepeat;
};
