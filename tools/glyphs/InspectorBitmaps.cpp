#include "InspectorBitmaps.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace {

// The see-through colour of the check buttons and markers: the bottom-left
// pixel, which the grid replaces with its cell colour.
constexpr QRgb SeeThrough = 0xFFFF00FF;
constexpr QRgb Face = 0xFFD4D0C8;
constexpr QRgb Shadow = 0xFF808080;
constexpr QRgb Dark = 0xFF404040;

QImage Blank(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(SeeThrough);
  return image;
}

// A 13 x 13 check box on a 21 x 15 button, sunken, ticked for yes, with a
// grey inside while it is held down.
QImage CheckButton(bool yes, bool pushed) {
  QImage image = Blank(21, 15);
  QPainter p(&image);
  const QRect box(1, 1, 13, 13);
  p.fillRect(box, QColor::fromRgb(pushed ? Face : 0xFFFFFFFF));
  p.setPen(QColor::fromRgb(Shadow));
  p.drawLine(box.left(), box.top(), box.right(), box.top());
  p.drawLine(box.left(), box.top(), box.left(), box.bottom());
  p.setPen(QColor::fromRgb(Dark));
  p.drawLine(box.left() + 1, box.top() + 1, box.right() - 1, box.top() + 1);
  p.drawLine(box.left() + 1, box.top() + 1, box.left() + 1, box.bottom() - 1);
  p.setPen(QColor::fromRgb(Face));
  p.drawLine(box.left() + 1, box.bottom() - 1, box.right() - 1, box.bottom() - 1);
  p.drawLine(box.right() - 1, box.top() + 1, box.right() - 1, box.bottom() - 1);
  p.setPen(Qt::white);
  p.drawLine(box.left(), box.bottom(), box.right(), box.bottom());
  p.drawLine(box.right(), box.top(), box.right(), box.bottom());
  if (yes) {
    p.setPen(Qt::black);
    for (int i = 0; i < 3; ++i) {
      p.drawLine(4, 6 + i, 6, 8 + i);
      p.drawLine(6, 8 + i, 10, 4 + i);
    }
  }
  return image;
}

// A boxed plus or minus of 9 x 9.
QImage Marker(bool plus) {
  QImage image = Blank(9, 9);
  QPainter p(&image);
  p.fillRect(QRect(1, 1, 7, 7), Qt::white);
  p.setPen(QColor::fromRgb(Shadow));
  p.drawRect(QRect(0, 0, 8, 8));
  p.setPen(Qt::black);
  p.drawLine(2, 4, 6, 4);
  if (plus) p.drawLine(4, 2, 4, 6);
  // The corners stay see-through, so the box looks rounded on any cell.
  for (QPoint corner : {QPoint(0, 0), QPoint(8, 0), QPoint(0, 8), QPoint(8, 8)})
    image.setPixel(corner, SeeThrough);
  return image;
}

void Arrow(QPainter& p, QPoint tip) {
  QPolygon shape;
  shape << tip << tip + QPoint(0, 16) << tip + QPoint(4, 12) << tip + QPoint(7, 18)
        << tip + QPoint(9, 17) << tip + QPoint(6, 11) << tip + QPoint(11, 11);
  p.setBrush(Qt::white);
  p.drawPolygon(shape);
}

void DoubleArrow(QPainter& p, QPoint a, QPoint b) {
  p.drawLine(a, b);
  QPointF d = QPointF(b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
  QPointF n(-d.y(), d.x());
  for (auto [end, dir] : {std::pair{QPointF(a), d}, std::pair{QPointF(b), -d}}) {
    p.drawLine(end, end + dir * 4 + n * 3);
    p.drawLine(end, end + dir * 4 - n * 3);
  }
}

// The images of the standard cursors, 32 x 32 each, one above the other:
// default, arrow, cross, I-beam, size, the four sizing directions, up arrow,
// hourglass, drag, no drop, the two splitters, multiple drag, SQL wait, no,
// application start, help and the pointing hand.
QImage CursorStrip() {
  constexpr int Side = 32;
  QImage image(Side, Side * 21, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(QPen(Qt::black, 1));
  auto cell = [&](int index) {
    p.resetTransform();
    p.translate(0, Side * index);
  };
  cell(0);
  Arrow(p, {8, 6});
  cell(1);
  Arrow(p, {8, 6});
  cell(2);
  p.drawLine(16, 6, 16, 26);
  p.drawLine(6, 16, 26, 16);
  cell(3);
  p.drawLine(16, 7, 16, 25);
  p.drawLine(13, 7, 19, 7);
  p.drawLine(13, 25, 19, 25);
  cell(4);
  DoubleArrow(p, {16, 5}, {16, 27});
  DoubleArrow(p, {5, 16}, {27, 16});
  cell(5);
  DoubleArrow(p, {8, 24}, {24, 8});
  cell(6);
  DoubleArrow(p, {16, 5}, {16, 27});
  cell(7);
  DoubleArrow(p, {8, 8}, {24, 24});
  cell(8);
  DoubleArrow(p, {5, 16}, {27, 16});
  cell(9);
  p.drawLine(16, 6, 16, 26);
  p.drawLine(16, 6, 11, 12);
  p.drawLine(16, 6, 21, 12);
  cell(10);
  p.drawLine(9, 5, 23, 5);
  p.drawLine(9, 27, 23, 27);
  p.drawLine(10, 5, 22, 27);
  p.drawLine(22, 5, 10, 27);
  cell(11);
  Arrow(p, {6, 4});
  p.drawRect(14, 18, 10, 8);
  cell(12);
  p.drawEllipse(QPoint(16, 16), 9, 9);
  p.drawLine(10, 22, 22, 10);
  cell(13);
  p.drawLine(14, 6, 14, 26);
  p.drawLine(18, 6, 18, 26);
  DoubleArrow(p, {5, 16}, {27, 16});
  cell(14);
  p.drawLine(6, 14, 26, 14);
  p.drawLine(6, 18, 26, 18);
  DoubleArrow(p, {16, 5}, {16, 27});
  cell(15);
  Arrow(p, {6, 4});
  p.drawRect(14, 16, 10, 8);
  p.drawRect(17, 19, 10, 8);
  cell(16);
  Arrow(p, {4, 4});
  p.drawEllipse(QRect(16, 16, 12, 12));
  p.drawText(QRect(16, 16, 12, 12), Qt::AlignCenter, "S");
  cell(17);
  p.drawEllipse(QPoint(16, 16), 10, 10);
  p.drawLine(9, 9, 23, 23);
  cell(18);
  Arrow(p, {4, 4});
  p.drawLine(18, 18, 28, 18);
  p.drawLine(18, 28, 28, 28);
  p.drawLine(19, 18, 27, 28);
  p.drawLine(27, 18, 19, 28);
  cell(19);
  Arrow(p, {4, 4});
  p.drawText(QRect(16, 12, 14, 18), Qt::AlignCenter, "?");
  cell(20);
  QPainterPath hand;
  hand.moveTo(12, 26);
  hand.lineTo(12, 14);
  hand.lineTo(10, 12);
  hand.lineTo(12, 10);
  hand.lineTo(14, 12);
  hand.lineTo(14, 5);
  hand.lineTo(17, 5);
  hand.lineTo(17, 13);
  hand.lineTo(24, 14);
  hand.lineTo(24, 26);
  hand.closeSubpath();
  p.drawPath(hand);
  p.end();
  return image.convertToFormat(QImage::Format_Mono);
}

}  // namespace

std::vector<InspectorBitmap> InspectorBitmaps() {
  return {
      {"OI_YES", CheckButton(true, false)},  {"OI_NO", CheckButton(false, false)},
      {"OI_PUSHYES", CheckButton(true, true)}, {"OI_PUSHNO", CheckButton(false, true)},
      {"OI_PLUS", Marker(true)},             {"OI_MINUS", Marker(false)},
      {"CRBITMAP", CursorStrip()},
  };
}
