#pragma once
// ObjCPal: the component palette. A tabbed control with one tab per page of
// the registry and, under the tabs, a row of square buttons, one per class
// of the current page, each showing the class's glyph. Pressing a button
// chooses that class for the next placing on the designed form; the
// selector (arrow) button at the left clears the choice. Two small scroll
// buttons shift the row when the page has more buttons than fit. The
// designer sends WM_PALETTERESET when a component was placed or placing was
// cancelled, and the palette goes back to the selector.
//
// The implementation is split by class:
//   ObjCPal.cpp        TComponentPalette
//   ObjCPalButton.cpp  TCompButton and its pattern

#include <cstdint>

#include "platform/controls/extctrls/SpeedButton.h"
#include "platform/controls/tabs/TabControl.h"

class TComponentReg;

// The group of the selector and of every component button: one is down.
inline constexpr int32_t PaletteGroupIndex = 1971;

class TCompButton : public TSpeedButton {
  MORVANE_CLASS(TCompButton, TSpeedButton)
  MORVANE_MESSAGE_TABLE(TCompButton)

 public:
  explicit TCompButton(TComponent* AOwner);
  // Lets go of the registration it shows.
  ~TCompButton() override;

  TNotifyEvent OnPressDown;
  TNotifyEvent OnPressUp;

  // The registration shown; null for the selector.
  TComponentReg* Reg() const { return FReg; }
  void SetReg(TComponentReg* Reg) { FReg = Reg; }
  // The registration is going: the button shows nothing any more.
  void ForgetReg();

  static void Publish(TPublisher<TCompButton>& p);

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void Click() override;
  void CMButtonPressed(TMessage& Message);
  void CMMouseEnter(TMessage& Message);
  void CMMouseLeave(TMessage& Message);

 private:
  bool FWasDown;
  TComponentReg* FReg = nullptr;
  bool FMouseInside = false;
};

class TComponentPalette : public TCustomTabControl {
  MORVANE_CLASS(TComponentPalette, TCustomTabControl)
  MORVANE_MESSAGE_TABLE(TComponentPalette)

 public:
  explicit TComponentPalette(TComponent* AOwner);

  // Rebuilds the tabs and the buttons from the registry.
  void Refresh();

  TCompButton* Selector() const { return FSelector; }
  TSpeedButton* LeftScroller() const { return FLeftScroller; }
  TSpeedButton* RightScroller() const { return FRightScroller; }
  // Where component buttons may show.
  const TRect& ButtonArea() const { return FButtonArea; }

  // The height stays 58 whatever is asked, with a window or without.
  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;

  static void Publish(TPublisher<TComponentPalette>& p);

 protected:
  bool CanChange() override;
  void Resize() override;
  void Change() override;
  void WMSize(TMessage& Message);
  void WMWindowPosChanging(TMessage& Message);
  void WMPaletteReset(TMessage& Message);

 private:
  void CreateButtons();
  void FreeButtons();
  void ShowPage(int32_t Index, bool Show);
  void UpdateScrollers();
  void ScrollButtons(int32_t Distance);
  bool ButtonInArea(TControl* Button) const;
  void ScrollLeftClick(TObject* Sender);
  void ScrollRightClick(TObject* Sender);
  void ButtonPressDown(TObject* Sender);
  TSpeedButton* MakeScroller(int32_t ALeft, const char* GlyphName);
  // The button area and the right scroller for the current width.
  void PlaceButtonArea();

  TCompButton* FSelector = nullptr;
  TSpeedButton* FLeftScroller = nullptr;
  TSpeedButton* FRightScroller = nullptr;
  TRect FButtonArea;
};

// Unit shut-down: frees the checkerboard of pressed buttons.
void FinalizeObjCPal();
