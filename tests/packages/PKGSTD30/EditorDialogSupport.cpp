/*
 * Sends real Qt input to the standard package's editor dialogs and finds their buttons. ButtonOf
 * looks a button up among a form's components by caption. ClickControl and ClickViewport send a
 * left press and then a release to the widget behind a handle, or to an item view's viewport, and
 * then process pending events. ClickItem aims at the middle of a list item's visual rectangle, and
 * TypeInto sends a key press and release for each character. A global test environment starts the
 * controls unit before any test runs and finalizes it after the last one.
 */
#include "EditorDialogSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QWidget>

#include "platform/controls/ControlsUnit.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/ListBox.h"
#include "platform/windows/QtWindows.h"
#include "tests/support/QtTestEnvironment.h"

namespace {

// AddGlobalTestEnvironment is called during static initialization, so the controls unit is set up
// before the first test and torn down after the last.
[[maybe_unused]] ::testing::Environment* const Environment = ::testing::AddGlobalTestEnvironment(
    new TQtTestEnvironment("test_packages_PKGSTD30", [] { InitializeControls(); }, [] { FinalizeControls(); }));

}  // namespace

// Searches the components the form owns, in their order, and returns the first button whose
// caption matches exactly, '&' included; after recording the failure it returns null.
TControl* ButtonOf(TCustomForm* form, const std::string& caption) {
  for (int32_t i = 0; i < form->ComponentCount(); ++i)
    if (auto* button = dynamic_cast<TButton*>(form->Components(i)); button && button->Caption() == caption)
      return button;
  ADD_FAILURE() << "no button '" << caption << "'";
  return nullptr;
}

void ClickControl(TWinControl* control, QPoint at) {
  QWidget* widget = WindowWidget(control->Handle());
  // A negative x picks the default point: an 80 by 24 control is clicked at (40,12).
  if (at.x() < 0) at = QPoint(control->Width() / 2, control->Height() / 2);
  // The press reports LeftButton as held and the release reports no button held, the way Qt
  // describes a finished click.
  for (auto [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                               std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)}}) {
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }
  // Running pending events here lets handlers that the click queued finish before the caller
  // checks the result.
  QApplication::processEvents();
}

void ClickButton(TCustomForm* form, const std::string& caption) {
  // The dynamic_cast also covers ButtonOf returning null, so a missing button is recorded as a
  // failure only once and nothing is clicked.
  if (auto* button = dynamic_cast<TWinControl*>(ButtonOf(form, caption))) ClickControl(button);
}

// Item views take mouse input on their viewport, so both events go there and the point is in
// viewport coordinates.
void ClickViewport(QAbstractItemView* view, QPoint at) {
  for (auto [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                               std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)}}) {
    QMouseEvent event(type, QPointF(at), view->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &event);
  }
  QApplication::processEvents();
}

void ClickItem(TListBox* list, int32_t index) {
  auto* view = qobject_cast<QListWidget*>(WindowWidget(list->Handle()));
  ASSERT_NE(view, nullptr);
  // The assertion ends the helper before item() is called with an index past the last item.
  ASSERT_LT(index, view->count());
  ClickViewport(view, view->visualItemRect(view->item(index)).center());
}

void TypeInto(TWinControl* control, const std::string& text) {
  QWidget* widget = WindowWidget(control->Handle());
  for (char c : text) {
    QString typed(QChar::fromLatin1(c));
    // The key code comes from the upper-case character while the event text keeps the character as
    // typed: 'a' gives key 'A' with text "a".
    int key = QChar::fromLatin1(c).toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
    QApplication::sendEvent(widget, &release);
  }
}
