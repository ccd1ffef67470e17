/*
 * BeginTracking resets the shared DragState, and each Begin variant then installs its OnMove,
 * OnUp, OnEnd and OnCancel callbacks and captures the mouse. MouseMove and LButtonUp feed snapped
 * points to those callbacks. EndTracking releases the mouse and lets OnEnd erase the last outline.
 * CancelTracking does the same, then runs OnCancel(true). Moving and sizing either change bounds
 * on every step (Live) or draw outlines and apply once on release, inside one action that OnCancel
 * closes.
 */
#include <algorithm>

#include "designer/EditContainer.h"
#include "designer/ObjEdit.h"
#include "designer/OutlineCanvas.h"
#include "platform/graphics/Canvas.h"

// The drag frame shared by moving, sizing, the rubber band and placing.
// Outlines are drawn in XOR on the window's overlay, so a mouse step costs
// two outline drawings and no repaint of the form.

namespace {

// For mouse messages lParam holds coordinates in the client area of the message's own window.
TPoint MessagePoint(const MSG& Msg, HWND window) {
  POINT p{GET_X_LPARAM(Msg.lParam), GET_Y_LPARAM(Msg.lParam)};
  // With the capture every mouse message should already come to the drag
  // window; map the odd one that does not.
  if (Msg.hwnd && window && Msg.hwnd != window) MapWindowPoints(Msg.hwnd, window, &p, 1);
  return p;
}

// Normalises two corners in either order, e.g. (10,5) and (2,8) give Left 2, Top 5, Right 10,
// Bottom 8.
TRect Spanned(TPoint a, TPoint b) {
  return Rect(std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y));
}

TRect Moved(TRect r, int32_t dx, int32_t dy) {
  return Rect(r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy);
}

// The mouse cannot leave the drag window, and the window hears every move.
void ConfineAndCapture(HWND window) {
  // ClipCursor takes screen coordinates, so the client rectangle's corners are converted first.
  RECT area;
  GetClientRect(window, &area);
  POINT topLeft{area.Left, area.Top};
  POINT bottomRight{area.Right, area.Bottom};
  ClientToScreen(window, &topLeft);
  ClientToScreen(window, &bottomRight);
  RECT screen = Rect(topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y);
  ClipCursor(&screen);
  SetCapture(window);
}


}  // namespace

// ---- the drag frame ------------------------------------------------------------

void TObjectEditor::BeginTracking(HWND Window, TPoint Point, TDragKind Kind) {
  // Every field is reset, callbacks included, so nothing from the previous drag survives; callers
  // set their own fields only after this call.
  DragState.NotMoved = true;
  DragState.AlwaysCommit = false;
  DragState.Live = LiveDrag;
  DragState.Kind = Kind;
  DragState.Window = Window;
  DragState.Start = DragState.Current = DragState.Origin = Point;
  DragState.FixedX = DragState.FixedY = NotFixed;
  DragState.Snap = true;
  DragState.Guided = nullptr;
  DragState.Guides.clear();
  DragState.OnEnd = nullptr;
  DragState.OnUp = nullptr;
  DragState.OnMove = nullptr;
  DragState.OnCancel = nullptr;
}

// Snaps relative to Origin and truncates toward it: with Origin.X 3 and GridX 8, 20 gives 3+16 =
// 19, and -10 gives 3-8 = -5. A grid of 1 or less leaves the axis alone.
TPoint TObjectEditor::SnapPoint(TPoint P) const {
  if (!DragState.Snap) return P;
  const TPoint& o = DragState.Origin;
  if (GridX > 1) P.X = o.X + (P.X - o.X) / GridX * GridX;
  if (GridY > 1) P.Y = o.Y + (P.Y - o.Y) / GridY * GridY;
  return P;
}

void TObjectEditor::MouseMove(MSG& Msg) {
  if (InsertClass) SetCursor(ArrowCursor);
  if (DragState.Kind == dkNone) return;
  TPoint p = MessagePoint(Msg, DragState.Window);
  // Until the mouse first leaves the press point, moves are ignored, so a plain click stays
  // NotMoved.
  if (DragState.NotMoved && p == DragState.Start) return;
  DragState.NotMoved = false;
  p = SnapPoint(p);
  // OnMove is what advances Current; a point that snaps into the cell already reached calls
  // nothing.
  if (p != DragState.Current && DragState.OnMove) DragState.OnMove(p);
}

void TObjectEditor::LButtonUp(MSG& Msg) {
  if (DragState.Kind == dkNone) return;
  TPoint p = MessagePoint(Msg, DragState.Window);
  // A release at the press point is a click, not a drag, unless AlwaysCommit is set, as the rubber
  // band does.
  if (!DragState.AlwaysCommit && p == DragState.Start) {
    CancelTracking();
    if (Selection.size() == 1) Grab->SetVisible(true);
    return;
  }
  p = SnapPoint(p);
  // A release away from the last move point is followed first, so that the
  // outline drawn last is the one the end erases.
  if (p != DragState.Current && DragState.OnMove) DragState.OnMove(p);
  // Set even when OnMove did not store it. Sizing pins this point again because of that.
  DragState.Current = p;
  if (DragState.OnUp) DragState.OnUp();
  // Taken out and cleared before the call, so the action closes once; false tells it the drag was
  // released, not cancelled.
  if (auto onCancel = std::move(DragState.OnCancel)) {
    DragState.OnCancel = nullptr;
    onCancel(false);
  }
}

void TObjectEditor::EndTracking() {
  // The dkNone guard lets EndTracking be reached twice (OnUp, then CancelTracking) without OnEnd
  // drawing the XOR outline back.
  if (DragState.Kind == dkNone) return;
  ClipCursor(nullptr);
  ReleaseCapture();
  if (DragState.OnEnd) DragState.OnEnd(DragState.Current);
  SetGuides({});
  DragState.Kind = dkNone;
}

void TObjectEditor::CancelTracking() {
  // Read before EndTracking resets Kind.
  bool running = DragState.Kind != dkNone;
  EndTracking();
  if (auto onCancel = std::move(DragState.OnCancel)) {
    DragState.OnCancel = nullptr;
    onCancel(true);
  }
  // Whatever ended the drag, a single selected item gets its handles back.
  if (running && Selection.size() == 1) Grab->SetVisible(true);
}

// ---- moving ----------------------------------------------------------------------

void TObjectEditor::BeginMove(HWND Window, TControl* Control, TPoint Point) {
  // Only items sharing Control's parent stay selected, so one offset in one coordinate space moves
  // them all.
  KeepSameParent(Control);
  BeginTracking(Window, Point, dkMove);
  Grab->SetVisible(false);
  // The whole drag is one step, however many moves live dragging makes; the
  // drag's end, released or cancelled, closes it.
  BeginAction("Move", hsBounds);
  DragState.OnCancel = [this](bool) { EndAction(); };
  // With guides, the grabbed control and its starting bounds are kept for GuidedMovePoint, and
  // grid snapping is off.
  if (AlignmentGuides && Control->Parent()) {
    DragState.Guided = Control;
    DragState.StartBounds = Control->BoundsRect();
    DragState.Snap = false;
  }
  DragState.OnMove = [this](TPoint P) {
    P = GuidedMovePoint(P);
    if (DragState.Live) {
      // Live moves pass the step since Current, not the total, because bounds already carry the
      // earlier steps.
      MoveSelection(P.X - DragState.Current.X, P.Y - DragState.Current.Y);
    } else {
      // The first drawing erases the previous XOR outline and the second draws the new one.
      DrawOutlines(DragState.Current);
      DrawOutlines(P);
    }
    DragState.Current = P;
  };
  DragState.OnUp = [this] {
    // EndTracking runs first so that OnEnd erases the outline against the bounds it was drawn
    // from, before MoveSelection changes them.
    EndTracking();
    if (!DragState.Live)
      MoveSelection(DragState.Current.X - DragState.Origin.X,
                    DragState.Current.Y - DragState.Origin.Y);
    Grab->Reposition();
    if (Selection.size() == 1) Grab->SetVisible(true);
  };
  if (!DragState.Live) {
    DragState.OnEnd = [this](TPoint P) { DrawOutlines(P); };
    // The outline drawn now is what the first move erases.
    DrawOutlines(DragState.Current);
  }
  ConfineAndCapture(Window);
}

void TObjectEditor::MoveSelection(int32_t DX, int32_t DY) {
  // Returning before the action opens keeps a zero move from marking the form modified.
  if (DX == 0 && DY == 0) return;
  TDesignAction action(this, "Move", hsBounds);
  // Iterates a copy, so a change to Selection during SetBounds cannot break the loop.
  for (TControl* item : std::vector<TControl*>(Selection))
    item->SetBounds(item->Left() + DX, item->Top() + DY, item->Width(), item->Height());
  Modified();
}

void TObjectEditor::ResizeSelection(int32_t DW, int32_t DH) {
  if (DW == 0 && DH == 0) return;
  TDesignAction action(this, "Size", hsBounds);
  KeepSameParent(nullptr);
  for (TControl* item : std::vector<TControl*>(Selection))
    item->SetBounds(item->Left(), item->Top(), item->Width() + DW, item->Height() + DH);
  Modified();
}

// ---- rubber band -----------------------------------------------------------------

void TObjectEditor::BeginSelect(HWND Window, TPoint Point) {
  BeginTracking(Window, Point, dkSelect);
  DragState.Snap = false;
  DragState.AlwaysCommit = true;
  DragState.OnEnd = [this](TPoint P) { DrawBand(P); };
  DragState.OnMove = [this](TPoint P) {
    DrawBand(DragState.Current);
    DrawBand(P);
    DragState.Current = P;
  };
  DragState.OnUp = [this] {
    EndTracking();
    SelectInBand();
  };
  UnselectAll();
  Grab->SetVisible(false);
  ConfineAndCapture(Window);
}

void TObjectEditor::SelectInBand() {
  TRect band = Spanned(DragState.Origin, DragState.Current);
  // No control for the drag window means nothing is selected.
  TWinControl* owner = TWinControl::FindControl(DragState.Window);
  if (!owner) return;
  std::vector<TControl*> children;
  // Only children owned by Form count as design items.
  for (int32_t i = 0; i < owner->ControlCount(); ++i)
    if (owner->Controls(i)->Owner() == Form) children.push_back(owner->Controls(i));
  // Containers stand in the edited control's window only.
  if (DragState.Window == EditHandle)
    children.insert(children.end(), Containers.begin(), Containers.end());
  for (TControl* child : children) {
    TRect r = child->BoundsRect();
    // A strict overlap, so an edge that merely touches does not count: a band ending at Right 10
    // misses a control starting at Left 10.
    bool touches = std::max(r.Left, band.Left) < std::min(r.Right, band.Right) &&
                   std::max(r.Top, band.Top) < std::min(r.Bottom, band.Bottom);
    if (!touches) continue;
    // Touched items toggle.
    if (IsSelected(child))
      RemoveFromSelection(child);
    else
      AddToSelection(child, false);
  }
  NotifySelection();
}

// ---- sizing ----------------------------------------------------------------------

void TObjectEditor::BeginSize(HWND Window, TPoint Anchor, TPoint Corner, TPoint MousePoint,
                              int32_t FixedX, int32_t FixedY) {
  // Origin becomes the anchor, the corner that stays put. Start is then replaced by the press
  // point for the click test, and Current starts at the dragged corner.
  BeginTracking(Window, Anchor, dkSize);
  Grab->SetVisible(false);
  BeginAction("Size", hsBounds);
  DragState.OnCancel = [this](bool) { EndAction(); };
  // Sized in its parent's window, a control lines up with its siblings.
  TControl* sized = Grab->Control;
  if (AlignmentGuides && sized && sized->Parent() && sized->Parent()->Handle() == Window) {
    DragState.Guided = sized;
    DragState.Snap = false;
  }
  DragState.Start = MousePoint;
  DragState.Current = Corner;
  DragState.FixedX = FixedX;
  DragState.FixedY = FixedY;
  // An axis with a fixed value keeps it whatever the mouse does, so an edge handle changes one
  // dimension only.
  auto pinned = [this](TPoint P) {
    if (DragState.FixedX != NotFixed) P.X = DragState.FixedX;
    if (DragState.FixedY != NotFixed) P.Y = DragState.FixedY;
    return P;
  };
  DragState.OnMove = [this, pinned](TPoint P) {
    TPoint v = GuidedSizePoint(pinned(P));
    // An unchanged corner neither redraws nor reapplies.
    if (v == DragState.Current) return;
    if (DragState.Live) {
      DragState.Current = v;
      ApplySize();
    } else {
      DrawBand(DragState.Current);
      DrawBand(v);
      DragState.Current = v;
    }
  };
  DragState.OnUp = [this, pinned] {
    // LButtonUp stored the raw release point in Current, so the fixed axes are pinned again here.
    DragState.Current = pinned(DragState.Current);
    EndTracking();
    if (!DragState.Live) ApplySize();
    Grab->SetVisible(true);
  };
  if (!DragState.Live) {
    DragState.OnEnd = [this](TPoint P) { DrawBand(P); };
    DrawBand(DragState.Current);
  }
  ConfineAndCapture(Window);
}

void TObjectEditor::ApplySize() {
  TControl* control = Grab->Control;
  if (!control || !control->Parent()) return;
  // The rectangle spans anchor and corner in either order. Origin (50,50) and Current (20,70) give
  // (20,50,50,70), so dragging past the anchor flips the control instead of giving it a negative
  // size.
  TRect r = Spanned(DragState.Origin, DragState.Current);
  HWND parentWindow = control->Parent()->Handle();
  // Points are in the drag window. For a parent other than the edited window, they are mapped into
  // the parent's client space that SetBounds uses.
  if (parentWindow != EditHandle) {
    POINT corners[2] = {{r.Left, r.Top}, {r.Right, r.Bottom}};
    MapWindowPoints(DragState.Window, parentWindow, corners, 2);
    r = Rect(corners[0].X, corners[0].Y, corners[1].X, corners[1].Y);
  }
  // Unchanged bounds return before Modified.
  if (r == control->BoundsRect()) return;
  control->SetBounds(r.Left, r.Top, r.Width(), r.Height());
  Modified();
}

// ---- outlines --------------------------------------------------------------------

void TObjectEditor::DrawOutlines(TPoint P) {
  int32_t dx = P.X - DragState.Origin.X;
  int32_t dy = P.Y - DragState.Origin.Y;
  TOutlineCanvas canvas(DragState.Window, FrameColor);
  // Each outline is the item's current bounds shifted by the total offset from Origin, so drawing
  // the same point twice cancels it.
  for (TControl* item : Selection) canvas.Outline(Moved(item->BoundsRect(), dx, dy));
}

void TObjectEditor::DrawBand(TPoint P) {
  TRect band = Spanned(DragState.Origin, P);
  // A band with no width or height is never drawn, for the erase as well as the draw, so the XOR
  // pairs stay matched.
  if (band.Width() == 0 || band.Height() == 0) return;
  TOutlineCanvas canvas(DragState.Window, FrameColor);
  canvas.Outline(band);
}
