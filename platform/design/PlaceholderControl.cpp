#include "platform/design/PlaceholderControl.h"

#include <algorithm>

#include "platform/classes/Reader.h"
#include "platform/classes/StreamRecord.h"
#include "platform/controls/ControlPublishing.h"
#include "platform/graphics/Canvas.h"

TPlaceholderControl::TPlaceholderControl(TComponent* owner) : TCustomControl(owner) {
  FControlStyle.Include(csAcceptsControls);
  // A starting size of 120 by 40, replaced by any bounds the stream sets.
  SetBounds(0, 0, 120, 40);
}

std::string TPlaceholderControl::StandsFor() const { return StreamedClassName(*this); }

std::string TPlaceholderControl::Label() const { return StandsFor() + ": " + Name(); }

namespace {
// Space between the label's text and the edge of its band.
constexpr int32_t LabelPadding = 3;
}  // namespace

TRect TPlaceholderControl::LabelRect() {
  TCanvas* canvas = Canvas();
  canvas->SetFont(Font());
  const TSize text = canvas->TextExtent(Label());
  // Inside the dashed border, cut to the face when the face is narrower.
  const int32_t width = std::max(0, std::min(text.cx + 2 * LabelPadding, Width() - 2));
  const int32_t height = std::max(0, std::min(text.cy + 2 * LabelPadding, Height() - 2));
  if (width == 0 || height == 0) return {};
  const int32_t right = Width() - 1 - width, bottom = Height() - 1 - height;
  // The corners are tried in the order top-left, bottom-left, top-right, bottom-right.
  for (const TRect candidate : {Bounds(1, 1, width, height), Bounds(1, bottom, width, height),
                                Bounds(right, 1, width, height), Bounds(right, bottom, width, height)}) {
    bool covered = false;
    for (int32_t i = 0; i < ControlCount() && !covered; ++i) {
      TControl* control = Controls(i);
      TRect common;
      // A hidden control still counts while designing.
      covered = (control->Visible() || control->ComponentState().Contains(csDesigning)) &&
                IntersectRect(common, candidate, control->BoundsRect());
    }
    if (!covered) return candidate;
  }
  return {};
}

void TPlaceholderControl::ReadState(TReader* reader) {
  TComponent* owner = GetChildOwner() ? GetChildOwner() : reader->Root();
  const int32_t first = owner->ComponentCount();
  TCustomControl::ReadState(reader);
  FAdopted.AdoptArrivals(owner, first);
}

void TPlaceholderControl::GetChildren(const TGetChildProc& proc, TComponent* root) {
  // When inline (a frame), its children are listed with itself as root, followed by the components
  // it owns that have no parent.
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
  // The pen goes back to solid so that later drawing on this canvas is not dashed.
  canvas->Pen()->SetStyle(psSolid);
  const TRect band = LabelRect();
  if (IsRectEmpty(band)) return;
  canvas->Font()->SetColor(clWindowText);
  canvas->TextRect(band, band.Left + LabelPadding, band.Top + LabelPadding, Label());
}

void TPlaceholderControl::AlignControls(TControl* control, TRect& rect) {
  TCustomControl::AlignControls(control, rect);
  Invalidate();
}

void TPlaceholderControl::Publish(TPublisher<TPlaceholderControl>& p) { PublishAlign(p); }
