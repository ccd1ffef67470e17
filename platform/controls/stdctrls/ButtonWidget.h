#pragma once
// The native widget of a push or split button. A split button shows a
// drop-down part at its right, behind a thin line; a press there calls
// DropDown instead of clicking the button.

#include <QPushButton>
#include <functional>

class QButtonWidget : public QPushButton {
 public:
  explicit QButtonWidget(QWidget* parent) : QPushButton(parent) {}

  bool Split() const { return FSplit; }
  void SetSplit(bool value);
  // The width of the drop-down part.
  int DropDownWidth() const;

  std::function<void()> DropDown;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  QSize sizeHint() const override;

 private:
  bool InDropDown(const QPoint& pos) const { return FSplit && pos.x() >= width() - DropDownWidth(); }
  bool FSplit = false;
};
