#include "platform/design/PlaceholderControl.h"

#include "platform/classes/Reader.h"
#include "platform/classes/StreamRecord.h"
#include "platform/controls/ControlPublishing.h"
#include "platform/graphics/Canvas.h"

TPlaceholderControl::TPlaceholderControl(TComponent* owner) : TCustomControl(owner) {
  FControlStyle.Include(csAcceptsControls);
  SetBounds(0, 0, 120, 40);
}

std::string TPlaceholderControl::StandsFor() const { return StreamedClassName(*this); }

std::string TPlaceholderControl::Label() const { return StandsFor() + ": " + Name(); }

void TPlaceholderControl::ReadState(TReader* reader) {
  TComponent* owner = GetChildOwner() ? GetChildOwner() : reader->Root();
  const int32_t first = owner->ComponentCount();
  TCustomControl::ReadState(reader);
  FAdopted.AdoptArrivals(owner, first);
}

void TPlaceholderControl::GetChildren(const TGetChildProc& proc, TComponent* root) {
  if (!ComponentState().Contains(csInline)) {
    TCustomControl::GetChildren(proc, root);
  } else {
    TCustomControl::GetChildren(proc, this);
    for (int32_t i = 0; i < ComponentCount(); ++i)
      if (!Components(i)->HasParent()) proc(Components(i));
  }
  FAdopted.GetChildren(proc);
}

void TPlaceholderControl::BeforeDestruction() {
  FAdopted.FreeAll();
  TCustomControl::BeforeDestruction();
}

void TPlaceholderControl::Notification(TComponent* component, TOperation operation) {
  TCustomControl::Notification(component, operation);
  if (operation == opRemove) FAdopted.Removed(component);
}

void TPlaceholderControl::Paint() {
  // A dashed frame on a plain face: plainly a stand-in, not the control itself.
  TCanvas* canvas = Canvas();
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(clBtnFace);
  canvas->Pen()->SetColor(clBtnShadow);
  canvas->Pen()->SetStyle(psDash);
  canvas->Rectangle(0, 0, Width(), Height());
  canvas->Pen()->SetStyle(psSolid);
  canvas->Brush()->SetStyle(bsClear);
  canvas->SetFont(Font());
  canvas->Font()->SetColor(clWindowText);
  canvas->TextOut(6, 4, Label());
}

void TPlaceholderControl::Publish(TPublisher<TPlaceholderControl>& p) { PublishAlign(p); }
