// F1 on a running form asks the application for the help of the focused
// control, or of the nearest parent that names a topic.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "ControlsTestSupport.h"

namespace {

// Records the last OnHelp call. Context is set only for HELP_CONTEXT and Keyword only for
// HELP_COMMAND, while Times counts every call.
struct THelpAsked {
  WORD Command = 0;
  intptr_t Context = 0;
  std::string Keyword;
  int Times = 0;
};

// Sends the press and the release straight to the control's widget, without going through keyboard
// focus.
void PressF1(TWinControl* control, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  for (auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, Qt::Key_F1, modifiers);
    QApplication::sendEvent(WidgetOf(control), &event);
  }
}

// Builds Inner inside Outer inside the shown form, all owned by the form. The destructor clears
// OnHelp so that no later test calls a handler that captured this fixture.
class HelpKeyTest : public ::testing::Test {
 protected:
  HelpKeyTest() {
    Outer = new TTestPanel(Shown.Form);
    Outer->SetParent(Shown.Form);
    Outer->SetBounds(8, 8, 150, 100);
    Inner = new TTestPanel(Shown.Form);
    Inner->SetParent(Outer);
    Inner->SetBounds(8, 8, 80, 40);
    Application->OnHelp = [this](WORD command, intptr_t data, bool&) {
      Asked.Command = command;
      if (command == HELP_CONTEXT) Asked.Context = data;
      // For HELP_COMMAND the data carries a character pointer, copied into the string at once.
      if (command == HELP_COMMAND) Asked.Keyword = reinterpret_cast<const char*>(data);
      ++Asked.Times;
      return true;
    };
    QApplication::processEvents();
  }
  ~HelpKeyTest() override { Application->OnHelp.Clear(); }
  TShownForm Shown{240, 160};
  TTestPanel* Outer;
  TTestPanel* Inner;
  THelpAsked Asked;
};

TEST_F(HelpKeyTest, F1AsksForTheTopicOfTheControlOrItsNearestParent) {
  struct TTopic {
    THelpType Type;
    THelpContext Context;
    const char* Keyword;
  };
  struct TCase {
    const char* Name;
    TTopic Inner, Outer, Form;
    WORD Command;
    intptr_t Context;
    const char* Keyword;
  };
  // The number type with context 0 names no topic, so the search passes over it.
  const TTopic none{htContext, 0, ""};
  // The search goes Inner, then Outer, then the form, and stops at the first control holding the
  // kind of topic its type asks for. In "keyword control without one", Inner has keyword type and
  // context 12 but no keyword, so it is passed over. Outer's keyword "outer" is then asked through
  // HELP_COMMAND.
  const TCase cases[] = {
      {"own number", {htContext, 12, ""}, {htContext, 30, ""}, none, HELP_CONTEXT, 12, ""},
      {"own keyword", {htKeyword, 0, "inner"}, {htContext, 30, ""}, none, HELP_COMMAND, 0, "inner"},
      {"parent's number", none, {htContext, 30, ""}, {htContext, 99, ""}, HELP_CONTEXT, 30, ""},
      // A number does not count for a keyword control, nor a keyword for a number one.
      {"keyword control without one", {htKeyword, 12, ""}, {htKeyword, 0, "outer"}, none, HELP_COMMAND, 0, "outer"},
      {"number control without one", {htContext, 0, "inner"}, none, {htContext, 99, ""}, HELP_CONTEXT, 99, ""},
  };
  for (const TCase& c : cases) {
    auto set = [](TControl* control, const TTopic& topic) {
      control->SetHelpType(topic.Type);
      control->SetHelpContext(topic.Context);
      control->SetHelpKeyword(topic.Keyword);
    };
    set(Inner, c.Inner);
    set(Outer, c.Outer);
    set(Shown.Form, c.Form);
    // Reset for each case, so Times counts only this press.
    Asked = {};
    PressF1(Inner);
    EXPECT_EQ(Asked.Times, 1) << c.Name;
    EXPECT_EQ(Asked.Command, c.Command) << c.Name;
    EXPECT_EQ(Asked.Context, c.Context) << c.Name;
    EXPECT_EQ(Asked.Keyword, c.Keyword) << c.Name;
  }
}

// Nothing is asked without a topic, with Shift held, or with no handler. In that last case
// HelpContext(5) returns false.
TEST_F(HelpKeyTest, NoTopicNoHandlerOrAModifierAsksNothing) {
  PressF1(Inner);
  EXPECT_EQ(Asked.Times, 0) << "no control names a topic";
  Inner->SetHelpContext(5);
  PressF1(Inner, Qt::ShiftModifier);
  EXPECT_EQ(Asked.Times, 0) << "Shift+F1 is not the help key";
  Application->OnHelp.Clear();
  PressF1(Inner);  // nothing happens without a handler
  EXPECT_FALSE(Application->HelpContext(5));
  EXPECT_EQ(Asked.Times, 0);
}

}  // namespace
