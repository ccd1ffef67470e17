/*
 * Draws one button of a TToolBar as a graphic control and keeps it in step with its bar. SetParent
 * enrolls it in the bar's button list, and the bar sets its bounds. Changes to its style, its Wrap
 * or a separator's width ask the bar to place its buttons again. Down follows group rules over the
 * run of neighbouring grouped check buttons that GroupOf finds. A press on a drop-down button's
 * arrow part opens DropdownMenu instead of pressing the button, and MouseUp then withholds the
 * click. Painting reads the bar's Flat, Images, ShowCaptions and List.
 */
#include "platform/controls/comctrls/ToolButton.h"

#include <algorithm>

#include "platform/controls/ControlPublishing.h"
#include "platform/controls/comctrls/ToolBar.h"
#include "platform/controls/imglist/CustomImageList.h"
#include "platform/controls/menus/PopupMenu.h"
#include "platform/graphics/DrawFunctions.h"

TToolButton::TToolButton(TComponent* owner) : TGraphicControl(owner) {
  FControlStyle = TControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  // 23 by 22, the bar's default ButtonWidth and ButtonHeight.
  SetBounds(0, 0, 23, 22);
}

// Null when the parent is not a toolbar, and Index is then -1.
TToolBar* TToolButton::ToolBar() const { return dynamic_cast<TToolBar*>(Parent()); }

int32_t TToolButton::Index() const { return ToolBar() ? ToolBar()->IndexOfButton(this) : -1; }

void TToolButton::SetParent(TWinControl* value) {
  // The old bar must be read before the parent changes, because ToolBar() reads the current
  // parent.
  TToolBar* old = ToolBar();
  inherited::SetParent(value);
  // Moving to any other parent takes the button out of the old bar's list. InsertButton ignores a
  // button already listed.
  if (old && old != value) old->RemoveButton(this);
  if (TToolBar* bar = ToolBar()) bar->InsertButton(this);
}

void TToolButton::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  // Width is compared before the change. The bar's own placing also comes through here, and
  // ArrangeButtons stops that re-entry itself.
  bool resized = width != Width();
  inherited::SetBounds(left, top, width, height);
  // A separator given a new width moves the buttons after it.
  if (resized && IsSeparator())
    if (TToolBar* bar = ToolBar()) bar->ArrangeButtons();
}

void TToolButton::SetStyle(TToolButtonStyle value) {
  if (FStyle == value) return;
  // Calling inherited::SetBounds skips this class's SetBounds, so the bar arranges only once, just
  // below. While loading, the streamed width is kept.
  bool wasSeparator = IsSeparator();
  FStyle = value;
  // A new separator starts at the platform's width for one.
  if (IsSeparator() && !wasSeparator && !ComponentState().Contains(csLoading))
    inherited::SetBounds(Left(), Top(), 8, Height());
  if (TToolBar* bar = ToolBar()) bar->ArrangeButtons();
  Invalidate();
}

void TToolButton::SetDown(bool value) {
  if (FDown == value) return;
  if (!ComponentState().Contains(csLoading)) {
    // The down button of a group that needs one down stays down.
    if (!value && FGrouped && !FAllowAllUp && FStyle == tbsCheck) {
      // Take grouped check buttons A, B and C with A down and AllowAllUp off. SetDown(false) on A
      // finds no other button down and returns, so A stays down. SetDown(true) on B raises A.
      std::vector<TToolButton*> group = GroupOf();
      if (std::none_of(group.begin(), group.end(), [this](TToolButton* b) { return b != this && b->FDown; }))
        return;
    }
  }
  FDown = value;
  // While loading, each streamed Down is taken as it is, and no other button is raised.
  if (value && FGrouped && !ComponentState().Contains(csLoading))
    for (TToolButton* other : GroupOf())
      if (other != this && other->FDown) {
        other->FDown = false;
        other->Invalidate();
      }
  Invalidate();
}

// The group is this button plus the grouped check buttons next to it on each side, in the bar's
// order, up to the first that is not one. A separator or plain button between them splits the
// group. Outside a bar, or when ungrouped, the group is only this button.
std::vector<TToolButton*> TToolButton::GroupOf() {
  std::vector<TToolButton*> group{this};
  TToolBar* bar = ToolBar();
  if (!bar || !FGrouped) return group;
  int32_t index = bar->IndexOfButton(this);
  auto member = [](TToolButton* b) { return b->FGrouped && b->FStyle == tbsCheck; };
  // Buttons(i) throws for an index outside the list, so both loops stop at the list's ends.
  for (int32_t i = index - 1; i >= 0 && member(bar->Buttons(i)); --i) group.push_back(bar->Buttons(i));
  for (int32_t i = index + 1; i < bar->ButtonCount() && member(bar->Buttons(i)); ++i) group.push_back(bar->Buttons(i));
  return group;
}

void TToolButton::SetImageIndex(int32_t value) {
  if (FImageIndex == value) return;
  FImageIndex = value;
  Invalidate();
}

void TToolButton::SetIndeterminate(bool value) {
  if (FIndeterminate == value) return;
  FIndeterminate = value;
  Invalidate();
}

void TToolButton::SetMarked(bool value) {
  if (FMarked == value) return;
  FMarked = value;
  Invalidate();
}

void TToolButton::SetWrap(bool value) {
  if (FWrap == value) return;
  FWrap = value;
  if (TToolBar* bar = ToolBar()) bar->ArrangeButtons();
}

void TToolButton::SetDropdownMenu(TPopupMenu* value) {
  if (FDropdownMenu) FDropdownMenu->RemoveFreeNotification(this);
  FDropdownMenu = value;
  if (value) value->FreeNotification(this);
}

void TToolButton::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove && component == FDropdownMenu) FDropdownMenu = nullptr;
}

// Not written when the Action link supplies the value. IsDownStored does the same for Checked.
bool TToolButton::IsImageIndexStored() const { return !ActionLink() || !ActionLink()->IsImageIndexLinked(); }
bool TToolButton::IsDownStored() const { return !ActionLink() || !ActionLink()->IsCheckedLinked(); }

// The arrow part is the rightmost DropDownWidth pixels of a drop-down button.
bool TToolButton::InDropDownArrow(int32_t x) const { return FStyle == tbsDropDown && x >= Width() - DropDownWidth; }

void TToolButton::Click() {
  // Down is toggled before OnClick, so handlers read the new state. SetDown's group rules may
  // still keep the button down.
  if (FStyle == tbsCheck && !Action()) SetDown(!FDown);
  inherited::Click();
}

void TToolButton::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  inherited::MouseDown(button, shift, x, y);
  // Only a left press on an enabled button that is not a separator, outside the designer, presses
  // it.
  if (button != mbLeft || Designing() || IsSeparator() || !Enabled()) return;
  if (InDropDownArrow(x)) {
    if (FDropdownMenu) {
      // The button's bottom-left corner in screen coordinates, so the menu opens below the button.
      TPoint at = ClientToScreen(TPoint{0, Height()});
      FDropdownMenu->Popup(at.X, at.Y);
    }
    return;
  }
  FPressed = true;
  Repaint();
}

void TToolButton::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  // FPressed is cleared before the base class's MouseUp, so the button is already up when OnClick
  // runs.
  bool wasPressed = FPressed;
  FPressed = false;
  if (wasPressed) Invalidate();
  // The click itself comes from the base class's click handling, only for
  // presses that began on the button part.
  if (!wasPressed) FControlState.Exclude(csClicked);
  inherited::MouseUp(button, shift, x, y);
}

void TToolButton::CMMouseEnter(TMessage&) {
  // On a flat bar, the raised edge shows only while the mouse is over an enabled button.
  FMouseInControl = true;
  Invalidate();
}

void TToolButton::CMMouseLeave(TMessage&) {
  FMouseInControl = false;
  Invalidate();
}

void TToolButton::CMTextChanged(TMessage&) { Invalidate(); }

void TToolButton::Paint() {
  TCanvas* canvas = Canvas();
  TRect r = Rect(0, 0, Width(), Height());
  TToolBar* bar = ToolBar();
  bool flat = !bar || bar->Flat();
  // Separators draw only an etched line: always for a divider, and for a plain separator only in
  // the designer, where it would otherwise be invisible.
  if (IsSeparator()) {
    if (FStyle == tbsDivider || Designing()) {
      TRect line = Rect(Width() / 2 - 1, 2, Width() / 2 + 1, Height() - 2);
      DrawEdge(canvas->Handle(), &line, EDGE_ETCHED, BF_LEFT);
    }
    return;
  }
  // A button that is Down looks pressed as well as one being held.
  bool pressed = FPressed || FDown;
  canvas->Brush()->SetColor(clBtnFace);
  canvas->Brush()->SetStyle(bsSolid);
  // A flat button leaves the bar's background showing through.
  if (!flat) canvas->FillRect(r);
  // The edge shows when the button is pressed, on a raised bar, under the mouse while enabled, or
  // in the designer.
  bool edged = pressed || !flat || (FMouseInControl && Enabled()) || Designing();
  TRect body = r;
  if (FStyle == tbsDropDown) body.Right -= DropDownWidth;
  if (edged) DrawEdge(canvas->Handle(), &body, pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
  // A Down button that is not being held gets a highlighted inside, which tells it apart from a
  // button being held.
  if (FDown && !FPressed) {
    TRect inner = body;
    InflateRect(inner, -1, -1);
    canvas->Brush()->SetColor(clBtnHighlight);
    canvas->FillRect(inner);
  }
  if (FStyle == tbsDropDown) {
    TRect arrow = Rect(body.Right, 0, r.Right, r.Bottom);
    if (edged) DrawEdge(canvas->Handle(), &arrow, BDR_RAISEDINNER, BF_RECT);
    canvas->Brush()->SetColor(Enabled() ? clBtnText : clGrayText);
    canvas->Pen()->SetColor(Enabled() ? clBtnText : clGrayText);
    // A triangle 7 pixels wide and 3 high, centred in the arrow part.
    int32_t cx = (arrow.Left + arrow.Right) / 2, cy = r.Height() / 2;
    canvas->Polygon({{cx - 3, cy - 1}, {cx + 3, cy - 1}, {cx, cy + 2}});
  }
  PaintContent(canvas, body, pressed);
}

void TToolButton::PaintContent(TCanvas* canvas, TRect r, bool pressed) {
  // When pressed, the content moves one pixel right and down.
  if (pressed) OffsetRect(r, 1, 1);
  TToolBar* bar = ToolBar();
  TCustomImageList* images = bar ? bar->Images() : nullptr;
  // Only a valid ImageIndex counts as an image. When there is one, bar is not null, since images
  // came from it.
  bool hasImage = images && FImageIndex >= 0 && FImageIndex < images->Count();
  bool showCaption = !hasImage || bar->ShowCaptions();
  const bool beside = showCaption && bar && bar->List();
  if (hasImage && beside) {
    // The image at the left, its caption after it.
    images->Draw(canvas, r.Left + 3, r.Top + (r.Height() - images->Height()) / 2, FImageIndex, Enabled());
    // With 16-pixel images, the image starts at left + 3 and the caption at left + 22.
    r.Left += images->Width() + 6;
  } else if (hasImage) {
    // The image above its caption, or alone in the middle.
    int32_t top = showCaption ? r.Top + 2 : r.Top + (r.Height() - images->Height()) / 2;
    // In a body 22 high, a 16-high image shown alone starts at top 3. With a caption, the image
    // starts at top 2 and the caption's area at top 18.
    images->Draw(canvas, r.Left + (r.Width() - images->Width()) / 2, top, FImageIndex, Enabled());
    if (showCaption) r.Top = top + images->Height();
  }
  std::string text = Caption();
  if (text.empty() || !showCaption) return;
  canvas->SetFont(Font());
  if (!Enabled()) canvas->Font()->SetColor(clGrayText);
  canvas->Brush()->SetStyle(bsClear);
  // One line, centred vertically; left-aligned after an image in a List bar, otherwise centred.
  RECT rect = r;
  DrawText(canvas->Handle(), text.c_str(), -1, &rect,
           (beside && hasImage ? DT_LEFT : DT_CENTER) | DT_VCENTER | DT_SINGLELINE);
}

// Hover enter and leave drive the flat edge; a new caption repaints the button.
void TToolButton::Messages(TMessageMap<TToolButton>& m) {
  m.On<&TToolButton::CMMouseEnter>(CM_MOUSEENTER);
  m.On<&TToolButton::CMMouseLeave>(CM_MOUSELEAVE);
  m.On<&TToolButton::CMTextChanged>(CM_TEXTCHANGED);
}

void TToolButton::Publish(TPublisher<TToolButton>& p) {
  PublishAction(p);
  p.Property("AllowAllUp", &TToolButton::AllowAllUp, &TToolButton::SetAllowAllUp).Default(false);
  p.Property("Width", &TControl::Width, &TControl::SetWidth).Stored(&TToolButton::IsWidthStored);
  // Never written, since the bar sets every button's height from ButtonHeight.
  p.Property("Height", &TControl::Height, &TControl::SetHeight).Stored(false);
  PublishCaption(p);
  p.Property("Down", &TToolButton::Down, &TToolButton::SetDown).Default(false).Stored(&TToolButton::IsDownStored);
  p.Property("DropdownMenu", &TToolButton::DropdownMenu, &TToolButton::SetDropdownMenu);
  PublishEnabled(p);
  p.Property("Grouped", &TToolButton::Grouped, &TToolButton::SetGrouped).Default(false);
  p.Property("ImageIndex", &TToolButton::ImageIndex, &TToolButton::SetImageIndex)
      .Default(-1)
      .Stored(&TToolButton::IsImageIndexStored);
  p.Property("Indeterminate", &TToolButton::Indeterminate, &TToolButton::SetIndeterminate).Default(false);
  p.Property("Marked", &TToolButton::Marked, &TToolButton::SetMarked).Default(false);
  PublishParentShowHint(p);
  PublishPopupMenu(p);
  PublishShowHint(p);
  p.Property("Style", &TToolButton::Style, &TToolButton::SetStyle).Default(tbsButton);
  PublishVisible(p);
  p.Property("Wrap", &TToolButton::Wrap, &TToolButton::SetWrap).Default(false);
  PublishOnClick(p);
  PublishOnMouseDown(p);
  PublishOnMouseMove(p);
  PublishOnMouseUp(p);
}
