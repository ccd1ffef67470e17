/*
 * A container drawn with an optional single border, an outer bevel, a band of panel color, an
 * inner bevel, and a caption centered vertically. FrameWidth adds up the same parts Paint draws,
 * and AlignControls uses it to shrink the area given to aligned children. Frame setters call
 * FrameChanged to realign and repaint; the others only repaint.
 */
#include "platform/controls/extctrls/Panel.h"

#include "platform/graphics/DrawFunctions.h"

TPanel::TPanel(TComponent* owner) : TCustomControl(owner) {
  // Replaces the inherited style set outright rather than adding to it.
  FControlStyle = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption,
                                csOpaque, csDoubleClicks, csReplicatable};
  FColor = clBtnFace;
  FParentColor = false;
  SetBounds(0, 0, 185, 41);
}

// Example: BorderWidth 2, a single border, and both bevels with BevelWidth 3 give 2 + 1 + 3 + 3 =
// 9.
int32_t TPanel::FrameWidth() const {
  int32_t width = FBorderWidth;
  if (FBorderStyle == bsSingle) ++width;
  if (FBevelOuter != bvNone) width += FBevelWidth;
  if (FBevelInner != bvNone) width += FBevelWidth;
  return width;
}

void TPanel::AlignControls(TControl* control, TRect& rect) {
  int32_t frame = FrameWidth();
  // A negative inflate moves each side inward by the frame width, so aligned children never cover
  // the frame.
  InflateRect(rect, -frame, -frame);
  inherited::AlignControls(control, rect);
}

void TPanel::FrameChanged() {
  Realign();
  Invalidate();
}

void TPanel::SetAlignment(TAlignment value) {
  if (FAlignment == value) return;
  FAlignment = value;
  Invalidate();
}

void TPanel::SetBevelInner(TBevelCut value) {
  if (FBevelInner == value) return;
  FBevelInner = value;
  FrameChanged();
}

void TPanel::SetBevelOuter(TBevelCut value) {
  if (FBevelOuter == value) return;
  FBevelOuter = value;
  FrameChanged();
}

void TPanel::SetBevelWidth(TBevelWidth value) {
  // The value is raised to at least 1.
  if (value < 1) value = 1;
  if (FBevelWidth == value) return;
  FBevelWidth = value;
  FrameChanged();
}

void TPanel::SetBorderWidth(TBorderWidth value) {
  // The value is raised to at least 0.
  if (value < 0) value = 0;
  if (FBorderWidth == value) return;
  FBorderWidth = value;
  FrameChanged();
}

void TPanel::SetBorderStyle(TBorderStyle value) {
  // Any style other than bsNone is stored as bsSingle.
  if (value != bsNone) value = bsSingle;
  if (FBorderStyle == value) return;
  FBorderStyle = value;
  FrameChanged();
}

void TPanel::SetParentBackground(bool value) {
  if (FParentBackground == value) return;
  FParentBackground = value;
  Invalidate();
}

void TPanel::SetShowCaption(bool value) {
  if (FShowCaption == value) return;
  FShowCaption = value;
  Invalidate();
}

void TPanel::Paint() {
  TCanvas* canvas = Canvas();
  TRect r = ClientRect();
  // The frames are drawn from the outside in, in the same parts FrameWidth counts: border, outer
  // bevel, color band, inner bevel.
  if (FBorderStyle == bsSingle) Frame3D(canvas, r, clWindowFrame, clWindowFrame, 1);
  auto bevel = [&](TBevelCut cut) {
    if (cut == bvNone) return;
    if (cut == bvSpace) {
      // A bvSpace bevel takes up BevelWidth but is drawn in the panel's own color.
      Frame3D(canvas, r, Color(), Color(), FBevelWidth);
      return;
    }
    bool lowered = cut == bvLowered;
    Frame3D(canvas, r, lowered ? clBtnShadow : clBtnHighlight, lowered ? clBtnHighlight : clBtnShadow,
            FBevelWidth);
  };
  bevel(FBevelOuter);
  Frame3D(canvas, r, Color(), Color(), FBorderWidth);
  bevel(FBevelInner);
  canvas->Brush()->SetColor(Color());
  canvas->Brush()->SetStyle(bsSolid);
  canvas->FillRect(r);
  if (!FShowCaption) return;
  std::string caption = Caption();
  if (caption.empty()) return;
  canvas->Brush()->SetStyle(bsClear);
  canvas->SetFont(Font());
  int32_t textHeight = canvas->TextHeight("W");
  // Centers one text line vertically: with r spanning 0..41 and a text height of 16, the top is 12
  // and the bottom 28.
  r.Top = (r.Bottom + r.Top - textHeight) / 2;
  r.Bottom = r.Top + textHeight;
  // taLeftJustify maps to DT_LEFT and taRightJustify to DT_RIGHT; any other alignment centers the
  // caption.
  UINT align = FAlignment == taLeftJustify ? DT_LEFT : FAlignment == taRightJustify ? DT_RIGHT : DT_CENTER;
  DrawText(canvas->Handle(), caption.c_str(), -1, &r, DT_EXPANDTABS | DT_VCENTER | DT_SINGLELINE | align);
}

void TPanel::Publish(TPublisher<TPanel>& p) {
  PublishAlign(p);
  p.Property("Alignment", &TPanel::Alignment, &TPanel::SetAlignment).Default(taCenter);
  PublishAnchors(p);
  PublishBiDiMode(p);
  PublishConstraints(p);
  PublishDoubleBuffered(p);
  p.Property("BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner).Default(bvNone);
  p.Property("BevelKind", &TPanel::BevelKind, &TPanel::SetBevelKind).Default(bkNone);
  p.Property("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter).Default(bvRaised);
  p.Property("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth).Default(1);
  p.Property("BorderWidth", &TPanel::BorderWidth, &TPanel::SetBorderWidth).Default(0);
  p.Property("BorderStyle", &TPanel::BorderStyle, &TPanel::SetBorderStyle)
      .Type(TypeInfoTBorderStyle())
      .Default(bsNone);
  PublishCaption(p);
  // Color is written only when IsColorStored says so; its default matches the clBtnFace set in the
  // constructor.
  p.Property("Color", &TControl::Color, &TControl::SetColor)
      .Type(TypeInfoTColor())
      .Default(clBtnFace)
      .Stored(&TControl::IsColorStored);
  PublishEnabled(p);
  p.Property("FullRepaint", &TPanel::FullRepaint, &TPanel::SetFullRepaint).Default(true);
  PublishFont(p);
  p.Property("Locked", &TPanel::Locked, &TPanel::SetLocked).Default(false);
  PublishPadding(p);
  PublishParentBiDiMode(p);
  PublishParentDoubleBuffered(p);
  p.Property("ParentBackground", &TPanel::ParentBackground, &TPanel::SetParentBackground).Default(true);
  p.Property("ParentColor", &TControl::ParentColor, &TControl::SetParentColor).Default(false);
  PublishParentFont(p);
  PublishParentShowHint(p);
  PublishPopupMenu(p);
  p.Property("ShowCaption", &TPanel::ShowCaption, &TPanel::SetShowCaption).Default(true);
  PublishShowHint(p);
  PublishTabOrder(p);
  PublishTabStop(p);
  PublishVisible(p);
  PublishOnClick(p);
  PublishOnDblClick(p);
  PublishOnMouseDown(p);
  PublishOnMouseEnter(p);
  PublishOnMouseLeave(p);
  PublishOnMouseMove(p);
  PublishOnMouseUp(p);
  PublishOnResize(p);
}
