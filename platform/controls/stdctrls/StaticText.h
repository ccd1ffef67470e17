#pragma once
// TStaticText: a label with a window of its own, so it can sit above other
// windows, take a border and get mouse input while it is a child of
// anything. '&' marks the accelerator when ShowAccelChar holds; it focuses
// FocusControl. AutoSize fits the bounds to the text when the text or the
// font changes.

#include "platform/controls/CustomControl.h"
#include "platform/controls/stdctrls/StdCtrlsTypes.h"

enum TStaticBorderStyle { sbsNone, sbsSingle, sbsSunken };
MORVANE_ENUM_TYPEINFO(TStaticBorderStyle, sbsNone, sbsSingle, sbsSunken);

class TStaticText : public TCustomControl {
  MORVANE_CLASS(TStaticText, TCustomControl)
  MORVANE_MESSAGE_TABLE(TStaticText)

 public:
  explicit TStaticText(TComponent* owner);

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value);
  TStaticBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TStaticBorderStyle value);
  TWinControl* FocusControl() const { return FFocusControl; }
  void SetFocusControl(TWinControl* value);
  bool ShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool value);

  static void Publish(TPublisher<TStaticText>& p);

 protected:
  void Paint() override;
  // Acts only on its focus control, which it asks to hear of with FreeNotification.
  using TPartnerNotification = TStaticText;
  void Notification(TComponent* component, TOperation operation) override;
  void AdjustBounds();
  void CMTextChanged(TMessage& message);
  void CMFontChanged(TMessage& message);
  void CMDialogChar(TMessage& message);

 private:
  // The space the border takes on each side.
  int32_t BorderWidth() const;
  UINT TextFlags() const;
  TAlignment FAlignment = taLeftJustify;
  bool FAutoSize = true;
  TStaticBorderStyle FBorderStyle = sbsNone;
  TWinControl* FFocusControl = nullptr;
  bool FShowAccelChar = true;
};
