/*
 * Paints a label's caption with DrawText, sizes the label to its text, and turns its accelerator
 * into focus on another control. DoDrawText does both jobs: with DT_CALCRECT it measures using the
 * font alone, and otherwise it draws on the canvas. Paint measures first for vertical layout, and
 * AdjustBounds measures to fit the bounds. Setters that change the text's size call AdjustBounds,
 * which does nothing while loading, so Loaded sizes the label once at the end. FocusAccelerated
 * takes the caption, the flag and the target as arguments, so it does not need a label.
 */
#include "platform/controls/stdctrls/Label.h"

#include "platform/controls/ControlPublishing.h"
#include "platform/controls/WinControl.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/graphics/DrawFunctions.h"

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
  FControlStyle.Include(csOpaque);
  FControlStyle.Include(csReplicatable);
  SetBounds(0, 0, 65, 17);
}

void TLabel::DoDrawText(TRect& rect, UINT flags) {
  std::string text = Caption();
  // An empty caption, or a lone '&' that would draw as nothing, is measured as a space so the
  // label keeps one line's height.
  if ((flags & DT_CALCRECT) && (text.empty() || (FShowAccelChar && text == "&"))) text += " ";
  if (!FShowAccelChar) flags |= DT_NOPREFIX;
  // Measuring needs the font alone: no DC of the parent, whose image would be
  // as large as the parent and kept until the label's first paint.
  if (flags & DT_CALCRECT) {
    MeasureText(*Font(), text.c_str(), -1, &rect, flags);
    return;
  }
  Canvas()->Font()->Assign(Font());
  // A disabled label uses the grey text colour; only the canvas font changes, not the label's own
  // font.
  if (!Enabled()) Canvas()->Font()->SetColor(clGrayText);
  DrawText(Canvas()->Handle(), text.c_str(), -1, &rect, flags);
}

void TLabel::Paint() {
  if (!Transparent()) {
    Canvas()->Brush()->SetColor(Color());
    Canvas()->Brush()->SetStyle(bsSolid);
    Canvas()->FillRect(ClientRect());
  }
  // The clear brush stops the text from painting a background, so a transparent label shows its
  // parent through.
  Canvas()->Brush()->SetStyle(bsClear);
  TRect rect = ClientRect();
  UINT flags = FWordWrap ? DT_WORDBREAK : 0;
  flags |= FAlignment == taCenter ? DT_CENTER : FAlignment == taRightJustify ? DT_RIGHT : DT_LEFT;
  if (FLayout != tlTop) {
    // Measure, then move the text down inside the bounds.
    TRect measured = rect;
    DoDrawText(measured, flags | DT_CALCRECT);
    // Example: with bounds 40 high and text 16 high the offset is 24, so tlBottom moves the text
    // down 24 and centred layout moves it 12.
    int32_t offset = rect.Height() - measured.Height();
    rect.Top += FLayout == tlBottom ? offset : offset / 2;
  }
  DoDrawText(rect, flags);
}

void TLabel::AdjustBounds() {
  if (!FAutoSize || ComponentState().Contains(csLoading) || ComponentState().Contains(csReading)) return;
  TRect rect = ClientRect();
  // Without word wrap, the width starts at zero so the measure gives the text's own width; with
  // word wrap, the current width bounds the lines.
  if (!FWordWrap) rect.Right = rect.Left;
  DoDrawText(rect, DT_CALCRECT | (FWordWrap ? DT_WORDBREAK : 0));
  int32_t left = FLeft;
  // A right-aligned label keeps its right edge; a centred one its middle.
  if (!FWordWrap && FAlignment == taRightJustify) left += FWidth - rect.Right;
  if (!FWordWrap && FAlignment == taCenter) left += (FWidth - rect.Right) / 2;
  SetBounds(left, FTop, rect.Right, rect.Bottom);
}

void TLabel::Loaded() {
  inherited::Loaded();
  AdjustBounds();
}

void TLabel::SetAlignment(TAlignment value) {
  FAlignment = value;
  Invalidate();
}

void TLabel::SetAutoSize(bool value) {
  FAutoSize = value;
  AdjustBounds();
}

void TLabel::SetFocusControl(TWinControl* value) {
  FFocusControl = value;
  // Asks to be told of the control's removal so that Notification can clear the pointer.
  if (value) value->FreeNotification(this);
}

void TLabel::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove && component == FFocusControl) FFocusControl = nullptr;
}

void TLabel::SetLayout(TTextLayout value) {
  FLayout = value;
  Invalidate();
}

void TLabel::SetShowAccelChar(bool value) {
  FShowAccelChar = value;
  Invalidate();
  AdjustBounds();
}

void TLabel::SetTransparent(bool value) {
  if (value)
    FControlStyle.Exclude(csOpaque);
  else
    FControlStyle.Include(csOpaque);
  Invalidate();
}

void TLabel::SetWordWrap(bool value) {
  FWordWrap = value;
  AdjustBounds();
  Invalidate();
}

void TLabel::CMTextChanged(TMessage&) {
  Invalidate();
  AdjustBounds();
}

void TLabel::CMFontChanged(TMessage&) { AdjustBounds(); }

void FocusAccelerated(TMessage& message, const std::string& caption, bool showAccelChar, TWinControl* focusControl) {
  // The character code sits in WParam's low byte and is upper-cased to compare with AccelCharOf's
  // result; Result stays 0 unless focus actually moves.
  char c = static_cast<char>(std::toupper(static_cast<int>(message.WParam & 0xFF)));
  message.Result = 0;
  if (!showAccelChar || !focusControl || c == 0 || AccelCharOf(caption) != c) return;
  // A control that cannot take focus leaves the result at 0.
  if (focusControl->CanFocus()) {
    focusControl->SetFocus();
    message.Result = 1;
  }
}

void TLabel::CMDialogChar(TMessage& message) { FocusAccelerated(message, Caption(), FShowAccelChar, FFocusControl); }

void TLabel::Messages(TMessageMap<TLabel>& m) {
  m.On<&TLabel::CMTextChanged>(CM_TEXTCHANGED);
  m.On<&TLabel::CMFontChanged>(CM_FONTCHANGED);
  m.On<&TLabel::CMDialogChar>(CM_DIALOGCHAR);
}

void TLabel::Publish(TPublisher<TLabel>& p) {
  PublishAlign(p);
  p.Property("Alignment", &TLabel::Alignment, &TLabel::SetAlignment).Default(taLeftJustify);
  PublishAnchors(p);
  PublishBiDiMode(p);
  PublishConstraints(p);
  p.Property("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize).Default(true);
  PublishCaption(p);
  PublishColor(p);
  PublishEnabled(p);
  p.Property("FocusControl", &TLabel::FocusControl, &TLabel::SetFocusControl);
  PublishFont(p);
  p.Property("Layout", &TLabel::Layout, &TLabel::SetLayout).Default(tlTop);
  PublishParentBiDiMode(p);
  PublishParentColor(p);
  PublishParentFont(p);
  PublishParentShowHint(p);
  PublishPopupMenu(p);
  p.Property("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar).Default(true);
  PublishShowHint(p);
  p.Property("Transparent", &TLabel::Transparent, &TLabel::SetTransparent).Default(false);
  PublishVisible(p);
  p.Property("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap).Default(false);
  PublishOnClick(p);
  PublishOnDblClick(p);
  PublishOnMouseDown(p);
  PublishOnMouseEnter(p);
  PublishOnMouseLeave(p);
  PublishOnMouseMove(p);
  PublishOnMouseUp(p);
}
