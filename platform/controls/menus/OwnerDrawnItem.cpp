#include "platform/controls/menus/OwnerDrawnItem.h"

#include <QMenu>
#include <QPainter>
#include <QWidgetAction>

#include "platform/controls/menus/MenuItem.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

namespace {

class QOwnerDrawnItem : public QWidget {
 public:
  QOwnerDrawnItem(QMenu* menu, TMenuItem* item, QAction* action)
      : QWidget(menu), FMenu(menu), FItem(item), FAction(action) {
    // The menu takes the mouse, so that a click chooses this entry as it would any other.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    FSize = Measure();
    setFixedSize(FSize);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const bool selected = FMenu->activeAction() == FAction;
    TBitmap bitmap;
    bitmap.SetSize(width(), height());
    TCanvas* canvas = bitmap.Canvas();
    // The program paints on what a plain entry would show beneath it.
    canvas->Brush()->SetColor(selected ? clHighlight : clMenu);
    canvas->FillRect(Rect(0, 0, width(), height()));
    canvas->Font()->SetColor(selected ? clHighlightText : clMenuText);
    if (FItem->OnDrawItem) FItem->OnDrawItem(FItem, canvas, Rect(0, 0, width(), height()), selected);
    QPainter(this).drawImage(0, 0, bitmap.Image());
  }

 private:
  // The caption's size with the room a plain entry has around it, then
  // whatever OnMeasureItem makes of it.
  QSize Measure() const {
    TBitmap bitmap;
    bitmap.SetSize(1, 1);
    TCanvas* canvas = bitmap.Canvas();
    int32_t width = canvas->TextWidth(FItem->Caption()) + 32;
    int32_t height = canvas->TextHeight(FItem->Caption()) + 6;
    if (FItem->OnMeasureItem) FItem->OnMeasureItem(FItem, canvas, width, height);
    return QSize(std::max(width, 1), std::max(height, 1));
  }
  QMenu* FMenu;
  TMenuItem* FItem;
  QAction* FAction;
  QSize FSize;
};

}  // namespace

bool IsOwnerDrawn(const TMenuItem* item) { return static_cast<bool>(item->OnDrawItem); }

QAction* AddOwnerDrawnItem(QMenu* menu, const TMenuItem* item) {
  auto* action = new QWidgetAction(menu);
  action->setText(QString::fromStdString(item->Caption()));
  action->setDefaultWidget(new QOwnerDrawnItem(menu, const_cast<TMenuItem*>(item), action));
  menu->addAction(action);
  return action;
}
