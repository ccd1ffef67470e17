/*
 * A scrolling container that paints its own background. WM_PAINT goes through the message map to
 * WMPaint and on to PaintHandler. PaintWindow fills the client area with Color and, for bsSingle,
 * draws a sunken edge around it. The border style holds only bsNone or bsSingle.
 */
#include "platform/controls/extctrls/ScrollBox.h"

#include "platform/graphics/DrawFunctions.h"

TScrollBox::TScrollBox(TComponent* owner) : TScrollingWinControl(owner) {
  // Assigning the whole style set, rather than adding to it, leaves this control with just these
  // four flags.
  FControlStyle = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks};
  SetBounds(0, 0, 185, 41);
}

void TScrollBox::SetBorderStyle(TBorderStyle value) {
  // Any style other than bsNone collapses to bsSingle, the only border PaintWindow draws.
  if (value != bsNone) value = bsSingle;
  if (FBorderStyle == value) return;
  FBorderStyle = value;
  Invalidate();
}

void TScrollBox::WMPaint(TMessage& message) { PaintHandler(message); }

void TScrollBox::PaintWindow(HDC dc) {
  // The canvas wraps the DC handed in for this one paint.
  TCanvas canvas;
  canvas.SetHandle(dc);
  canvas.Brush()->SetColor(Color());
  TRect r = ClientRect();
  canvas.FillRect(r);
  if (FBorderStyle == bsSingle) DrawEdge(canvas.Handle(), &r, EDGE_SUNKEN, BF_RECT);
}

void TScrollBox::Messages(TMessageMap<TScrollBox>& m) { m.On<&TScrollBox::WMPaint>(WM_PAINT); }

void TScrollBox::Publish(TPublisher<TScrollBox>& p) {
  PublishAlign(p);
  PublishAnchors(p);
  PublishBiDiMode(p);
  PublishConstraints(p);
  PublishDoubleBuffered(p);
  p.Property("AutoScroll", &TScrollingWinControl::AutoScroll, &TScrollingWinControl::SetAutoScroll)
      .Default(true);
  p.Property("BorderStyle", &TScrollBox::BorderStyle, &TScrollBox::SetBorderStyle)
      .Type(TypeInfoTBorderStyle())
      .Default(bsSingle);
  PublishColor(p);
  PublishEnabled(p);
  PublishFont(p);
  p.Property("HorzScrollBar", &TScrollingWinControl::HorzScrollBar,
             &TScrollingWinControl::SetHorzScrollBar);
  PublishPadding(p);
  PublishParentBiDiMode(p);
  PublishParentDoubleBuffered(p);
  PublishParentColor(p);
  PublishParentFont(p);
  PublishParentShowHint(p);
  PublishPopupMenu(p);
  PublishShowHint(p);
  PublishTabOrder(p);
  PublishTabStop(p);
  p.Property("VertScrollBar", &TScrollingWinControl::VertScrollBar,
             &TScrollingWinControl::SetVertScrollBar);
  PublishVisible(p);
  PublishOnClick(p);
  PublishOnDblClick(p);
  PublishOnMouseDown(p);
  PublishOnMouseMove(p);
  PublishOnMouseUp(p);
  PublishOnResize(p);
}
