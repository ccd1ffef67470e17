#include <memory>

#include "library/ObjCPal.h"
#include "library/ObjPkg.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DrawFunctions.h"

// The palette's buttons: they go down on the press itself and report going
// down and up, and they paint their glyph at its natural size.

namespace {

// The checkerboard that fills a button stuck down; made on first need.
TBitmap* PatternBitmap = nullptr;

TBitmap* Pattern() {
  if (PatternBitmap) return PatternBitmap;
  PatternBitmap = new TBitmap;
  PatternBitmap->SetSize(8, 8);
  TCanvas* c = PatternBitmap->Canvas();
  for (int32_t y = 0; y < 8; ++y)
    for (int32_t x = 0; x < 8; ++x) c->SetPixels(x, y, (x % 2) == (y % 2) ? clBtnHighlight : clBtnFace);
  return PatternBitmap;
}

}  // namespace

void FinalizeObjCPal() {
  delete PatternBitmap;
  PatternBitmap = nullptr;
}

void TCompButton::Messages(TMessageMap<TCompButton>& map) {
  map.On<&TCompButton::CMButtonPressed>(CM_BUTTONPRESSED);
  map.On<&TCompButton::CMMouseEnter>(CM_MOUSEENTER);
  map.On<&TCompButton::CMMouseLeave>(CM_MOUSELEAVE);
}

void TCompButton::Publish(TPublisher<TCompButton>& p) {
  p.Event("OnPressDown", &TCompButton::OnPressDown);
  p.Event("OnPressUp", &TCompButton::OnPressUp);
}

TCompButton::TCompButton(TComponent* AOwner) : TSpeedButton(AOwner), FWasDown(Down()) {
  // A press changes the down state at once and takes no capture.
  SetControlStyle(ControlStyle() - csCaptureMouse);
}

TCompButton::~TCompButton() {
  if (FReg && FReg->Button == this) FReg->Button = nullptr;
}

void TCompButton::ForgetReg() {
  FReg = nullptr;
  SetVisible(false);
}

void TCompButton::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  if (GroupIndex() <= 0) {
    inherited::MouseDown(Button, Shift, X, Y);
    return;
  }
  // The group keeps the down button down unless it allows all up.
  SetDown(!Down());
  FWasDown = Down();
}

void TCompButton::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  inherited::MouseUp(Button, Shift, X, Y);
  FWasDown = Down();
}

void TCompButton::Click() {
  inherited::Click();
  if (AllowAllUp() && !Down() && OnPressUp) OnPressUp(this);
}

void TCompButton::CMButtonPressed(TMessage& Message) {
  if (Message.WParam != static_cast<WPARAM>(GroupIndex())) return;
  DispatchFrom(inherited::ClassMessageTable(), Message);
  if (!FWasDown && Down()) {
    if (OnPressDown) OnPressDown(this);
  } else if (FWasDown) {
    if (OnPressUp) OnPressUp(this);
  }
  FWasDown = Down();
}

void TCompButton::CMMouseEnter(TMessage& Message) {
  FMouseInside = true;
  DispatchFrom(inherited::ClassMessageTable(), Message);
}

void TCompButton::CMMouseLeave(TMessage& Message) {
  FMouseInside = false;
  DispatchFrom(inherited::ClassMessageTable(), Message);
}

void TCompButton::Paint() {
  TCanvas* canvas = Canvas();
  canvas->SetFont(Font());
  canvas->Brush()->SetColor(Color());
  TRect r = Rect(0, 0, Width(), Height());
  const bool pressed = State() == bsDown || State() == bsExclusive;
  if (pressed || FMouseInside) {
    RECT edge = r;
    DrawEdge(canvas->Handle(), &edge, pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
  }
  r = Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
  TPoint offset{1, 1};
  if (pressed) {
    offset = {2, 2};
    if (State() == bsExclusive) {
      canvas->Brush()->SetBitmap(Pattern());
      canvas->FillRect(r);
    }
  }
  TBitmap* glyph = FReg ? FReg->GetBitmap() : Glyph();
  if (glyph && !glyph->Empty()) {
    const TRect source = Rect(0, 0, glyph->Width(), glyph->Height());
    const TRect dest = Bounds(r.Left + offset.X, r.Top + offset.Y, glyph->Width(), glyph->Height());
    if (canvas->Brush()->Bitmap()) {
      // Under the pattern the see-through colour must show the pattern.
      auto seeThrough = std::make_unique<TBitmap>();
      seeThrough->Assign(glyph);
      seeThrough->SetTransparent(true);
      canvas->Draw(dest.Left, dest.Top, seeThrough.get());
    } else {
      canvas->BrushCopy(dest, glyph, source, glyph->TransparentColor());
    }
  }
  canvas->Brush()->SetBitmap(nullptr);
}
