/*
 * Splits a box of the given size at its integer middle into a next and a previous half. It also
 * finds the half a point falls in and paints both halves with the system's scroll-arrow frame
 * control. HalfRect and ArrowPairHalfAt share the same middle and the same side for "next", so the
 * half that is painted sunken is the half that is hit.
 */
#include "platform/controls/comctrls/ArrowPair.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/DrawFunctions.h"

namespace {
// The next half is the upper one of a vertical pair and the right one of a
// horizontal pair.
RECT HalfRect(TPoint size, bool horizontal, TArrowPairHalf half) {
  if (horizontal) {
    // With an odd width the extra pixel goes to the next half, e.g. width 15 gives middle 7:
    // previous spans 0..7, next spans 7..15.
    int middle = size.X / 2;
    return half == aphNext ? Rect(middle, 0, size.X, size.Y) : Rect(0, 0, middle, size.Y);
  }
  int middle = size.Y / 2;
  return half == aphNext ? Rect(0, 0, size.X, middle) : Rect(0, middle, size.X, size.Y);
}
}  // namespace

TArrowPairHalf ArrowPairHalfAt(TPoint size, bool horizontal, TPoint point) {
  // Bounds are half-open: for width 20, X = 20 is outside and gives aphNone.
  if (point.X < 0 || point.Y < 0 || point.X >= size.X || point.Y >= size.Y) return aphNone;
  if (horizontal) return point.X >= size.X / 2 ? aphNext : aphPrevious;
  return point.Y < size.Y / 2 ? aphNext : aphPrevious;
}

void PaintArrowPair(TCanvas* canvas, TPoint size, bool horizontal, TArrowPairHalf pressed, bool enabled) {
  for (TArrowPairHalf half : {aphNext, aphPrevious}) {
    RECT r = HalfRect(size, horizontal, half);
    UINT state = horizontal ? (half == aphNext ? DFCS_SCROLLRIGHT : DFCS_SCROLLLEFT)
                            : (half == aphNext ? DFCS_SCROLLUP : DFCS_SCROLLDOWN);
    // With pressed aphNone neither half is drawn sunken.
    if (half == pressed) state |= DFCS_PUSHED;
    if (!enabled) state |= DFCS_INACTIVE;
    DrawFrameControl(canvas->Handle(), &r, DFC_SCROLL, state);
  }
}
