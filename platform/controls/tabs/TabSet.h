#pragma once
// TTabSet: the older row of tabs that hang down from the top edge (a real
// tab bar), one tab per string of Tabs, often under a notebook whose page
// follows TabIndex. Before the tab index moves, whether by a click or from
// code, OnChange is asked with the new tab and may refuse; once it moved,
// OnClick follows. The selected tab has SelectedColor, the others
// UnselectedColor, on BackgroundColor.

#include <cstdint>

#include "platform/classes/Strings.h"
#include "platform/controls/WinControl.h"
#include "platform/rtti/Method.h"

class QTabBar;

using TTabChangeEvent = TEvent<void(TObject* Sender, int32_t NewTab, bool& AllowChange)>;
MORVANE_EVENT_TYPEINFO(TTabChangeEvent, "Sender: TObject; NewTab: Integer; var AllowChange: Boolean");

class TTabSet : public TWinControl {
  MORVANE_CLASS(TTabSet, TWinControl)
  MORVANE_MESSAGE_TABLE(TTabSet)

 public:
  explicit TTabSet(TComponent* owner);
  ~TTabSet() override;

  TStrings* Tabs() const { return FTabs; }
  void SetTabs(TStrings* value) { FTabs->Assign(value); }
  // -1 for none; raises EListError for an index that is no tab.
  int32_t TabIndex() const { return FTabIndex; }
  void SetTabIndex(int32_t value);
  TColor BackgroundColor() const { return FBackgroundColor; }
  void SetBackgroundColor(TColor value);
  TColor SelectedColor() const { return FSelectedColor; }
  void SetSelectedColor(TColor value);
  TColor UnselectedColor() const { return FUnselectedColor; }
  void SetUnselectedColor(TColor value);
  int32_t TabHeight() const { return FTabHeight; }
  void SetTabHeight(int32_t value);
  int32_t StartMargin() const { return FStartMargin; }
  void SetStartMargin(int32_t value);
  int32_t EndMargin() const { return FEndMargin; }
  void SetEndMargin(int32_t value);
  // Arrows scroll a row of tabs wider than the control.
  bool AutoScroll() const { return FAutoScroll; }
  void SetAutoScroll(bool value);
  // The background's dithering of old screens: kept and streamed.
  bool DitherBackground() const { return FDitherBackground; }
  void SetDitherBackground(bool value) { FDitherBackground = value; }

  // The tab under a client point, or -1.
  int32_t ItemAtPos(int32_t x, int32_t y) const;
  // A tab's rectangle in client coordinates (empty without a window).
  TRect ItemRect(int32_t index) const;

  TTabChangeEvent OnChange;

  static void Publish(TPublisher<TTabSet>& p);

 protected:
  QWidget* CreateNativeWidget(const TCreateParams& params, QWidget* parent) override;
  void CreateWnd() override;
  void Loaded() override;
  // Asks OnChange; false keeps the current tab.
  virtual bool CanChange(int32_t newIndex);
  void CMFontChanged(TMessage& message);

 private:
  QTabBar* TabBar() const;
  void UpdateTabBar();
  void UpdateLook();
  void TabsChanged(TObject* sender);
  void TabBarChanged(int index);
  TStringList* FTabs;
  int32_t FTabIndex = -1;
  TColor FBackgroundColor = clBtnFace;
  TColor FSelectedColor = clBtnFace;
  TColor FUnselectedColor = clWindow;
  int32_t FTabHeight = 20;
  int32_t FStartMargin = 5;
  int32_t FEndMargin = 5;
  bool FAutoScroll = true;
  bool FDitherBackground = true;
  bool FSyncing = false;
};
