#pragma once
// TToolButton: a button of a tool bar, without a window of its own. The tool
// bar places it and gives it its button size; a separator or divider keeps
// its own width. A check button stays down when pressed; check buttons next
// to each other with Grouped form a group of which one is down (none, if
// AllowAllUp). A drop-down button opens its DropdownMenu from its arrow.
// Linked to an action, Down follows the action's Checked.

#include "platform/controls/Controls.h"
#include "platform/controls/ControlActionLink.h"

class TToolBar;
class TPopupMenu;

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };
MORVANE_ENUM_TYPEINFO(TToolButtonStyle, tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider);

class TToolButton : public TGraphicControl {
  MORVANE_CLASS(TToolButton, TGraphicControl)
  MORVANE_MESSAGE_TABLE(TToolButton)

 public:
  explicit TToolButton(TComponent* owner);

  TToolButtonStyle Style() const { return FStyle; }
  void SetStyle(TToolButtonStyle value);
  bool Down() const { return FDown; }
  void SetDown(bool value);
  bool Grouped() const { return FGrouped; }
  void SetGrouped(bool value) { FGrouped = value; }
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool value) { FAllowAllUp = value; }
  int32_t ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int32_t value);
  bool Indeterminate() const { return FIndeterminate; }
  void SetIndeterminate(bool value);
  bool Marked() const { return FMarked; }
  void SetMarked(bool value);
  bool Wrap() const { return FWrap; }
  void SetWrap(bool value);
  TPopupMenu* DropdownMenu() const { return FDropdownMenu; }
  void SetDropdownMenu(TPopupMenu* value);
  // The place among the tool bar's buttons; -1 outside one.
  int32_t Index() const;
  TToolBar* ToolBar() const;
  bool IsSeparator() const { return FStyle == tbsSeparator || FStyle == tbsDivider; }
  // Separators keep their own width; buttons take the tool bar's.
  bool IsWidthStored() const { return IsSeparator(); }
  bool IsImageIndexStored() const;
  bool IsDownStored() const;

  bool ActionChecked() const override { return FDown; }
  void SetActionChecked(bool value) override { SetDown(value); }
  int32_t ActionImageIndex() const override { return FImageIndex; }
  void SetActionImageIndex(int32_t value) override { SetImageIndex(value); }

  void Click() override;
  void SetParent(TWinControl* value) override;
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

  static void Publish(TPublisher<TToolButton>& p);

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
  // Acts only on the components it asked to hear of with FreeNotification.
  using TPartnerNotification = TToolButton;
  void Notification(TComponent* component, TOperation operation) override;
  void CMMouseEnter(TMessage& message);
  void CMMouseLeave(TMessage& message);
  void CMTextChanged(TMessage& message);

 private:
  // The buttons next to this one, itself included, that form its group.
  std::vector<TToolButton*> GroupOf();
  // The drop-down arrow's part at the right of a drop-down button.
  static constexpr int32_t DropDownWidth = 15;
  bool InDropDownArrow(int32_t x) const;
  void PaintContent(TCanvas* canvas, TRect r, bool pressed);
  TToolButtonStyle FStyle = tbsButton;
  bool FDown = false;
  bool FGrouped = false;
  bool FAllowAllUp = false;
  int32_t FImageIndex = -1;
  bool FIndeterminate = false;
  bool FMarked = false;
  bool FWrap = false;
  TPopupMenu* FDropdownMenu = nullptr;
  bool FPressed = false;
  bool FMouseInControl = false;
};
