#pragma once
// The alignment and size codes that the design popup menu, the alignment and
// size dialogs and the alignment palette hand to the designer's
// AlignSelection and SizeSelection. Each is one byte; 0 changes nothing.

#include <cstdint>

// Horizontal alignments (1 to 5) come before vertical ones (6 to 10).
enum TAlignCode : uint8_t {
  acNone = 0,
  acLeftSides = 1,
  acHorzCenters = 2,
  acRightSides = 3,
  acHorzSpaceEqually = 4,
  acHorzCenterInWindow = 5,
  acTops = 6,
  acVertCenters = 7,
  acBottoms = 8,
  acVertSpaceEqually = 9,
  acVertCenterInWindow = 10,
};

// The same for width and for height.
enum TSizeCode : uint8_t {
  scNoChange = 0,
  scSameAsFirst = 1,
  scShrinkToSmallest = 2,
  scGrowToLargest = 3,
  scAbsolute = 4,
};
