/*
 * Sets up what the dialog tests share. A gtest global environment initialises the five editor
 * units before any test runs and finalises them in reverse order afterwards. The input helpers
 * drive controls with real Qt events rather than calling their handlers. Clicks are built from
 * MousePress and MouseRelease, typed text is sent key by key to the control's widget or its focus
 * proxy, and list box mouse events go to the child widget under the point. Each helper processes
 * pending events before it returns, so its effect is already visible to the caller.
 */
#include "EditorsTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "editors/ObjAPal.h"
#include "editors/ObjAlign.h"
#include "editors/ObjCreat.h"
#include "editors/ObjSize.h"
#include "editors/ObjTab.h"
#include "platform/classes/Strings.h"
#include "platform/controls/stdctrls/CheckBox.h"
#include "platform/controls/stdctrls/ListBox.h"
#include "platform/windows/QtWindows.h"

namespace {

// The units start in the library's order and end in the reverse one; they
// need no application, so the order beside the designer's environment does
// not matter.
class TEditorsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    InitializeObjCreat();
    InitializeObjTab();
    InitializeObjSize();
    InitializeObjAlign();
    InitializeObjAPal();
  }
  void TearDown() override {
    FinalizeObjAPal();
    FinalizeObjAlign();
    FinalizeObjSize();
    FinalizeObjTab();
    FinalizeObjCreat();
  }
};

// AddGlobalTestEnvironment takes ownership of the new environment. Calling it in a namespace-scope
// initialiser registers it before RUN_ALL_TESTS runs; the pointer itself is never read, hence
// maybe_unused.
[[maybe_unused]] ::testing::Environment* const Environment =
    ::testing::AddGlobalTestEnvironment(new TEditorsEnvironment);

}  // namespace

void ClickAt(TControl* control, QPoint local) {
  MousePress(control, local);
  MouseRelease(control, local);
  ProcessEvents();
}

void ClickOn(TControl* control) {
  // A check box or radio button takes clicks on its box and caption only:
  // where a short caption ends the control goes on without answering.
  const bool boxed = dynamic_cast<TRadioButton*>(control) || dynamic_cast<TCheckBox*>(control);
  // A check box or radio button is hit 6 pixels in from its left edge, on the box. Any other
  // control is hit in its centre, for example (37, 12) on a 75x25 button.
  ClickAt(control, {boxed ? 6 : control->Width() / 2, control->Height() / 2});
}

void TypeText(TWinControl* control, const std::string& text) {
  QWidget* widget = WindowWidget(control->Handle());
  // When the control's window hands focus to an inner widget, the keys go there, since that is the
  // part that takes input.
  if (QWidget* focus = widget->focusProxy()) widget = focus;
  for (char c : text) {
    // Each char is made into a Latin-1 QChar. QKeySequence(key)[0].key() gives the Qt key code for
    // it, and the same text rides on the event so editors that read text() see the character.
    const QString key(QChar::fromLatin1(c));
    QKeyEvent press(QEvent::KeyPress, QKeySequence(key)[0].key(), Qt::NoModifier, key);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, QKeySequence(key)[0].key(), Qt::NoModifier, key);
    QApplication::sendEvent(widget, &release);
  }
  ProcessEvents();
}

std::string ItemsOf(TListBox* list) {
  std::string items;
  for (int32_t i = 0; i < list->Items()->Count(); ++i)
    items += (i ? "|" : "") + list->Items()->Strings(i);
  return items;
}

void ListMouse(TListBox* list, TListMouse what, QPoint local) {
  QWidget* outer = WindowWidget(list->Handle());
  // childAt finds the innermost child under the point, such as the part that shows the items. The
  // point is then mapped into that child's coordinates. With no child there, the event goes to the
  // outer widget unchanged.
  QWidget* target = outer->childAt(local);
  if (!target) target = outer;
  const QPoint at = target->mapFrom(outer, local);
  // Indexed by TListMouse, so the enum's order lmPress, lmMove, lmRelease must match this table.
  static const QEvent::Type types[] = {QEvent::MouseButtonPress, QEvent::MouseMove,
                                       QEvent::MouseButtonRelease};
  // Left is held during press and move and no longer held after release. The button that changes
  // is Left for press and release and none for a move.
  const Qt::MouseButtons buttons = what == lmRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(types[what], QPointF(at), target->mapToGlobal(QPointF(at)),
                    what == lmMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
  ProcessEvents();
}

QPoint ItemPoint(TListBox* list, int32_t index) {
  const TRect r = list->ItemRect(index);
  // 10 pixels in from the item's left edge, at its vertical middle.
  return {r.Left + 10, (r.Top + r.Bottom) / 2};
}
