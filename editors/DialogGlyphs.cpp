/*
 * Draws the dialog buttons' glyphs with QPainter and gives each finished image to a TBitmap. Strip
 * lays the glyph out once per look, each in its own square cell on an olive background. It passes
 * every cell's line and fill colours to a drawing callback. The grey look is first drawn in white
 * one pixel lower and further right, then drawn again in grey over it. DrawAlignment chooses the
 * figure for an alignment code, and the two Load functions decide the size of each cell and its
 * colours.
 */
#include "editors/DialogGlyphs.h"

#include <QImage>
#include <QPainter>
#include <functional>

#include "designer/AlignmentCodes.h"
#include "platform/graphics/Bitmap.h"

namespace {

// The background colour, which the platform's buttons take as transparent.
const QColor Olive(128, 128, 0);
const QColor Grey(128, 128, 128);
const QColor White(255, 255, 255);

using TDrawing = std::function<void(QPainter& p, QColor line, QColor fill)>;

// Side by side: the drawing in its colours, then each extra image's colours.
// The disabled look is the drawing in grey with a white shadow, as embossed.
QImage Strip(int Size, const TDrawing& Draw,
            std::initializer_list<std::pair<QColor, QColor>> Looks) {
  // Example: a Size of 20 with three looks gives a 60 × 20 strip.
  QImage strip(Size * static_cast<int>(Looks.size()), Size, QImage::Format_RGB32);
  strip.fill(Olive);
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing, false);
  int left = 0;
  for (const auto& [line, fill] : Looks) {
    p.save();
    p.setClipRect(left, 0, Size, Size - 1);  // the bottom row keeps the transparent colour
    p.translate(left, 0);
    // Any look whose line colour equals Grey gets the white shadow, whatever its fill colour is.
    if (line == Grey) {
      p.translate(1, 1);
      Draw(p, White, White);
      p.translate(-1, -1);
    }
    Draw(p, line, fill);
    p.restore();
    left += Size;
  }
  return strip;
}

// With a one-pixel pen, Qt strokes a rectangle one pixel wider and taller than its size, so Bar
// covers x1 to x2 and y1 to y2 inclusive; for example, 3,3,16,7 covers columns 3 to 16.
void Bar(QPainter& p, QColor line, QColor fill, int x1, int y1, int x2, int y2) {
  p.setPen(line);
  p.setBrush(fill);
  p.drawRect(x1, y1, x2 - x1, y2 - y1);
}

// Dotted guides are used for the centre alignments, and solid guides for the alignments to edges.
void Guide(QPainter& p, QColor line, int x1, int y1, int x2, int y2, bool dashed = false) {
  QPen pen(line);
  if (dashed) pen.setStyle(Qt::DotLine);
  p.setPen(pen);
  p.drawLine(x1, y1, x2, y2);
}

void Window(QPainter& p, QColor line) {
  p.setPen(line);
  p.setBrush(Qt::NoBrush);
  p.drawRect(1, 1, 17, 16);
  p.drawLine(1, 3, 18, 3);
}

// A code that no case matches draws nothing, so its cells show only the olive background.
void DrawAlignment(QPainter& p, QColor line, QColor fill, uint8_t Code) {
  switch (Code) {
    case acLeftSides:
      Bar(p, line, fill, 3, 3, 16, 7);
      Bar(p, line, fill, 3, 11, 11, 15);
      Guide(p, line, 2, 1, 2, 17);
      break;
    case acHorzCenters:
      Bar(p, line, fill, 3, 3, 17, 7);
      Bar(p, line, fill, 6, 11, 14, 15);
      Guide(p, line, 10, 1, 10, 17, true);
      break;
    case acRightSides:
      Bar(p, line, fill, 3, 3, 16, 7);
      Bar(p, line, fill, 8, 11, 16, 15);
      Guide(p, line, 17, 1, 17, 17);
      break;
    case acHorzSpaceEqually:
      Bar(p, line, fill, 1, 4, 5, 14);
      Bar(p, line, fill, 8, 2, 12, 16);
      Bar(p, line, fill, 15, 6, 19, 12);
      break;
    case acHorzCenterInWindow:
      Window(p, line);
      Bar(p, line, fill, 6, 8, 13, 14);
      Guide(p, line, 9, 4, 9, 16, true);
      break;
    case acTops:
      Bar(p, line, fill, 3, 3, 7, 16);
      Bar(p, line, fill, 11, 3, 15, 11);
      Guide(p, line, 1, 2, 17, 2);
      break;
    case acVertCenters:
      Bar(p, line, fill, 3, 2, 7, 17);
      Bar(p, line, fill, 11, 5, 15, 14);
      Guide(p, line, 1, 9, 17, 9, true);
      break;
    case acBottoms:
      Bar(p, line, fill, 3, 3, 7, 16);
      Bar(p, line, fill, 11, 8, 15, 16);
      Guide(p, line, 1, 17, 17, 17);
      break;
    case acVertSpaceEqually:
      Bar(p, line, fill, 4, 1, 14, 4);
      Bar(p, line, fill, 2, 8, 16, 11);
      Bar(p, line, fill, 6, 15, 12, 18);
      break;
    case acVertCenterInWindow:
      Window(p, line);
      Bar(p, line, fill, 5, 7, 14, 12);
      Guide(p, line, 2, 10, 17, 10, true);
      break;
    default: break;
  }
}

}  // namespace

void LoadArrowGlyph(TBitmap* Glyph, bool Up) {
  auto arrow = [Up](QPainter& p, QColor line, QColor fill) {
    p.setPen(line);
    p.setBrush(fill);
    const QPolygon head = Up ? QPolygon({QPoint(8, 3), QPoint(13, 8), QPoint(3, 8)})
                             : QPolygon({QPoint(8, 13), QPoint(13, 8), QPoint(3, 8)});
    p.drawPolygon(head);
    // The body is filled without a pen, and its edges are drawn afterwards: the shaft lies under
    // the head at rows 8 to 12 when Up is set, and above it at rows 4 to 8 when it is not.
    p.fillRect(6, Up ? 8 : 4, 5, 5, fill);
    p.drawLine(6, Up ? 8 : 4, 6, Up ? 12 : 8);
    p.drawLine(10, Up ? 8 : 4, 10, Up ? 12 : 8);
    // This closes the shaft at its far end: row 12 when the arrow points up, row 4 when it points
    // down.
    p.drawLine(6, Up ? 12 : 4, 10, Up ? 12 : 4);
  };
  // There are two 16-pixel cells: black on navy for the normal image, then the embossed grey
  // image.
  Glyph->SetImage(Strip(16, arrow, {{QColor(0, 0, 0), QColor(0, 0, 128)}, {Grey, Grey}}));
}

void LoadAlignGlyph(TBitmap* Glyph, uint8_t Code) {
  auto drawing = [Code](QPainter& p, QColor line, QColor fill) {
    DrawAlignment(p, line, fill, Code);
  };
  // The third cell is the pressed image, which differs from the first cell only by its darker
  // fill.
  Glyph->SetImage(Strip(20, drawing,
                        {{QColor(0, 0, 0), QColor(64, 128, 200)},
                         {Grey, Grey},
                         {QColor(0, 0, 0), QColor(32, 80, 160)}}));
}
