/*
 * Draws an edit's bevel on a transparent overlay child widget and reserves the room the bevel
 * takes as text or viewport margins. ShowEditBevel finds the overlay by its object name among the
 * edit's direct children, then creates, updates or deletes it according to the bevel's Margins.
 * The overlay watches the edit's resize events to keep covering it and to stay on top. It paints
 * rings from the outside in: the outer cut first, then the inner one, each Width rings thick,
 * shrinking by one pixel per ring on each edge in Edges.
 */
#include "platform/controls/stdctrls/EditBevel.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "platform/controls/stdctrls/EditWidget.h"

namespace {

// A see-through child over the whole edit that paints only the bevel, and
// follows the edit's size; clicks go through to the edit.
class QBevelOverlay : public QWidget {
 public:
  explicit QBevelOverlay(QWidget* edit) : QWidget(edit) {
    setObjectName("EditBevel");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // The filter is how the overlay learns of the edit's resizes; it returns false so the edit
    // still handles every event itself.
    edit->installEventFilter(this);
    setGeometry(edit->rect());
  }
  TEditBevel Bevel;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parent() && event->type() == QEvent::Resize) {
      setGeometry(parentWidget()->rect());
      raise();
    }
    return false;
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QRect r = rect();
    // Example: with Width 2, Outer lowered, Inner raised and all edges, it draws two lowered rings
    // and then two raised ones, and the rectangle loses one pixel on each side per ring.
    for (TBevelCut cut : {Bevel.Outer, Bevel.Inner}) {
      if (cut == bvNone) continue;
      for (int i = 0; i < Bevel.Width; ++i) {
        // bvSpace draws nothing but still takes up its rings of room.
        if (cut != bvSpace) DrawLines(painter, r, cut == bvRaised);
        r = r.marginsRemoved(Step());
      }
    }
  }

 private:
  QMargins Step() const {
    const TBevelEdges e = Bevel.Edges;
    return {e.Contains(beLeft) ? 1 : 0, e.Contains(beTop) ? 1 : 0, e.Contains(beRight) ? 1 : 0,
            e.Contains(beBottom) ? 1 : 0};
  }
  // One ring of the bevel: light above and left of a raised cut, dark below
  // and right, and the other way for a lowered one; a flat bevel is one
  // colour, a soft one gentler.
  void DrawLines(QPainter& painter, const QRect& r, bool raised) const {
    const QPalette& p = palette();
    QColor light = Bevel.Kind == bkSoft ? p.color(QPalette::Midlight) : p.color(QPalette::Light);
    QColor dark = Bevel.Kind == bkSoft ? p.color(QPalette::Mid) : p.color(QPalette::Dark);
    if (Bevel.Kind == bkFlat) light = dark;
    const QColor topLeft = raised ? light : dark;
    const QColor bottomRight = raised ? dark : light;
    const TBevelEdges e = Bevel.Edges;
    if (e.Contains(beLeft)) painter.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
    if (e.Contains(beTop)) painter.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
    if (e.Contains(beRight)) painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
    if (e.Contains(beBottom)) painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
  }
};

}  // namespace

// Example: Width 2 with both cuts set gives 4 on each chosen edge; with one cut at bvNone it gives
// 2.
QMargins TEditBevel::Margins() const {
  if (Kind == bkNone) return {};
  const int32_t size = (Inner != bvNone ? Width : 0) + (Outer != bvNone ? Width : 0);
  return {Edges.Contains(beLeft) ? size : 0, Edges.Contains(beTop) ? size : 0, Edges.Contains(beRight) ? size : 0,
          Edges.Contains(beBottom) ? size : 0};
}

void ShowEditBevel(QWidget* edit, const TEditBevel& bevel) {
  auto* overlay = edit->findChild<QBevelOverlay*>("EditBevel", Qt::FindDirectChildrenOnly);
  const QMargins margins = bevel.Margins();
  // The margins are null for bkNone, for both cuts at bvNone, or for no edges; in each case the
  // overlay is removed.
  if (margins.isNull()) {
    delete overlay;
  } else {
    if (!overlay) overlay = new QBevelOverlay(edit);
    overlay->Bevel = bevel;
    // Raised again so it stays above any children added since it was created.
    overlay->raise();
    overlay->show();
    overlay->update();
  }
  // Margins are set even when they are null, so removing a bevel puts the text margins back to
  // zero.
  if (auto* line = qobject_cast<QLineEdit*>(edit)) line->setTextMargins(margins);
  if (auto* multi = dynamic_cast<QMultiLineEdit*>(edit)) multi->setViewportMargins(margins);
}
