/*
 * Tests a spin button placed on a shown form beside an edit. The fixture appends "u" for each
 * up-arrow event and "d" for each down-arrow event to one string, so each test checks the order of
 * events by comparing that string. The first test clicks the arrows and checks where the focus
 * lands, with a focus control, without one, and after that control is freed. The second holds an
 * arrow down and drives its repeats by sending timer messages directly. The third presses arrow
 * keys, then streams the form to text and back and checks the focus control reference.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "ControlsTestSupport.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/controls/spin/SpinButton.h"
#include "platform/controls/spin/SpinUnit.h"
#include "platform/controls/stdctrls/StdCtrls.h"

namespace {

class SpinButtonTest : public ::testing::Test {
 protected:
  // Both control families are initialized before any control is made. Processing events once at
  // the end lets the shown form lay the controls out before a test clicks on them.
  SpinButtonTest() {
    InitializeStdCtrls();
    InitializeSpin();
    Edit = new TEdit(Shown.Form);
    Edit->SetName("Edit1");
    Edit->SetParent(Shown.Form);
    Spin = new TSpinButton(Shown.Form);
    Spin->SetName("Spin1");
    Spin->SetParent(Shown.Form);
    Spin->SetBounds(130, 10, 20, 24);
    Spin->OnUpClick = [this](TObject*) { Clicks += "u"; };
    Spin->OnDownClick = [this](TObject*) { Clicks += "d"; };
    QApplication::processEvents();
  }
  // Points in the button's own coordinates. With its height of 24, y 5 lies in the upper half and
  // y 19 in the lower half, both at x 10 in the middle of its 20-pixel width.
  static constexpr QPoint Up{10, 5};
  static constexpr QPoint Down{10, 19};
  TShownForm Shown{240, 120};
  TEdit* Edit;
  TSpinButton* Spin;
  std::string Clicks;
};

TEST_F(SpinButtonTest, EachArrowFiresItsOwnEventAndTheFocusGoesToTheEditItServes) {
  ClickAt(Spin, Up);
  ClickAt(Spin, Down);
  ClickAt(Spin, Up);
  EXPECT_EQ(Clicks, "udu");
  // With no focus control set, the clicked button keeps the focus itself.
  EXPECT_TRUE(Spin->Focused());
  Spin->SetFocusControl(Edit);
  ClickAt(Spin, Down);
  EXPECT_TRUE(Edit->Focused());
  EXPECT_EQ(Clicks, "udud");
  // Freeing the edit leaves no dangling reference behind.
  Edit->Free();
  EXPECT_EQ(Spin->FocusControl(), nullptr);
  // With the focus control gone, a click still fires its event, and the string grows by one "u".
  ClickAt(Spin, Up);
  EXPECT_EQ(Clicks, "ududu");
}

TEST_F(SpinButtonTest, AHeldArrowRepeatsWhileThePointerStaysOnItAndStopsOnRelease) {
  // The press alone fires one event. Later events come only from the WM_TIMER messages sent with
  // Perform, so the test never waits on a real timer.
  SendMouse(Spin, QEvent::MouseButtonPress, Up, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(Clicks, "u");
  Spin->Perform(WM_TIMER, 1, 0);
  Spin->Perform(WM_TIMER, 1, 0);
  EXPECT_EQ(Clicks, "uuu");
  // Slid off the arrow: the repeats pause until the pointer comes back.
  SendMouse(Spin, QEvent::MouseMove, Down, Qt::NoButton, Qt::LeftButton);
  Spin->Perform(WM_TIMER, 1, 0);
  EXPECT_EQ(Clicks, "uuu");
  SendMouse(Spin, QEvent::MouseMove, Up, Qt::NoButton, Qt::LeftButton);
  Spin->Perform(WM_TIMER, 1, 0);
  EXPECT_EQ(Clicks, "uuuu");
  // After the release, a timer message adds nothing, and the string stays at four "u"s.
  SendMouse(Spin, QEvent::MouseButtonRelease, Up, Qt::LeftButton, Qt::NoButton);
  Spin->Perform(WM_TIMER, 1, 0);
  EXPECT_EQ(Clicks, "uuuu");
}

TEST_F(SpinButtonTest, ArrowKeysClickAndTheFocusControlStreamsBack) {
  Spin->SetFocus();
  for (int key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Down}) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(WidgetOf(Spin), &down);
  }
  EXPECT_EQ(Clicks, "udd");
  Spin->SetFocusControl(Edit);
  Spin->SetTabStop(false);
  std::string text = ComponentToText(Shown.Form);
  // The expected text fixes both order and indentation. The spin's properties sit four spaces in
  // as a child of the form, and FocusControl is written as the edit's name.
  EXPECT_NE(text.find("    FocusControl = Edit1\n    TabOrder = 1\n    TabStop = False\n"), std::string::npos)
      << text;
  auto* copy = new TForm(nullptr);
  TextToComponent(text, copy);
  // Reading into a fresh form must resolve the name Edit1 to the copy's own edit, not to the
  // original one.
  auto* spin = dynamic_cast<TSpinButton*>(copy->FindComponent("Spin1"));
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->FocusControl(), copy->FindComponent("Edit1"));
  // Writing the copy again must give the identical text, so the round trip neither loses nor adds
  // anything.
  EXPECT_EQ(ComponentToText(copy), text);
  copy->Free();
}

}  // namespace
