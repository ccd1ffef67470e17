/*
 * A global test environment creates the QApplication and runs the control and designer
 * initialisers once for the whole test program, then finalises them and deletes the application at
 * the end. TDesignedForm shows a form named Form1 with a given client size. The free mouse and key
 * helpers build Qt events and deliver them with sendEvent, so handlers run before the helper
 * returns. Mouse events for a control without its own window go to its nearest windowed ancestor,
 * with the point shifted into that ancestor's coordinates. The drag and double-click helpers send
 * press, moves and release in the order a real mouse produces them.
 */
#include "DesignerTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "designer/ObjConst.h"
#include "platform/controls/dialogs/DialogsUnit.h"
#include "platform/controls/extctrls/ExtCtrlsUnit.h"
#include "platform/controls/grids/GridsUnit.h"
#include "platform/controls/menus/MenusUnit.h"
#include "platform/controls/stdctrls/StdCtrlsUnit.h"
#include "platform/controls/tabs/TabsUnit.h"
#include "platform/windows/QtWindows.h"

namespace {

class TDesignerEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // argc and argv are static because QApplication keeps references to them for its whole
    // lifetime.
    static int argc = 1;
    static char name[] = "test_designer";
    static char* argv[] = {name, nullptr};
    App = new QApplication(argc, argv);
    InitializeControls();
    InitializeStdCtrls();
    InitializeExtCtrls();
    InitializeTabs();
    InitializeGrids();
    InitializeMenus();
    InitializeDialogs();
    InitializeObjIntf();
    InitializeObjConst();
    InitializeObjEdit();
  }
  // The application is deleted last, so the finalisers still run while it exists.
  void TearDown() override {
    FinalizeObjEdit();
    FinalizeObjIntf();
    FinalizeControls();
    delete App;
  }

 private:
  QApplication* App = nullptr;
};

// Registering during static initialisation makes gtest run SetUp before the first test; gtest
// takes ownership of the environment.
[[maybe_unused]] ::testing::Environment* const Environment =
    ::testing::AddGlobalTestEnvironment(new TDesignerEnvironment);

// The widget that receives input for a point of control, and the point in it.
QWidget* TargetOf(TControl* control, QPoint& local) {
  // Each step adds the control's offset in its parent, e.g. (3, 3) in a control at (10, 5) inside
  // a windowed panel becomes (13, 8) in the panel; some ancestor must be a TWinControl.
  while (!dynamic_cast<TWinControl*>(control)) {
    local += QPoint(control->Left(), control->Top());
    control = control->Parent();
  }
  return WindowWidget(static_cast<TWinControl*>(control)->Handle());
}

void SendMouse(TControl* control, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  QWidget* widget = TargetOf(control, local);
  QMouseEvent event(type, QPointF(local), widget->mapToGlobal(QPointF(local)), button, buttons,
                    modifiers);
  QApplication::sendEvent(widget, &event);
}

}  // namespace

TDesignedForm::TDesignedForm(int32_t clientWidth, int32_t clientHeight)
    : Form(new TForm(nullptr)) {
  Form->SetName("Form1");
  Form->SetBounds(40, 40, clientWidth, clientHeight);
  // The client size is set after SetBounds because the outer bounds include the frame.
  Form->SetClientWidth(clientWidth);
  Form->SetClientHeight(clientHeight);
  Form->Show();
  ProcessEvents();
}

TDesignedForm::~TDesignedForm() {
  // Freeing is skipped when Form is null; the events that follow let the teardown finish.
  if (Form) Form->Free();
  ProcessEvents();
}

void ProcessEvents() {
  // Several passes also deliver events posted by handlers during the previous pass.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

void MouseMoveTo(TControl* control, QPoint local, Qt::MouseButtons buttons,
                 Qt::KeyboardModifiers modifiers) {
  SendMouse(control, QEvent::MouseMove, local, Qt::NoButton, buttons, modifiers);
}

void MousePress(TControl* control, QPoint local, Qt::KeyboardModifiers modifiers,
                Qt::MouseButton button) {
  // The preceding button-less move puts the pointer on the point before the press, as a real mouse
  // would.
  MouseMoveTo(control, local, Qt::NoButton, modifiers);
  SendMouse(control, QEvent::MouseButtonPress, local, button, button, modifiers);
}

void MouseRelease(TControl* control, QPoint local, Qt::KeyboardModifiers modifiers,
                  Qt::MouseButton button) {
  // buttons is NoButton because it describes the state after the release.
  SendMouse(control, QEvent::MouseButtonRelease, local, button, Qt::NoButton, modifiers);
}

void MouseDoubleClick(TControl* control, QPoint local) {
  MousePress(control, local);
  MouseRelease(control, local);
  // Qt's real order for a double click: press, release, double-click, release.
  SendMouse(control, QEvent::MouseButtonDblClick, local, Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier);
  MouseRelease(control, local);
}

void MouseDrag(TControl* control, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers,
               int steps) {
  MousePress(control, from, modifiers);
  for (int i = 1; i <= steps; ++i) {
    // QPoint division rounds: from (210, 160) to (53, 100) in 5 steps, step 1 is (179, 148); the
    // last step is exactly to, and steps of zero or less send no move.
    QPoint step = from + (to - from) * i / steps;
    MouseMoveTo(control, step, Qt::LeftButton, modifiers);
  }
  MouseRelease(control, to, modifiers);
}

void KeyStroke(TWinControl* control, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // The keys go straight to the control's own widget, whatever has the focus.
  QWidget* widget = WindowWidget(control->Handle());
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(widget, &release);
}
