/*
 * A QPushButton that, when split, reserves DropDownWidth pixels at its right for a drop-down part.
 * It widens its size hint, draws the menu arrow and a dividing line, and sends left presses there
 * to DropDown instead of the button's click.
 */
#include "platform/controls/stdctrls/ButtonWidget.h"

#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

void QButtonWidget::SetSplit(bool value) {
  if (FSplit == value) return;
  FSplit = value;
  // The size hint changes width, so layouts must ask again.
  updateGeometry();
  update();
}

int QButtonWidget::DropDownWidth() const {
  return style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, this) + 8;
}

void QButtonWidget::paintEvent(QPaintEvent* event) {
  if (!FSplit) {
    QPushButton::paintEvent(event);
    return;
  }
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The style draws the arrow of a button with a menu at its right.
  option.features |= QStyleOptionButton::HasMenu;
  painter.drawControl(QStyle::CE_PushButton, option);
  const int x = width() - DropDownWidth();
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawLine(x, 4, x, height() - 5);
}

void QButtonWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && InDropDown(event->position().toPoint())) {
    event->accept();
    // The base handler is skipped, so the button neither looks pressed nor emits clicked.
    if (DropDown) DropDown();
    return;
  }
  QPushButton::mousePressEvent(event);
}

QSize QButtonWidget::sizeHint() const {
  QSize size = QPushButton::sizeHint();
  if (FSplit) size.rwidth() += DropDownWidth();
  return size;
}
