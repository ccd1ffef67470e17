// TControl's rules for its size and place: OnCanResize and the constraints
// bound every new size; anchors move and stretch the control when its parent
// changes size; margins space it when its parent aligns it. And the reading
// order it takes from its parent.

#include <QWidget>
#include <algorithm>

#include "platform/controls/Control.h"
#include "platform/controls/Margins.h"
#include "platform/controls/SizeConstraints.h"
#include "platform/controls/WinControl.h"
#include "platform/windows/MulDiv.h"
#include "platform/windows/QtWindows.h"

bool TControl::CheckNewSize(int32_t& width, int32_t& height) {
  int32_t w = width;
  int32_t h = height;
  if (!CanResize(w, h)) return false;
  int32_t minWidth = FConstraints->MinWidth();
  int32_t minHeight = FConstraints->MinHeight();
  int32_t maxWidth = FConstraints->MaxWidth();
  int32_t maxHeight = FConstraints->MaxHeight();
  ConstrainedResize(minWidth, minHeight, maxWidth, maxHeight);
  if (minWidth > 0 && w < minWidth)
    w = minWidth;
  else if (maxWidth > 0 && w > maxWidth)
    w = maxWidth;
  if (minHeight > 0 && h < minHeight)
    h = minHeight;
  else if (maxHeight > 0 && h > maxHeight)
    h = maxHeight;
  width = w;
  height = h;
  return true;
}

bool TControl::CanResize(int32_t& newWidth, int32_t& newHeight) {
  bool resize = true;
  if (OnCanResize) OnCanResize(this, newWidth, newHeight, resize);
  return resize;
}

void TControl::ConstrainedResize(int32_t& minWidth, int32_t& minHeight, int32_t& maxWidth, int32_t& maxHeight) {
  if (OnConstrainedResize) OnConstrainedResize(this, minWidth, minHeight, maxWidth, maxHeight);
}

void TControl::ConstraintsChanged() {
  // A form file's sizes stay as read; the bounds apply from the next change.
  if (ComponentState().Contains(csLoading)) return;
  SetBounds(FLeft, FTop, FWidth, FHeight);
}

void TControl::SetConstraints(TSizeConstraints* value) { FConstraints->Assign(value); }

void TControl::SetMargins(TMargins* value) { FMargins->Assign(value); }

void TControl::SetAlignWithMargins(bool value) {
  if (FAlignWithMargins == value) return;
  FAlignWithMargins = value;
  RequestAlign();
}

void TControl::SetAnchors(TAnchors value) {
  if (FAnchors == value) return;
  FAnchors = value;
  UpdateAnchorRules();
}

void TControl::UpdateAnchorRules() { SetAnchorBase(BoundsRect()); }

void TControl::SetAnchorBase(const TRect& bounds) {
  FAnchorBounds = bounds;
  if (FParent) FAnchorParentSize = {FParent->ClientWidth(), FParent->ClientHeight()};
}

namespace {

// One direction of anchoring: where the control's near edge goes and how
// long it is, for the parent's new length.
void AnchorSpan(bool nearEdge, bool farEdge, int32_t oldParent, int32_t newParent, int32_t& position,
                int32_t& length) {
  int32_t grown = newParent - oldParent;
  if (nearEdge && farEdge)
    length = std::max(0, length + grown);
  else if (farEdge)
    position += grown;
  else if (!nearEdge && oldParent > 0)
    position = MulDiv(position + length / 2, newParent, oldParent) - length / 2;
}

}  // namespace

void TControl::Anchor(int32_t parentWidth, int32_t parentHeight) {
  if (FAlign != alNone || FAnchors == TAnchors{akLeft, akTop}) return;
  int32_t left = FAnchorBounds.Left;
  int32_t top = FAnchorBounds.Top;
  int32_t width = FAnchorBounds.Width();
  int32_t height = FAnchorBounds.Height();
  AnchorSpan(FAnchors.Contains(akLeft), FAnchors.Contains(akRight), FAnchorParentSize.X, parentWidth, left, width);
  AnchorSpan(FAnchors.Contains(akTop), FAnchors.Contains(akBottom), FAnchorParentSize.Y, parentHeight, top, height);
  FAnchoring = true;
  struct TDone {
    bool& Flag;
    ~TDone() { Flag = false; }
  } done{FAnchoring};
  SetBounds(left, top, width, height);
}

void TControl::SetBiDiMode(TBiDiMode value) {
  FParentBiDiMode = false;
  if (FBiDiMode == value) return;
  FBiDiMode = value;
  BiDiModeChanged();
}

void TControl::SetParentBiDiMode(bool value) {
  if (FParentBiDiMode == value) return;
  FParentBiDiMode = value;
  if (value) Perform(CM_PARENTBIDIMODECHANGED, 0, 0);
}

void TControl::BiDiModeChanged() {
  Perform(CM_BIDIMODECHANGED, 0, 0);
  Invalidate();
  if (auto* self = dynamic_cast<TWinControl*>(this)) {
    self->ApplyBiDiMode();
    self->NotifyControls(CM_PARENTBIDIMODECHANGED);
  }
}

void TWinControl::ApplyBiDiMode() {
  if (!FHandle) return;
  // Native widgets (edits, lists, check boxes) lay out and align their text
  // from the right themselves.
  if (QWidget* widget = WindowWidget(FHandle))
    widget->setLayoutDirection(UseRightToLeftReading() ? Qt::RightToLeft : Qt::LeftToRight);
}

void TControl::CMParentBiDiModeChanged(TMessage&) {
  if (!FParentBiDiMode || !FParent || FBiDiMode == FParent->BiDiMode()) return;
  FBiDiMode = FParent->BiDiMode();
  BiDiModeChanged();
}

void TControl::CMMouseEnter(TMessage& message) {
  if (OnMouseEnter) OnMouseEnter(this);
  DefaultHandler(message);
}
