#pragma once
// Two arrow buttons side by side or one above the other, as up-downs and
// spin buttons show them: the first (up or right) arrow means "next".

#include "platform/core/Types.h"

class TCanvas;

enum TArrowPairHalf { aphNone, aphNext, aphPrevious };

// The half of a pair of bounds size that a point falls in.
TArrowPairHalf ArrowPairHalfAt(TPoint size, bool horizontal, TPoint point);
// Paints the pair into the canvas's whole rectangle of size, the pressed
// half sunken, both greyed when disabled.
void PaintArrowPair(TCanvas* canvas, TPoint size, bool horizontal, TArrowPairHalf pressed, bool enabled);
