/*
 * Draws a windowed text control and sizes it to its caption. Paint fills the client area with the
 * control's color, draws a border according to BorderStyle, then writes the caption with DrawText,
 * using the flags that TextFlags derives from Alignment and ShowAccelChar. AdjustBounds measures
 * the same text with the same flags plus DT_CALCRECT, and sets the bounds to that size plus the
 * border on both sides. The border and accelerator setters and the text and font change messages
 * repaint and then resize; the alignment setter only repaints. Notification clears FFocusControl
 * when that control is removed, so CMDialogChar never passes on a stale pointer.
 */
#include "platform/controls/stdctrls/StaticText.h"

#include "platform/controls/ControlPublishing.h"
#include "platform/controls/stdctrls/Label.h"
#include "platform/graphics/DrawFunctions.h"

// Starts as a 65 by 17 control at the origin, in the button-face color, with csReplicatable on and
// csAcceptsControls off.
TStaticText::TStaticText(TComponent* owner) : TCustomControl(owner) {
  FControlStyle.Include(csReplicatable);
  FControlStyle.Exclude(csAcceptsControls);
  FColor = clBtnFace;
  SetBounds(0, 0, 65, 17);
}

int32_t TStaticText::BorderWidth() const {
  // sbsSunken counts 2 because Paint draws two one-pixel frames for it, and sbsSingle draws one.
  return FBorderStyle == sbsNone ? 0 : FBorderStyle == sbsSingle ? 1 : 2;
}

UINT TStaticText::TextFlags() const {
  // Without ShowAccelChar, DT_NOPREFIX makes DrawText print '&' as itself instead of underlining
  // the next character.
  UINT flags = FAlignment == taCenter ? DT_CENTER : FAlignment == taRightJustify ? DT_RIGHT : DT_LEFT;
  return FShowAccelChar ? flags : flags | DT_NOPREFIX;
}

void TStaticText::Paint() {
  TRect r = ClientRect();
  Canvas()->Brush()->SetColor(Color());
  Canvas()->Brush()->SetStyle(bsSolid);
  // The fill goes first because the frames and text draw over it.
  Canvas()->FillRect(r);
  if (FBorderStyle == sbsSingle) Frame3D(Canvas(), r, clWindowFrame, clWindowFrame, 1);
  if (FBorderStyle == sbsSunken) {
    // sbsSunken draws two one-pixel frames: shadow over highlight, then dark shadow over face.
    // Together they match the 2 that BorderWidth reports.
    Frame3D(Canvas(), r, clBtnShadow, clBtnHighlight, 1);
    Frame3D(Canvas(), r, cl3DDkShadow, clBtnFace, 1);
  }
  // A clear brush makes DrawText write over the fill without painting a background behind the
  // glyphs.
  Canvas()->Brush()->SetStyle(bsClear);
  Canvas()->Font()->Assign(Font());
  // A disabled control keeps its font but paints the caption in the gray-text color.
  if (!Enabled()) Canvas()->Font()->SetColor(clGrayText);
  std::string text = Caption();
  RECT rect = r;
  // Length -1 makes DrawText read the string up to its terminating null.
  DrawText(Canvas()->Handle(), text.c_str(), -1, &rect, TextFlags());
}

void TStaticText::AdjustBounds() {
  // Nothing is measured while the control is being read, or when there is no canvas to measure
  // with.
  if (!FAutoSize || ComponentState().Contains(csLoading) || !Canvas()) return;
  // An empty caption is measured as one space, so the control keeps the height of a line instead
  // of shrinking to nothing.
  std::string text = Caption().empty() ? " " : Caption();
  Canvas()->Font()->Assign(Font());
  RECT rect{0, 0, 0, 0};
  // With DT_CALCRECT, DrawText only grows the empty rect to fit the text and draws nothing.
  DrawText(Canvas()->Handle(), text.c_str(), -1, &rect, TextFlags() | DT_CALCRECT);
  // The border counts on both sides. For example, sbsSunken gives 4, so text measuring 40 by 13
  // yields bounds of 44 by 17.
  int32_t border = 2 * BorderWidth();
  int32_t width = rect.Width() + border;
  // Right-aligned text grows to the left, as the platform's does.
  int32_t left = FAlignment == taRightJustify ? Left() + Width() - width : Left();
  // For right alignment, a control at Left 100 and Width 65 that shrinks to width 44 moves to left
  // 121, keeping its right edge at 165.
  SetBounds(left, Top(), width, rect.Height() + border);
}

void TStaticText::SetAlignment(TAlignment value) {
  if (FAlignment == value) return;
  FAlignment = value;
  Invalidate();
}

// Turning AutoSize on fits the bounds at once; turning it off leaves them as they are, because
// AdjustBounds returns early.
void TStaticText::SetAutoSize(bool value) {
  if (FAutoSize == value) return;
  FAutoSize = value;
  AdjustBounds();
}

void TStaticText::SetBorderStyle(TStaticBorderStyle value) {
  if (FBorderStyle == value) return;
  FBorderStyle = value;
  Invalidate();
  AdjustBounds();
}

void TStaticText::SetFocusControl(TWinControl* value) {
  FFocusControl = value;
  // FreeNotification has this control told when the focus control goes, so Notification can clear
  // the pointer. Passing null clears the field without asking for any notice.
  if (value) value->FreeNotification(this);
}

void TStaticText::SetShowAccelChar(bool value) {
  if (FShowAccelChar == value) return;
  FShowAccelChar = value;
  Invalidate();
  AdjustBounds();
}

void TStaticText::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  // Drops the pointer to a focus control that is being removed.
  if (operation == opRemove && component == FFocusControl) FFocusControl = nullptr;
}

void TStaticText::CMTextChanged(TMessage&) {
  Invalidate();
  AdjustBounds();
}

void TStaticText::CMFontChanged(TMessage&) {
  Invalidate();
  AdjustBounds();
}

void TStaticText::CMDialogChar(TMessage& message) {
  // Passes the message to FocusAccelerated together with the caption, the ShowAccelChar setting
  // and the current focus control.
  FocusAccelerated(message, Caption(), FShowAccelChar, FFocusControl);
}

void TStaticText::Messages(TMessageMap<TStaticText>& m) {
  m.On<&TStaticText::CMTextChanged>(CM_TEXTCHANGED);
  m.On<&TStaticText::CMFontChanged>(CM_FONTCHANGED);
  m.On<&TStaticText::CMDialogChar>(CM_DIALOGCHAR);
}

void TStaticText::Publish(TPublisher<TStaticText>& p) {
  PublishAlign(p);
  // Each Default matches the field initializer in the header: taLeftJustify, AutoSize true,
  // sbsNone and ShowAccelChar true.
  p.Property("Alignment", &TStaticText::Alignment, &TStaticText::SetAlignment).Default(taLeftJustify);
  PublishAnchors(p);
  PublishBiDiMode(p);
  PublishConstraints(p);
  PublishDoubleBuffered(p);
  p.Property("AutoSize", &TStaticText::AutoSize, &TStaticText::SetAutoSize).Default(true);
  p.Property("BorderStyle", &TStaticText::BorderStyle, &TStaticText::SetBorderStyle).Default(sbsNone);
  PublishCaption(p);
  PublishColor(p);
  PublishEnabled(p);
  p.Property("FocusControl", &TStaticText::FocusControl, &TStaticText::SetFocusControl);
  PublishFont(p);
  PublishParentBiDiMode(p);
  PublishParentDoubleBuffered(p);
  PublishParentColor(p);
  PublishParentFont(p);
  PublishParentShowHint(p);
  PublishPopupMenu(p);
  p.Property("ShowAccelChar", &TStaticText::ShowAccelChar, &TStaticText::SetShowAccelChar).Default(true);
  PublishShowHint(p);
  PublishTabOrder(p);
  PublishTabStop(p);
  PublishVisible(p);
  PublishOnClick(p);
  PublishOnDblClick(p);
  PublishOnMouseDown(p);
  PublishOnMouseMove(p);
  PublishOnMouseUp(p);
}
