#pragma once
// The drawings of the component library's own glyphs, each named after the
// program resource that holds it (library/resources): the default glyph of
// non-visual components and the palette's selector and scroll buttons.

#include <vector>

#include "StandardGlyphs.h"

const std::vector<GlyphDrawing>& LibraryGlyphs();
