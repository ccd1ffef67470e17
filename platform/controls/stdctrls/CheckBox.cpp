/*
 * Native Qt check and radio buttons that never move their own state. Their nextCheckState
 * overrides call TCheckBox::Toggle or TRadioButton::SetChecked, which store the state, push it
 * into the widget and fire OnClick. The control makes radio buttons exclusive among its parent's
 * child radio buttons; Qt does not. Alignment places the box left or right of the caption through
 * the widget's layout direction, and a word-wrapping check box paints its own caption.
 */
#include "platform/controls/stdctrls/CheckBox.h"

#include <QCheckBox>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>

#include "platform/controls/stdctrls/StdCtrlsPublishing.h"
#include "platform/controls/stdctrls/NativeLook.h"
#include "platform/windows/QtWindows.h"

namespace {

// Native buttons that leave the next state to their control. A check box
// with WordWrap paints its caption itself, broken into lines within the
// width beside the box, and takes clicks anywhere on itself.
class QControlCheckBox : public QCheckBox {
 public:
  QControlCheckBox(TCheckBox* control, QWidget* parent) : QCheckBox(parent), FControl(control) {}

 protected:
  // Qt calls this on a click instead of moving the state itself; Toggle sets the state and pushes
  // it back into this widget.
  void nextCheckState() override { FControl->Toggle(); }
  bool hitButton(const QPoint& pos) const override {
    // With WordWrap, a press anywhere on the widget counts, matching the caption painted over its
    // whole height.
    return FControl->WordWrap() ? rect().contains(pos) : QCheckBox::hitButton(pos);
  }
  void paintEvent(QPaintEvent* event) override {
    if (!FControl->WordWrap()) {
      QCheckBox::paintEvent(event);
      return;
    }
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QStyleOptionButton box = option;
    box.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    // The box is centred vertically beside the lines of text.
    box.rect.moveTop((height() - box.rect.height()) / 2);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, this);
    QRect text = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    // The text area spans the full height so AlignVCenter centres the wrapped lines as a block.
    text.setTop(0);
    text.setBottom(height() - 1);
    int flags = Qt::TextWordWrap | Qt::TextShowMnemonic | Qt::AlignVCenter |
                (isLeftToRight() ? Qt::AlignLeft : Qt::AlignRight);
    style()->drawItemText(&painter, text, flags, option.palette, isEnabled(), option.text, QPalette::WindowText);
    if (hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      // The focus frame follows the laid-out text, clipped to the widget.
      focus.rect = painter.boundingRect(text, flags, option.text).intersected(rect());
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
  }

 private:
  TCheckBox* FControl;
};

class QControlRadioButton : public QRadioButton {
 public:
  QControlRadioButton(TRadioButton* control, QWidget* parent) : QRadioButton(parent), FControl(control) {
    // Qt's own exclusivity is turned off; TRadioButton::SetChecked unchecks the siblings instead.
    setAutoExclusive(false);
  }

 protected:
  // A click always asks for checked, so clicking an already checked radio button changes nothing,
  // since SetChecked returns early.
  void nextCheckState() override { FControl->SetChecked(true); }

 private:
  TRadioButton* FControl;
};

Qt::CheckState QtState(TCheckBoxState state) {
  return state == cbChecked ? Qt::Checked : state == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked;
}

void SetBoxSide(QWidget* widget, TLeftRight alignment) {
  // taLeftJustify puts the caption on the left, so the widget is laid out right to left with the
  // box on the right.
  widget->setLayoutDirection(alignment == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

template <class T>
void PublishButtonCommon(TPublisher<T>& p) {
  PublishCaption(p);
  PublishColor(p);
  PublishEnabled(p);
  PublishFont(p);
  PublishParentBiDiMode(p);
  PublishParentColor(p);
  PublishParentDoubleBuffered(p);
  PublishParentFont(p);
  PublishParentShowHint(p);
  PublishPopupMenu(p);
  PublishShowHint(p);
  PublishTabOrder(p);
}

template <class T>
void PublishButtonEvents(TPublisher<T>& p) {
  PublishOnClick(p);
  PublishFocusKeyMouseEvents(p);
}

}  // namespace

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner) {
  FControlStyle = TControlStyle{csSetCaption, csDoubleClicks};
  FTabStop = true;
  SetBounds(0, 0, 97, 17);
}

QWidget* TCheckBox::CreateNativeWidget(const TCreateParams&, QWidget* parent) {
  auto* box = new QControlCheckBox(this, parent);
  // Tristate lets the widget show cbGrayed; whether a click ever reaches it is decided by Toggle
  // and AllowGrayed.
  box->setTristate(true);
  box->setCheckState(QtState(FState));
  SetBoxSide(box, FAlignment);
  return box;
}

void TCheckBox::CreateWnd() {
  inherited::CreateWnd();
  ApplyNativeLook(WindowWidget(FHandle), this, ncrWindow);
}

void TCheckBox::SetAlignment(TLeftRight value) {
  FAlignment = value;
  if (FHandle) SetBoxSide(WindowWidget(FHandle), value);
}

void TCheckBox::SetState(TCheckBoxState value) {
  if (FState == value) return;
  FState = value;
  if (auto* box = FHandle ? qobject_cast<QCheckBox*>(WindowWidget(FHandle)) : nullptr)
    box->setCheckState(QtState(value));
  // Skipped while loading, so a streamed State runs no handlers; any other change, from code or a
  // click, fires OnClick.
  if (!ComponentState().Contains(csLoading)) Click();
}

void TCheckBox::Toggle() {
  // Example: with AllowGrayed false, unchecked goes to checked and back; with it true, unchecked
  // goes to grayed, then checked, then unchecked.
  switch (FState) {
    case cbUnchecked: SetState(FAllowGrayed ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
  }
}

void TCheckBox::SetWordWrap(bool value) {
  if (FWordWrap == value) return;
  FWordWrap = value;
  // Only a repaint is needed, since paintEvent and hitButton read WordWrap each time.
  if (FHandle) WindowWidget(FHandle)->update();
}

void TCheckBox::CMLookChanged(TMessage&) {
  if (FHandle) ApplyNativeLook(WindowWidget(FHandle), this, ncrWindow);
}

void TCheckBox::Messages(TMessageMap<TCheckBox>& m) {
  m.On<&TCheckBox::CMLookChanged>(CM_FONTCHANGED);
  m.On<&TCheckBox::CMLookChanged>(CM_COLORCHANGED);
}

void TCheckBox::Publish(TPublisher<TCheckBox>& p) {
  p.Property("Alignment", &TCheckBox::Alignment, &TCheckBox::SetAlignment)
      .Type(TypeInfoTLeftRight())
      .Default(taRightJustify);
  p.Property("AllowGrayed", &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed).Default(false);
  PublishAlign(p);
  PublishAnchors(p);
  PublishBiDiMode(p);
  PublishConstraints(p);
  PublishDoubleBuffered(p);
  // Not stored, as State carries the same value and is streamed.
  p.Property("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked).Stored(false);
  PublishButtonCommon(p);
  p.Property("State", &TCheckBox::State, &TCheckBox::SetState).Default(cbUnchecked);
  p.Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(true);
  PublishVisible(p);
  p.Property("WordWrap", &TCheckBox::WordWrap, &TCheckBox::SetWordWrap).Default(false);
  PublishButtonEvents(p);
}

TRadioButton::TRadioButton(TComponent* owner) : TWinControl(owner) {
  FControlStyle = TControlStyle{csSetCaption, csDoubleClicks};
  // No FTabStop here: SetChecked decides it.
  SetBounds(0, 0, 113, 17);
}

QWidget* TRadioButton::CreateNativeWidget(const TCreateParams&, QWidget* parent) {
  auto* radio = new QControlRadioButton(this, parent);
  radio->setChecked(FChecked);
  SetBoxSide(radio, FAlignment);
  return radio;
}

void TRadioButton::CreateWnd() {
  inherited::CreateWnd();
  ApplyNativeLook(WindowWidget(FHandle), this, ncrWindow);
}

void TRadioButton::SetAlignment(TLeftRight value) {
  FAlignment = value;
  if (FHandle) SetBoxSide(WindowWidget(FHandle), value);
}

void TRadioButton::SetChecked(bool value) {
  if (FChecked == value) return;
  FChecked = value;
  // The checked radio button becomes a tab stop and an unchecked one stops being one.
  FTabStop = value;
  if (auto* radio = FHandle ? qobject_cast<QRadioButton*>(WindowWidget(FHandle)) : nullptr)
    radio->setChecked(value);
  // Unchecking fires no OnClick and touches no siblings.
  if (!value) return;
  // Each other TRadioButton directly in the same parent is unchecked. One that is already
  // unchecked returns at once, so the recursion goes one level deep.
  if (FParent)
    for (int32_t i = 0; i < FParent->ControlCount(); ++i)
      if (auto* sibling = dynamic_cast<TRadioButton*>(FParent->Controls(i)); sibling && sibling != this)
        sibling->SetChecked(false);
  // OnClick fires after the siblings are unchecked, so a handler sees the group settled.
  if (!ComponentState().Contains(csLoading)) Click();
}

void TRadioButton::CMLookChanged(TMessage&) {
  if (FHandle) ApplyNativeLook(WindowWidget(FHandle), this, ncrWindow);
}

void TRadioButton::Messages(TMessageMap<TRadioButton>& m) {
  m.On<&TRadioButton::CMLookChanged>(CM_FONTCHANGED);
  m.On<&TRadioButton::CMLookChanged>(CM_COLORCHANGED);
}

void TRadioButton::Publish(TPublisher<TRadioButton>& p) {
  p.Property("Alignment", &TRadioButton::Alignment, &TRadioButton::SetAlignment)
      .Type(TypeInfoTLeftRight())
      .Default(taRightJustify);
  PublishAlign(p);
  PublishAnchors(p);
  PublishBiDiMode(p);
  PublishConstraints(p);
  PublishDoubleBuffered(p);
  PublishButtonCommon(p);
  p.Property("Checked", &TRadioButton::Checked, &TRadioButton::SetChecked).Default(false);
  PublishTabStop(p);
  PublishVisible(p);
  PublishButtonEvents(p);
}
