/*
 * Carries the DC text calls onto Qt. DrawText takes the painter behind a DC, and MeasureText
 * builds metrics from a TFont. Both turn the byte count into a UTF-8 string and the DT_ flags into
 * Qt alignment and text flags. DT_CALCRECT sizing goes through one shared routine, so measuring
 * with a font and measuring on a DC take the same path. Drawing saves the painter and the raster
 * op, clips to the rectangle unless DT_NOCLIP is set, and restores both afterwards.
 */
#include <QFontMetrics>
#include <QPainter>
#include <cstring>

#include "platform/graphics/DrawFunctions.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/windows/Painting.h"
#include "platform/windows/QtWindows.h"

namespace {
// Horizontal alignment takes centre, then right, then left, in that order, so DT_CENTER | DT_RIGHT
// centres the text.
int QtAlignment(UINT format) {
  int flags = 0;
  if (format & DT_CENTER) flags |= Qt::AlignHCenter;
  else if (format & DT_RIGHT) flags |= Qt::AlignRight;
  else flags |= Qt::AlignLeft;
  // Vertical placement means something for a single line only.
  if ((format & DT_SINGLELINE) && (format & DT_VCENTER)) flags |= Qt::AlignVCenter;
  else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM)) flags |= Qt::AlignBottom;
  else flags |= Qt::AlignTop;
  // DT_SINGLELINE wins over DT_WORDBREAK when both are set. With neither set, Qt wraps nothing and
  // lines break only at newlines.
  if (format & DT_SINGLELINE) flags |= Qt::TextSingleLine;
  else if (format & DT_WORDBREAK) flags |= Qt::TextWordWrap;
  if (format & DT_EXPANDTABS) flags |= Qt::TextExpandTabs;
  // Unless DT_NOPREFIX is set, an ampersand marks a mnemonic that Qt underlines instead of
  // drawing.
  flags |= (format & DT_NOPREFIX) ? 0 : Qt::TextShowMnemonic;
  return flags;
}
QString TextOf(const char* text, int count) {
  // A negative count means the text runs to its NUL. The bytes are read as UTF-8.
  size_t length = count < 0 ? std::strlen(text) : static_cast<size_t>(count);
  return QString::fromUtf8(text, static_cast<qsizetype>(length));
}

// DT_CALCRECT: widens or heightens rect to what the text needs.
int CalcTextRect(const QFontMetrics& metrics, const QString& s, RECT* rect, UINT format) {
  int flags = QtAlignment(format);
  // A single line needs its advance width and one line height. Several lines are laid out in a box
  // of rect's width (at least 1) and 1 << 20 high, with vertical alignment masked out so the
  // layout starts at the box's top.
  QRect needed = (format & DT_SINGLELINE)
                     ? QRect(0, 0, metrics.horizontalAdvance(s), metrics.height())
                     : metrics.boundingRect(QRect(0, 0, std::max(1, rect->Width()), 1 << 20),
                                            flags & ~Qt::AlignVertical_Mask, s);
  // Without word wrap the lines are not bound to rect's width, so the width is measured again with
  // no box, which gives the widest line.
  if (!(format & DT_SINGLELINE) && !(format & DT_WORDBREAK))
    needed.setWidth(metrics.boundingRect(QRect(), flags, s).width());
  // Only Right and Bottom move. For example, Left 10 with text 40 wide gives Right 50.
  rect->Right = rect->Left + needed.width();
  rect->Bottom = rect->Top + needed.height();
  return needed.height();
}
}  // namespace

int MeasureText(const TFont& font, const char* text, int count, RECT* rect, UINT format) {
  // Null text or a null rect answers 0 and leaves rect as it was.
  if (!text || !rect) return 0;
  return CalcTextRect(QFontMetrics(FontToQFont(font)), TextOf(text, count), rect, format);
}

int DrawText(HDC dc, const char* text, int count, RECT* rect, UINT format) {
  QPainter* painter = DCPainter(dc);
  // A DC with no painter, null text or a null rect answers 0 and draws nothing.
  if (!painter || !text || !rect) return 0;
  QString s = TextOf(text, count);
  QFontMetrics metrics(painter->font());
  if (format & DT_CALCRECT) return CalcTextRect(metrics, s, rect, format);
  QRect area(rect->Left, rect->Top, rect->Width(), rect->Height());
  int flags = QtAlignment(format);

  if ((format & DT_END_ELLIPSIS) || (format & DT_PATH_ELLIPSIS)) {
    // Path ellipsis cuts in the middle and end ellipsis at the right; with both flags set, the cut
    // is in the middle.
    Qt::TextElideMode mode = (format & DT_PATH_ELLIPSIS) ? Qt::ElideMiddle : Qt::ElideRight;
    // The mnemonic flag is passed on so that a prefix ampersand is not counted as a drawn
    // character while shortening.
    s = metrics.elidedText(s, mode, area.width(), flags & Qt::TextShowMnemonic);
  }

  // Text is copied onto the surface whatever raster op the DC holds, and the old op is put back
  // afterwards.
  int old = SetROP2(dc, R2_COPYPEN);
  painter->save();
  // The clip intersects any clip already set, and restore removes it again.
  if (!(format & DT_NOCLIP)) painter->setClipRect(area, Qt::IntersectClip);
  QRect drawn;
  painter->drawText(area, flags, s, &drawn);
  painter->restore();
  SetROP2(dc, old);
  // Answers the height of the text as Qt laid it out, not the height of the rectangle.
  return drawn.height();
}
