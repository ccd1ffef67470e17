/*
 * A splitter drag runs through MouseDown, MouseMove and MouseUp. MouseDown finds the neighbour
 * with FindControl, asks for a free notification on it, computes FMaxSize and starts the inverted
 * line on a DC of the parent's window. Each move recomputes size and line offset in CalcSplitSize,
 * consults OnCanResize, and then redraws the line or resizes at once. MouseUp erases the line,
 * applies the size and calls StopSizing. A non-null FControl marks a drag in progress.
 */
#include "platform/controls/extctrls/Splitter.h"

#include "platform/windows/Painting.h"

TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(0, 0, 3, 100);
  SetAlign(alLeft);
  SetCursor(crHSplit);
}

TSplitter::~TSplitter() { StopSizing(); }

void TSplitter::SetBeveled(bool value) {
  if (FBeveled == value) return;
  FBeveled = value;
  Invalidate();
}

void TSplitter::Paint() {
  TCanvas* canvas = Canvas();
  TRect r = ClientRect();
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(r);
  if (FBeveled) {
    if (Vertical())
      InflateRect(r, -1, 2);
    else
      InflateRect(r, 2, -1);
    OffsetRect(r, 1, 1);
    canvas->Brush()->SetColor(clBtnHighlight);
    canvas->FrameRect(r);
    OffsetRect(r, -2, -2);
    canvas->Brush()->SetColor(clBtnShadow);
    canvas->FrameRect(r);
  }
  if (OnPaint) OnPaint(this);
}

TControl* TSplitter::FindControl() const {
  if (!Parent()) return nullptr;
  // The probe point lies one pixel outside the splitter on its aligned side: left of it for
  // alLeft, just past its right edge for alRight.
  TPoint p = Point(Left(), Top());
  switch (Align()) {
    case alLeft: --p.X; break;
    case alRight: p.X += Width(); break;
    case alTop: --p.Y; break;
    case alBottom: p.Y += Height(); break;
    default: return nullptr;
  }
  for (int32_t i = 0; i < Parent()->ControlCount(); ++i) {
    TControl* control = Parent()->Controls(i);
    if (control == this || !control->Visible() || !control->Enabled()) continue;
    TRect r = control->BoundsRect();
    // A neighbour shrunk to nothing can still be pulled out again.
    if (r.Width() == 0) {
      if (Align() == alLeft || Align() == alTop) --r.Left; else ++r.Right;
    }
    if (r.Height() == 0) {
      if (Align() == alLeft || Align() == alTop) --r.Top; else ++r.Bottom;
    }
    if (PtInRect(r, p)) return control;
  }
  return nullptr;
}

void TSplitter::CalcSplitSize(int32_t x, int32_t y, int32_t& newSize, int32_t& split) const {
  // split is the mouse's offset along the drag axis from where the button went down.
  split = Vertical() ? x - FDownPos.X : y - FDownPos.Y;
  int32_t size = 0;
  switch (Align()) {
    case alLeft: size = FControl->Width() + split; break;
    case alRight: size = FControl->Width() - split; break;
    case alTop: size = FControl->Height() + split; break;
    case alBottom: size = FControl->Height() - split; break;
    default: break;
  }
  newSize = size;
  if (size < FMinSize)
    newSize = FMinSize;
  else if (size > FMaxSize)
    newSize = FMaxSize;
  if (size != newSize) {
    // Move the line back to where the clamped size puts the edge.
    split += (Align() == alRight || Align() == alBottom) ? size - newSize : newSize - size;
  }
}

void TSplitter::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  inherited::MouseDown(button, shift, x, y);
  if (button != mbLeft || Designing()) return;
  FControl = FindControl();
  if (!FControl) return;
  // This lets Notification hear if the neighbour is freed during the drag.
  FControl->FreeNotification(this);
  FDownPos = Point(x, y);
  bool vertical = Vertical();
  // The limit starts at the parent's extent less MinSize and loses every visible control aligned
  // on the same axis, the splitter and the neighbour included. It then gets the neighbour back:
  // 500 wide, MinSize 30, neighbour 100 and splitter 3 give 500 - 30 - 103 + 100 = 467, leaving 30
  // for the rest.
  FMaxSize = (vertical ? Parent()->ClientWidth() : Parent()->ClientHeight()) - FMinSize;
  for (int32_t i = 0; i < Parent()->ControlCount(); ++i) {
    TControl* control = Parent()->Controls(i);
    if (!control->Visible()) continue;
    if (vertical && (control->Align() == alLeft || control->Align() == alRight))
      FMaxSize -= control->Width();
    else if (!vertical && (control->Align() == alTop || control->Align() == alBottom))
      FMaxSize -= control->Height();
  }
  FMaxSize += vertical ? FControl->Width() : FControl->Height();
  FOldSize = vertical ? FControl->Width() : FControl->Height();
  CalcSplitSize(x, y, FNewSize, FSplit);
  if (ShowsLine()) {
    FLineDC = GetDC(Parent()->Handle());
    FLineCanvas = new TCanvas;
    FLineCanvas->SetHandle(FLineDC);
    // With pmNot, drawing the same rectangle twice restores the pixels, so DrawLine both shows and
    // erases the line.
    FLineCanvas->Pen()->SetMode(pmNot);
    DrawLine();
  }
}

void TSplitter::MouseMove(TShiftState shift, int32_t x, int32_t y) {
  inherited::MouseMove(shift, x, y);
  if (!FControl) return;
  int32_t newSize, split;
  CalcSplitSize(x, y, newSize, split);
  bool accept = true;
  // The handler may change newSize or veto the move. A veto leaves both the line and the size
  // where they were.
  if (OnCanResize) OnCanResize(this, newSize, accept);
  if (!accept) return;
  // The old line is erased before FSplit changes, and then drawn again at the new place.
  if (ShowsLine()) DrawLine();
  FNewSize = newSize;
  FSplit = split;
  if (FResizeStyle == rsUpdate) UpdateControlSize();
  if (ShowsLine()) DrawLine();
}

void TSplitter::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  inherited::MouseUp(button, shift, x, y);
  if (!FControl) return;
  if (FLineVisible) DrawLine();
  UpdateControlSize();
  StopSizing();
}

void TSplitter::DrawLine() {
  if (!FLineCanvas) return;
  FLineVisible = !FLineVisible;
  TPoint p = Point(Left(), Top());
  if (Vertical())
    p.X += FSplit;
  else
    p.Y += FSplit;
  FLineCanvas->Rectangle(p.X, p.Y, p.X + Width(), p.Y + Height());
}

void TSplitter::UpdateControlSize() {
  int32_t current = Vertical() ? FControl->Width() : FControl->Height();
  if (FNewSize != current) {
    switch (Align()) {
      case alLeft: FControl->SetWidth(FNewSize); break;
      case alTop: FControl->SetHeight(FNewSize); break;
      case alRight:
        // For right and bottom alignment the far edge stays put and the near edge moves. Alignment
        // is held off until position and size are both set.
        Parent()->DisableAlign();
        FControl->SetBounds(FControl->Left() + FControl->Width() - FNewSize, FControl->Top(),
                            FNewSize, FControl->Height());
        Parent()->EnableAlign();
        break;
      case alBottom:
        Parent()->DisableAlign();
        FControl->SetBounds(FControl->Left(), FControl->Top() + FControl->Height() - FNewSize,
                            FControl->Width(), FNewSize);
        Parent()->EnableAlign();
        break;
      default: break;
    }
    Update();
  }
  // OnMoved fires only when the size differs from the last one reported, so repeated rsUpdate
  // moves at the same size stay quiet.
  if (FNewSize != FOldSize) {
    FOldSize = FNewSize;
    if (OnMoved) OnMoved(this);
  }
}

void TSplitter::StopSizing() {
  // Each step checks for null, so this also runs when no drag is in progress, as from the
  // destructor.
  if (FControl) FControl->RemoveFreeNotification(this);
  FControl = nullptr;
  delete FLineCanvas;
  FLineCanvas = nullptr;
  if (FLineDC) ReleaseDC(WindowFromDC(FLineDC), FLineDC);
  FLineDC = nullptr;
  FLineVisible = false;
}

void TSplitter::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove && component == FControl) {
    if (FLineVisible) DrawLine();
    // FControl is cleared first, so StopSizing does not remove a notification from the component
    // being removed.
    FControl = nullptr;
    StopSizing();
  }
}

void TSplitter::Publish(TPublisher<TSplitter>& p) {
  p.Property("Align", &TControl::Align, &TControl::SetAlign).Default(alLeft);
  p.Property("Beveled", &TSplitter::Beveled, &TSplitter::SetBeveled).Default(false);
  PublishColor(p);
  PublishConstraints(p);
  p.Property("Cursor", &TControl::Cursor, &TControl::SetCursor).Type(TypeInfoTCursor()).Default(crHSplit);
  p.Property("MinSize", &TSplitter::MinSize, &TSplitter::SetMinSize).Default(30);
  PublishParentColor(p);
  p.Property("ResizeStyle", &TSplitter::ResizeStyle, &TSplitter::SetResizeStyle).Default(rsPattern);
  PublishVisible(p);
  p.Property("Width", &TControl::Width, &TControl::SetWidth).Default(3);
  p.Event("OnCanResize", &TSplitter::OnCanResize);
  p.Event("OnMoved", &TSplitter::OnMoved);
  p.Event("OnPaint", &TSplitter::OnPaint);
}
