/*
 * Paints group boxes with an etched frame broken by the caption, and lays out radio groups as
 * columns of TRadioButton children built from a string list. FrameClientRect, the area below the
 * caption's text height, serves both child alignment and button arrangement. TRadioGroup keeps
 * FItems, FButtons and FItemIndex in step: item changes rebuild the buttons, and FUpdating stops
 * the group's own check changes from counting as clicks. While a form file is read, FReading
 * defers all button work until Loaded.
 */
#include "platform/controls/stdctrls/GroupBox.h"

#include <algorithm>

#include "platform/classes/Strings.h"
#include "platform/controls/ControlPublishing.h"
#include "platform/graphics/DrawFunctions.h"

namespace {

template <class T>
void PublishGroupCommon(TPublisher<T>& p) {
  PublishAlign(p);
  PublishAnchors(p);
  PublishBiDiMode(p);
  PublishConstraints(p);
  PublishDoubleBuffered(p);
  PublishCaption(p);
  PublishColor(p);
  PublishEnabled(p);
  PublishFont(p);
  PublishParentBiDiMode(p);
  PublishParentDoubleBuffered(p);
  PublishParentColor(p);
  PublishParentFont(p);
  PublishParentShowHint(p);
  PublishPopupMenu(p);
  PublishShowHint(p);
  PublishTabOrder(p);
  PublishTabStop(p);
  PublishVisible(p);
}

}  // namespace

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TCustomControl(owner) {
  // Replaces the inherited style set rather than adding to it.
  FControlStyle = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  SetBounds(0, 0, 185, 105);
}

TRect TCustomGroupBox::FrameClientRect() {
  Canvas()->Font()->Assign(Font());
  int32_t textHeight = Canvas()->TextHeight("0");
  // Top is the caption's text height; the max calls stop the rectangle from turning inside out
  // when the box is smaller than its frame.
  return Rect(2, textHeight, std::max(Width() - 2, 2), std::max(Height() - 2, textHeight));
}

void TCustomGroupBox::AlignControls(TControl* control, TRect& rect) {
  rect = FrameClientRect();
  inherited::AlignControls(control, rect);
}

void TCustomGroupBox::Paint() {
  TCanvas* canvas = Canvas();
  canvas->Font()->Assign(Font());
  int32_t textHeight = canvas->TextHeight("0");
  // The frame starts half a text line down so the caption sits across its top line.
  TRect frame = Rect(0, textHeight / 2, Width(), Height());
  DrawEdge(canvas->Handle(), &frame, EDGE_ETCHED, BF_RECT);
  std::string caption = Caption();
  if (caption.empty()) return;
  TRect text = Rect(8, 0, 0, textHeight);
  // DT_CALCRECT only measures, setting the rectangle's right and bottom from the caption's size,
  // starting from a left of 8.
  DrawText(canvas->Handle(), caption.c_str(), -1, &text, DT_CALCRECT | DT_SINGLELINE);
  // The extra width, together with the later shift of Left, leaves a margin around the caption
  // where its filled background covers the frame line.
  text.Right += 2;
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(text);
  text.Left += 1;
  DrawText(canvas->Handle(), caption.c_str(), -1, &text, DT_SINGLELINE | DT_LEFT);
}

void TCustomGroupBox::CMTextChanged(TMessage&) {
  Invalidate();
  // Realign reapplies FrameClientRect to the aligned children.
  Realign();
}

void TCustomGroupBox::Messages(TMessageMap<TCustomGroupBox>& m) {
  m.On<&TCustomGroupBox::CMTextChanged>(CM_TEXTCHANGED);
}

void TGroupBox::Publish(TPublisher<TGroupBox>& p) {
  PublishGroupCommon(p);
  PublishOnClick(p);
  PublishOnDblClick(p);
  p.Event("OnEnter", &TWinControl::OnEnter);
  p.Event("OnExit", &TWinControl::OnExit);
  PublishOnMouseDown(p);
  PublishOnMouseMove(p);
  PublishOnMouseUp(p);
}

TRadioGroup::TRadioGroup(TComponent* owner) : TCustomGroupBox(owner), FItems(new TStringList) {
  // The group takes no other controls; its buttons are made in code.
  FControlStyle.Exclude(csAcceptsControls);
  FItems->OnChange = [this](TObject*) { ItemsChanged(); };
}

TRadioGroup::~TRadioGroup() {
  // The buttons go with the group's children; only the list is ours.
  FItems->OnChange = {};
  delete FItems;
}

TStrings* TRadioGroup::Items() const { return FItems; }

void TRadioGroup::SetItems(TStrings* value) { FItems->Assign(value); }

// While reading, the raw value is kept unchecked because Items may not have been read yet;
// UpdateButtons in Loaded applies it.
void TRadioGroup::SetItemIndex(int32_t value) {
  if (FReading) {
    FItemIndex = value;
    return;
  }
  // Example: with 3 items, 7 becomes 2 and -5 becomes -1.
  value = std::clamp(value, -1, FItems->Count() - 1);
  if (FItemIndex == value) return;
  FItemIndex = value;
  FUpdating = true;
  // Only the chosen button is checked here; -1 unchecks every button.
  if (value >= 0)
    FButtons[static_cast<size_t>(value)]->SetChecked(true);
  else
    for (TRadioButton* button : FButtons) button->SetChecked(false);
  FUpdating = false;
}

void TRadioGroup::SetColumns(int32_t value) {
  value = std::clamp(value, 1, 16);
  if (FColumns == value) return;
  FColumns = value;
  ArrangeButtons();
}

void TRadioGroup::ReadState(TReader* reader) {
  FReading = true;
  inherited::ReadState(reader);
  FReading = false;
}

void TRadioGroup::Loaded() {
  inherited::Loaded();
  UpdateButtons();
}

void TRadioGroup::ItemsChanged() {
  if (FReading) return;
  // Keeps the index in range when items are removed; an empty list gives -1.
  if (FItemIndex >= FItems->Count()) FItemIndex = FItems->Count() - 1;
  UpdateButtons();
}

void TRadioGroup::UpdateButtons() {
  // Buttons are freed from the end or added until their count matches Items; existing buttons are
  // reused.
  while (static_cast<int32_t>(FButtons.size()) > FItems->Count()) {
    FButtons.back()->Free();
    FButtons.pop_back();
  }
  while (static_cast<int32_t>(FButtons.size()) < FItems->Count()) {
    auto* button = new TRadioButton(this);
    button->OnClick = [this](TObject* sender) { ButtonClick(sender); };
    button->SetParent(this);
    FButtons.push_back(button);
  }
  FUpdating = true;
  for (size_t i = 0; i < FButtons.size(); ++i) {
    FButtons[i]->SetCaption(FItems->Strings(static_cast<int32_t>(i)));
    // Checks are set under FUpdating so that ButtonClick does not treat them as clicks.
    FButtons[i]->SetChecked(static_cast<int32_t>(i) == FItemIndex);
    FButtons[i]->SetEnabled(Enabled());
  }
  FUpdating = false;
  ArrangeButtons();
}

void TRadioGroup::ArrangeButtons() {
  if (FButtons.empty()) return;
  TRect area = FrameClientRect();
  auto count = static_cast<int32_t>(FButtons.size());
  // Example: 5 buttons in 2 columns gives 3 per column, with buttons 0 to 2 in the first column
  // and 3 to 4 in the second.
  int32_t perColumn = (count + FColumns - 1) / FColumns;
  int32_t columnWidth = (area.Width() - 8) / FColumns;
  int32_t rowHeight = std::max((area.Height() - 4) / perColumn, 1);
  // A row taller than 17 pixels gets a 17-pixel button centred vertically in it.
  int32_t buttonHeight = std::min(rowHeight, 17);
  for (int32_t i = 0; i < count; ++i) {
    int32_t column = i / perColumn;
    int32_t row = i % perColumn;
    FButtons[static_cast<size_t>(i)]->SetBounds(area.Left + 6 + column * columnWidth,
                                                area.Top + 2 + row * rowHeight + (rowHeight - buttonHeight) / 2,
                                                columnWidth - 2, buttonHeight);
  }
}

void TRadioGroup::ButtonClick(TObject* sender) {
  if (FUpdating) return;
  auto it = std::find(FButtons.begin(), FButtons.end(), sender);
  // Ignores senders that are not in FButtons and clicks that leave the button unchecked.
  if (it == FButtons.end() || !static_cast<TRadioButton*>(sender)->Checked()) return;
  FItemIndex = static_cast<int32_t>(it - FButtons.begin());
  Click();
}

void TRadioGroup::Resize() {
  inherited::Resize();
  ArrangeButtons();
}

void TRadioGroup::Publish(TPublisher<TRadioGroup>& p) {
  PublishGroupCommon(p);
  p.Property("Columns", &TRadioGroup::Columns, &TRadioGroup::SetColumns).Default(1);
  p.Property("ItemIndex", &TRadioGroup::ItemIndex, &TRadioGroup::SetItemIndex).Default(-1);
  p.Property("Items", &TRadioGroup::Items, &TRadioGroup::SetItems);
  PublishOnClick(p);
  p.Event("OnEnter", &TWinControl::OnEnter);
  p.Event("OnExit", &TWinControl::OnExit);
}
