/*
 * Logs the messages of test windows so tests can count them. A global gtest environment starts the
 * QApplication and registers a class whose procedure appends each message to Received, then lets
 * RecordingBehaviour answer, or DefWindowProc when none is set. TTestWindows builds a shown top
 * window with one child; SendMouse and Click deliver Qt mouse events straight to a widget.
 */
#include "WindowsTestSupport.h"

#include <gtest/gtest.h>

#include "platform/windows/QtWindows.h"
#include "tests/support/QtTestEnvironment.h"

namespace {

[[maybe_unused]] ::testing::Environment* const Environment =
    ::testing::AddGlobalTestEnvironment(new TQtTestEnvironment("test_platform_windows", [] {
      WNDCLASS cls;
      cls.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        // Logged before RecordingBehaviour runs, so a message is listed ahead of any message it
        // sends in turn.
        Received().push_back({h, m, w, l});
        return RecordingBehaviour ? RecordingBehaviour(h, m, w, l) : DefWindowProc(h, m, w, l);
      };
      cls.lpszClassName = RecordingClass;
      RegisterClass(&cls);
    }));

}  // namespace

const char* const RecordingClass = "MorvaneRecordingWindow";
std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)> RecordingBehaviour;

std::vector<TReceived>& Received() {
  static std::vector<TReceived> received;
  return received;
}

int CountReceived(UINT msg, HWND hwnd) {
  int n = 0;
  // A null hwnd counts the message for every window.
  for (const TReceived& r : Received()) n += r.msg == msg && (!hwnd || r.hwnd == hwnd);
  return n;
}

TTestWindows::TTestWindows() {
  Top = CreateWindowEx(0, RecordingClass, "Top", WS_OVERLAPPEDWINDOW, 100, 100, 200, 150, nullptr,
                       nullptr, nullptr, nullptr);
  Child = CreateWindowEx(0, RecordingClass, "Child", WS_CHILD | WS_VISIBLE, 20, 30, 50, 40, Top,
                         nullptr, nullptr, nullptr);
  ShowWindow(Top, SW_SHOW);
  QApplication::processEvents();
  // Drops the messages of creation and showing, so tests count only what they cause.
  Received().clear();
}

TTestWindows::~TTestWindows() {
  DestroyWindow(Top);
  // Reset so that a behaviour capturing a finished test's locals is not called after that test
  // ends.
  RecordingBehaviour = nullptr;
  Received().clear();
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
  QPointF global = widget->mapToGlobal(QPointF(local));
  QMouseEvent event(type, QPointF(local), global, button, buttons, mods);
  QApplication::sendEvent(widget, &event);
}

void Click(QWidget* widget, QPoint local) {
  SendMouse(widget, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton);
  SendMouse(widget, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
}
