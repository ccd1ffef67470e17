#include <cstdlib>
#include <initializer_list>

#include "designer/ObjEdit.h"
#include "designer/OutlineCanvas.h"

// Alignment guides: while a control is moved or sized, an edge or centre
// that comes within GuideReach of a sibling's edge or centre snaps to it, and
// a line on the overlay shows the two lined up. The lines are XOR drawings,
// so the form is never repainted for them.

namespace {

// The nearest match along one axis.
struct TGuideSnap {
  int32_t Shift = 0;
  int32_t Distance = GuideReach + 1;
  int32_t At = 0;  // the sibling's coordinate matched
  const TControl* Other = nullptr;
};

void Consider(TGuideSnap& Best, std::initializer_list<int32_t> Mine,
              std::initializer_list<int32_t> Theirs, const TControl* Other) {
  for (int32_t mine : Mine)
    for (int32_t theirs : Theirs)
      if (std::abs(theirs - mine) < Best.Distance)
        Best = {theirs - mine, std::abs(theirs - mine), theirs, Other};
}

int32_t Middle(int32_t A, int32_t B) { return (A + B) / 2; }

// Where the guide of a vertical match runs: across both controls.
std::pair<TPoint, TPoint> VerticalGuide(const TGuideSnap& Snap, const TRect& Mine) {
  const TRect theirs = Snap.Other->BoundsRect();
  return {{Snap.At, std::min(Mine.Top, theirs.Top)}, {Snap.At, std::max(Mine.Bottom, theirs.Bottom)}};
}

std::pair<TPoint, TPoint> HorizontalGuide(const TGuideSnap& Snap, const TRect& Mine) {
  const TRect theirs = Snap.Other->BoundsRect();
  return {{std::min(Mine.Left, theirs.Left), Snap.At}, {std::max(Mine.Right, theirs.Right), Snap.At}};
}

// The sibling controls a guided control lines up with: the form's own
// controls in the same parent, selected ones left out (they move along).
template <class F>
void ForEachGuideSibling(const TObjectEditor& Designer, TControl* Guided, F&& Visit) {
  TWinControl* parent = Guided->Parent();
  for (int32_t i = 0; i < parent->ControlCount(); ++i) {
    TControl* sibling = parent->Controls(i);
    if (sibling == Guided || sibling->Owner() != Designer.Form || !sibling->Visible()) continue;
    if (Designer.IsSelected(sibling)) continue;
    Visit(sibling);
  }
}

}  // namespace

TPoint TObjectEditor::GuidedMovePoint(TPoint P) {
  TControl* guided = DragState.Guided;
  if (!guided || DragState.Kind != dkMove) return P;
  const TRect& start = DragState.StartBounds;
  const int32_t dx = P.X - DragState.Origin.X;
  const int32_t dy = P.Y - DragState.Origin.Y;
  TRect r{start.Left + dx, start.Top + dy, start.Right + dx, start.Bottom + dy};
  TGuideSnap x;
  TGuideSnap y;
  ForEachGuideSibling(*this, guided, [&](TControl* sibling) {
    const TRect s = sibling->BoundsRect();
    Consider(x, {r.Left, Middle(r.Left, r.Right), r.Right}, {s.Left, Middle(s.Left, s.Right), s.Right}, sibling);
    Consider(y, {r.Top, Middle(r.Top, r.Bottom), r.Bottom}, {s.Top, Middle(s.Top, s.Bottom), s.Bottom}, sibling);
  });
  P.X += x.Shift;
  P.Y += y.Shift;
  r = {r.Left + x.Shift, r.Top + y.Shift, r.Right + x.Shift, r.Bottom + y.Shift};
  std::vector<std::pair<TPoint, TPoint>> lines;
  if (x.Other) lines.push_back(VerticalGuide(x, r));
  if (y.Other) lines.push_back(HorizontalGuide(y, r));
  SetGuides(std::move(lines));
  return P;
}

TPoint TObjectEditor::GuidedSizePoint(TPoint P) {
  TControl* guided = DragState.Guided;
  if (!guided || DragState.Kind != dkSize) return P;
  TGuideSnap x;
  TGuideSnap y;
  ForEachGuideSibling(*this, guided, [&](TControl* sibling) {
    const TRect s = sibling->BoundsRect();
    if (DragState.FixedX == NotFixed) Consider(x, {P.X}, {s.Left, s.Right}, sibling);
    if (DragState.FixedY == NotFixed) Consider(y, {P.Y}, {s.Top, s.Bottom}, sibling);
  });
  P.X += x.Shift;
  P.Y += y.Shift;
  const TRect r{std::min(DragState.Origin.X, P.X), std::min(DragState.Origin.Y, P.Y),
                std::max(DragState.Origin.X, P.X), std::max(DragState.Origin.Y, P.Y)};
  std::vector<std::pair<TPoint, TPoint>> lines;
  if (x.Other) lines.push_back(VerticalGuide(x, r));
  if (y.Other) lines.push_back(HorizontalGuide(y, r));
  SetGuides(std::move(lines));
  return P;
}

void TObjectEditor::SetGuides(std::vector<std::pair<TPoint, TPoint>> Lines) {
  if (Lines == DragState.Guides) return;
  DrawGuides();
  DragState.Guides = std::move(Lines);
  DrawGuides();
}

void TObjectEditor::DrawGuides() {
  if (DragState.Guides.empty() || !DragState.Window) return;
  TOutlineCanvas canvas(DragState.Window, FrameColor);
  for (const auto& [from, to] : DragState.Guides) canvas.Line(from, to);
}
