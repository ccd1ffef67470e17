/*
 * Keeps the bar's tool buttons in a list of its own, apart from the control's children, and places
 * them in that order. Each setter that moves buttons calls ArrangeButtons; those that change only
 * the look repaint. Buttons join and leave the list through InsertButton and RemoveButton as their
 * parent changes. While the form loads nothing is placed: Loaded first orders the list by the
 * streamed positions, then arranges it once. GetChildren writes the buttons in list order, so the
 * next load finds them in the same places.
 */
#include "platform/controls/comctrls/ToolBar.h"

#include <algorithm>

#include "platform/controls/ControlPublishing.h"
#include "platform/controls/comctrls/ToolButton.h"
#include "platform/controls/imglist/CustomImageList.h"
#include "platform/core/Exceptions.h"
#include "platform/graphics/DrawFunctions.h"

namespace {
constexpr int32_t EdgeSize = 2;  // an etched line: a shadow and a highlight
}

TToolBar::TToolBar(TComponent* owner) : TCustomControl(owner) {
  // This set replaces the inherited style. csAcceptsControls lets buttons and other controls be
  // placed on the bar.
  FControlStyle = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks, csSetCaption};
  FColor = clBtnFace;
  SetAlign(alTop);
  SetBounds(0, 0, 150, 29);
}

TToolButton* TToolBar::Buttons(int32_t index) const {
  // An index outside 0 to ButtonCount()-1 throws EListError.
  if (index < 0 || index >= ButtonCount())
    throw EListError("Tool button index out of bounds (" + std::to_string(index) + ")");
  return FButtons[static_cast<size_t>(index)];
}

int32_t TToolBar::IndexOfButton(const TToolButton* button) const {
  auto it = std::find(FButtons.begin(), FButtons.end(), button);
  return it == FButtons.end() ? -1 : static_cast<int32_t>(it - FButtons.begin());
}

void TToolBar::InsertButton(TToolButton* button) {
  // A button already in the list is not added twice, so setting its parent to the same bar again
  // keeps its place.
  if (IndexOfButton(button) >= 0) return;
  FButtons.push_back(button);
  ArrangeButtons();
}

void TToolBar::RemoveButton(TToolButton* button) {
  // Removes every entry of the button. A button not in the list leaves the list as it was, though
  // the buttons are still placed again.
  std::erase(FButtons, button);
  ArrangeButtons();
}

TPoint TToolBar::ButtonOrigin() const {
  // With BorderWidth 0 and the default edges (top only), buttons start at (0, 2).
  int32_t x = FBorderWidth + (FEdgeBorders.Contains(ebLeft) ? EdgeSize : 0);
  int32_t y = FBorderWidth + (FEdgeBorders.Contains(ebTop) ? EdgeSize : 0);
  return TPoint{x, y};
}

void TToolBar::ArrangeButtons() {
  // FArranging blocks re-entry, because a separator's SetBounds, and an AutoSize bar's own
  // SetBounds through Resize, call back here. Nothing is placed while loading, since Loaded
  // arranges once afterwards, nor while the bar is destroyed.
  if (FArranging || ComponentState().Contains(csLoading) || ComponentState().Contains(csDestroying)) return;
  FArranging = true;
  struct TDone {
    bool& Flag;
    ~TDone() { Flag = false; }
  } done{FArranging};
  TPoint origin = ButtonOrigin();
  const int32_t right = Width() - FBorderWidth - (FEdgeBorders.Contains(ebRight) ? EdgeSize : 0);
  // With the defaults on a bar 150 wide, buttons sit at x = 0, 23, 46, 69, 92 and 115 on y = 2.
  // The seventh would end at 161, past 150, so a Wrapable bar puts it at x 0, y 24.
  int32_t x = origin.X + FIndent, y = origin.Y;
  bool rowStarted = false, wrapNext = false;
  for (TToolButton* button : FButtons) {
    // Hidden buttons take no room, except in the designer, where every button is placed.
    if (!button->Visible() && !Designing()) continue;
    int32_t width = button->IsSeparator() ? button->Width()
                    : FButtonWidth + (button->Style() == tbsDropDown ? 15 : 0);
    // A new row after a button that asks for it, or, when the bar wraps,
    // for a button that would pass its right edge.
    if (rowStarted && (wrapNext || (FWrapable && x + width > right))) {
      // rowStarted is false only for the first placed button, so the bar never begins with an
      // empty row.
      x = origin.X + FIndent;
      y += FButtonHeight;
    }
    button->SetBounds(x, y, width, FButtonHeight);
    x += width;
    rowStarted = true;
    // A button's Wrap takes effect on the next visible button.
    wrapNext = button->Wrap();
  }
  if (FAutoSize) {
    // One row under the default top edge gives 2 + 22 = 24. The Resize this SetBounds causes does
    // not re-enter, because FArranging is still set.
    int32_t height = y + FButtonHeight + FBorderWidth + (FEdgeBorders.Contains(ebBottom) ? EdgeSize : 0);
    SetBounds(Left(), Top(), Width(), height);
  }
}

void TToolBar::Resize() {
  inherited::Resize();
  // A narrower or wider bar wraps its buttons again.
  if (FWrapable) ArrangeButtons();
}

void TToolBar::SetWrapable(bool value) {
  if (FWrapable == value) return;
  FWrapable = value;
  ArrangeButtons();
}

void TToolBar::Loaded() {
  inherited::Loaded();
  // The file holds each button's place; their order is the order of places.
  std::stable_sort(FButtons.begin(), FButtons.end(), [](TToolButton* a, TToolButton* b) {
    // Orders by Top first, then by Left within a row. Buttons at the same place keep their
    // streamed order, since the sort is stable.
    return a->Top() != b->Top() ? a->Top() < b->Top() : a->Left() < b->Left();
  });
  ArrangeButtons();
}

void TToolBar::GetChildren(const TGetChildProc& proc, TComponent* root) {
  // Buttons in their order, then the other controls.
  for (TToolButton* button : FButtons)
    if (button->Owner() == root) proc(button);
  // Only components owned by root are handed out. dynamic_cast gives null for a control that is
  // not a button, and null is never in the list, so that control is handed out here too.
  for (int32_t i = 0; i < ControlCount(); ++i) {
    TControl* control = Controls(i);
    if (control->Owner() == root && IndexOfButton(dynamic_cast<TToolButton*>(control)) < 0) proc(control);
  }
}

void TToolBar::Paint() {
  TCanvas* canvas = Canvas();
  TRect r = ClientRect();
  // A transparent bar leaves its background unpainted.
  if (!FTransparent) {
    canvas->Brush()->SetColor(Color());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->FillRect(r);
  }
  // Each side in EdgeBorders maps to its DrawEdge flag. With no side set, no edge is drawn.
  UINT sides = (FEdgeBorders.Contains(ebLeft) ? BF_LEFT : 0) | (FEdgeBorders.Contains(ebTop) ? BF_TOP : 0) |
               (FEdgeBorders.Contains(ebRight) ? BF_RIGHT : 0) | (FEdgeBorders.Contains(ebBottom) ? BF_BOTTOM : 0);
  if (sides) DrawEdge(canvas->Handle(), &r, EDGE_ETCHED, sides);
}

void TToolBar::SetButtonWidth(int32_t value) {
  if (FButtonWidth == value) return;
  FButtonWidth = value;
  ArrangeButtons();
}

void TToolBar::SetButtonHeight(int32_t value) {
  if (FButtonHeight == value) return;
  FButtonHeight = value;
  ArrangeButtons();
}

void TToolBar::SetAutoSize(bool value) {
  if (FAutoSize == value) return;
  FAutoSize = value;
  ArrangeButtons();
}

void TToolBar::SetBorderWidth(int32_t value) {
  if (FBorderWidth == value) return;
  FBorderWidth = value;
  // The border changes both what is painted and ButtonOrigin, so both steps are needed.
  Invalidate();
  ArrangeButtons();
}

void TToolBar::SetEdgeBorders(TEdgeBorders value) {
  if (FEdgeBorders == value) return;
  FEdgeBorders = value;
  Invalidate();
  ArrangeButtons();
}

void TToolBar::SetFlat(bool value) {
  if (FFlat == value) return;
  FFlat = value;
  Invalidate();
}

void TToolBar::SetIndent(int32_t value) {
  if (FIndent == value) return;
  FIndent = value;
  ArrangeButtons();
}

void TToolBar::SetShowCaptions(bool value) {
  if (FShowCaptions == value) return;
  FShowCaptions = value;
  // Buttons read ShowCaptions and List as they paint, so each button is repainted along with the
  // bar.
  RepaintButtons();
}

void TToolBar::SetList(bool value) {
  if (FList == value) return;
  FList = value;
  RepaintButtons();
}

void TToolBar::SetTransparent(bool value) {
  if (FTransparent == value) return;
  FTransparent = value;
  Invalidate();
}

void TToolBar::SetImages(TCustomImageList* value) {
  // Stops hearing from the old list and asks to hear from the new one, so Notification clears
  // FImages when that list is freed.
  if (FImages) FImages->RemoveFreeNotification(this);
  FImages = value;
  if (value) value->FreeNotification(this);
  RepaintButtons();
}

void TToolBar::RepaintButtons() {
  Invalidate();
  for (TToolButton* button : FButtons) button->Invalidate();
}

void TToolBar::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == FImages) FImages = nullptr;
}

void TToolBar::Publish(TPublisher<TToolBar>& p) {
  // The default matches the alTop the constructor sets.
  p.Property("Align", &TControl::Align, &TControl::SetAlign).Default(alTop);
  PublishAnchors(p);
  p.Property("AutoSize", &TToolBar::AutoSize, &TToolBar::SetAutoSize).Default(false);
  p.Property("BorderWidth", &TToolBar::BorderWidth, &TToolBar::SetBorderWidth).Default(0);
  p.Property("ButtonHeight", &TToolBar::ButtonHeight, &TToolBar::SetButtonHeight).Default(22);
  p.Property("ButtonWidth", &TToolBar::ButtonWidth, &TToolBar::SetButtonWidth).Default(23);
  PublishCaption(p);
  PublishColor(p);
  // Written only when it differs from the constructor's {ebTop}.
  p.Property("EdgeBorders", &TToolBar::EdgeBorders, &TToolBar::SetEdgeBorders)
      .Stored(&TToolBar::IsEdgeBordersStored);
  PublishEnabled(p);
  p.Property("Flat", &TToolBar::Flat, &TToolBar::SetFlat).Default(true);
  PublishFont(p);
  p.Property("Images", &TToolBar::Images, &TToolBar::SetImages);
  p.Property("Indent", &TToolBar::Indent, &TToolBar::SetIndent).Default(0);
  p.Property("List", &TToolBar::List, &TToolBar::SetList).Default(false);
  PublishParentColor(p);
  PublishParentFont(p);
  PublishParentShowHint(p);
  PublishPopupMenu(p);
  p.Property("ShowCaptions", &TToolBar::ShowCaptions, &TToolBar::SetShowCaptions).Default(false);
  PublishShowHint(p);
  PublishTabOrder(p);
  PublishTabStop(p);
  p.Property("Transparent", &TToolBar::Transparent, &TToolBar::SetTransparent).Default(false);
  PublishVisible(p);
  p.Property("Wrapable", &TToolBar::Wrapable, &TToolBar::SetWrapable).Default(true);
  PublishOnClick(p);
  PublishOnDblClick(p);
  PublishOnMouseDown(p);
  PublishOnMouseMove(p);
  PublishOnMouseUp(p);
  PublishOnResize(p);
}
