// Tab and Shift+Tab move the focus along the form's tab order, which
// TabOrder sets, rather than along the order in which the windows were made.

#include <gtest/gtest.h>

#include <QApplication>

#include "StdCtrlsTestSupport.h"

namespace {

struct TabOrderTest : ::testing::Test {
  TabOrderTest() { StartStdCtrls(); }
  TShownForm Shown{300, 200};
  TEdit* Add(const char* name, int32_t top) {
    auto* edit = new TEdit(Shown.Form);
    edit->SetName(name);
    edit->SetParent(Shown.Form);
    edit->SetBounds(8, top, 120, 24);
    return edit;
  }
  TEdit* A = Add("A", 8);
  TEdit* B = Add("B", 40);
  TEdit* C = Add("C", 72);
  // The name of the control with the focus after a Tab from control.
  std::string TabFrom(TWinControl* control, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    control->SetFocus();
    QApplication::processEvents();
    PressKey(control, modifiers & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
    QApplication::processEvents();
    for (TEdit* edit : {A, B, C})
      if (edit->Focused()) return edit->Name();
    return "";
  }
};

TEST_F(TabOrderTest, TabFollowsTabOrderRoundTheEnd) {
  C->SetTabOrder(1);  // A, C, B
  EXPECT_EQ(TabFrom(A), "C");
  EXPECT_EQ(TabFrom(C), "B");
  EXPECT_EQ(TabFrom(B), "A");
  EXPECT_EQ(TabFrom(A, Qt::ShiftModifier), "B");
  EXPECT_EQ(TabFrom(C, Qt::ShiftModifier), "A");
}

TEST_F(TabOrderTest, TabSkipsWhatIsNoTabStopOrCannotTakeTheFocus) {
  B->SetTabStop(false);
  EXPECT_EQ(TabFrom(A), "C");
  B->SetTabStop(true);
  B->SetEnabled(false);
  EXPECT_EQ(TabFrom(A), "C");
}

}  // namespace
