// Qt hands a press that a window's widget ignores on to the parent widget;
// the parent window must not hear it as a press of its own, also when the
// window ran input of its own (a popup menu, a modal dialog) before it
// returned.

#include <gtest/gtest.h>

#include "WindowsTestSupport.h"
#include "platform/windows/QtWindows.h"

namespace {

TEST(InputPropagation, AnIgnoredPressReachesNoParentWindowEvenAfterNestedInput) {
  TTestWindows windows;
  TTestWindows other;
  QWidget* elsewhere = WindowWidget(other.Child);
  QWidget* child = WindowWidget(windows.Child);
  int nested = 0;
  RecordingBehaviour = [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (h != windows.Child || m != WM_RBUTTONDOWN) return DefWindowProc(h, m, w, l);
    // Meanwhile other input comes and goes; then the widget ignores the press.
    ++nested;
    Click(elsewhere, {1, 1});
    return DefWindowProc(h, m, w, l);
  };
  Received().clear();
  SendMouse(child, QEvent::MouseButtonPress, {3, 3}, Qt::RightButton, Qt::RightButton);
  RecordingBehaviour = nullptr;
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(CountReceived(WM_RBUTTONDOWN, windows.Child), 1);
  EXPECT_EQ(CountReceived(WM_RBUTTONDOWN, windows.Top), 0);
  EXPECT_EQ(CountReceived(WM_LBUTTONDOWN, other.Child), 1) << "the nested click itself";
  SendMouse(child, QEvent::MouseButtonRelease, {3, 3}, Qt::RightButton, Qt::NoButton);
}

}  // namespace
