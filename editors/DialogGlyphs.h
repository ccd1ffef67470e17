#pragma once
// The glyphs of the editing dialogs' buttons, drawn in code on the olive
// that the platform's buttons take as transparent (the bottom-left pixel).

#include <cstdint>

class TBitmap;

// The up or down arrow of the order dialogs: two 16 x 16 images, normal and
// disabled.
void LoadArrowGlyph(TBitmap* Glyph, bool Up);
// The picture of one alignment code (1 to 10) on the alignment palette:
// three 20 x 20 images, normal, disabled and pressed.
void LoadAlignGlyph(TBitmap* Glyph, uint8_t Code);
