/*
 * Draws a rectangle, square, rounded form, ellipse or circle with a pen and a brush that it owns
 * and deletes. A change to either of them, through their OnChange handlers, or to the shape
 * invalidates the control so Paint runs again.
 */
#include "platform/controls/extctrls/Shape.h"

#include <algorithm>

TShape::TShape(TComponent* owner) : TGraphicControl(owner), FPen(new TPen), FBrush(new TBrush) {
  FControlStyle.Include(csReplicatable);
  SetBounds(0, 0, 65, 65);
  FPen->OnChange = [this](TObject*) { Invalidate(); };
  FBrush->OnChange = [this](TObject*) { Invalidate(); };
}

TShape::~TShape() {
  delete FPen;
  delete FBrush;
}

void TShape::SetShape(TShapeType value) {
  if (FShape == value) return;
  FShape = value;
  Invalidate();
}

void TShape::Paint() {
  TCanvas* canvas = Canvas();
  canvas->SetPen(FPen);
  canvas->SetBrush(FBrush);
  // The pen's middle runs on the outline, so a wide pen stays inside.
  int32_t x = FPen->Width() / 2, y = x;
  // For a 65-pixel side and a 3-pixel pen, x is 1 and w is 63. A zero-width pen would give 66, so
  // it is cut back to 65, the same as a 1-pixel pen gives.
  int32_t w = Width() - FPen->Width() + 1, h = Height() - FPen->Width() + 1;
  if (FPen->Width() == 0) {
    --w;
    --h;
  }
  int32_t s = std::min(w, h);
  if (FShape == stSquare || FShape == stRoundSquare || FShape == stCircle) {
    // Square forms take the shorter side and centre it: in 100x60 with a 1-pixel pen, s is 60 and
    // x moves 20 to the right.
    x += (w - s) / 2;
    y += (h - s) / 2;
    w = h = s;
  }
  switch (FShape) {
    case stRectangle:
    case stSquare: canvas->Rectangle(x, y, x + w, y + h); break;
    case stRoundRect:
    case stRoundSquare: canvas->RoundRect(x, y, x + w, y + h, s / 4, s / 4); break;
    case stEllipse:
    case stCircle: canvas->Ellipse(x, y, x + w, y + h); break;
  }
}

void TShape::Publish(TPublisher<TShape>& p) {
  PublishAlign(p);
  PublishAnchors(p);
  PublishConstraints(p);
  p.Property("Brush", &TShape::Brush, &TShape::SetBrush);
  PublishParentShowHint(p);
  p.Property("Pen", &TShape::Pen, &TShape::SetPen);
  p.Property("Shape", &TShape::Shape, &TShape::SetShape).Default(stRectangle);
  PublishShowHint(p);
  PublishVisible(p);
  PublishOnMouseDown(p);
  PublishOnMouseMove(p);
  PublishOnMouseUp(p);
}
