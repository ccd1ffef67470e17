#include "LibraryGlyphs.h"

using namespace GlyphColors;

namespace {

void DrawDefault(GlyphCanvas& c) {
  // A component with nothing of its own to show: a plain box with a navy
  // title stripe and three grey lines, the same size as the standard glyphs.
  c.Box(3, 3, 20, 20, Black, White);
  c.Fill(4, 4, 19, 7, Navy);
  for (int y = 10; y <= 16; y += 3) c.Fill(6, y, 17, y, Shadow);
}

void DrawSelector(GlyphCanvas& c) {
  // The mouse pointer: placing nothing, only selecting.
  c.Sprite(8, 3, {"k.........",
                  "kk........",
                  "kwk.......",
                  "kwwk......",
                  "kwwwk.....",
                  "kwwwwk....",
                  "kwwwwwk...",
                  "kwwwwwwk..",
                  "kwwwwwwwk.",
                  "kwwwwwkkkk",
                  "kwwkwwk...",
                  "kwk.kwwk..",
                  "kk..kwwk..",
                  "k....kwwk.",
                  ".....kwwk.",
                  "......kk.."});
}

// A triangle pointing left or right in a 12 x 24 half, centred on row 11.
void Arrow(GlyphCanvas& c, int left, bool pointsLeft, QRgb colour) {
  for (int i = 0; i < 4; ++i) {
    const int x = pointsLeft ? left + 4 + i : left + 7 - i;
    c.Fill(x, 11 - i, x, 12 + i, colour);
  }
}

// Each scroll glyph holds two 12 x 24 images: enabled, then disabled
// (grey with a white shadow, as disabled buttons look).
void DrawScroller(GlyphCanvas& c, bool pointsLeft) {
  Arrow(c, 0, pointsLeft, Black);
  Arrow(c, 13, pointsLeft, White);
  Arrow(c, 12, pointsLeft, Shadow);
}

void DrawLeftScroller(GlyphCanvas& c) { DrawScroller(c, true); }
void DrawRightScroller(GlyphCanvas& c) { DrawScroller(c, false); }

}  // namespace

const std::vector<GlyphDrawing>& LibraryGlyphs() {
  static const std::vector<GlyphDrawing> drawings{
      {"DEFAULT", DrawDefault},
      {"TSELECTOR", DrawSelector},
      {"TLEFTSCROLLER", DrawLeftScroller},
      {"TRIGHTSCROLLER", DrawRightScroller},
  };
  return drawings;
}
