/*
 * Tests the up-down control with an edit as its associate. A form text pairs Edit1 with UpDown1,
 * bounded 1 to 5 at position 3, and the fixture clicks the upper or lower arrow or types into the
 * edit. Tests check stepping, wrapping, refusal through OnChanging, key steps and thousands
 * separators. They also check moving beside a new associate and repeats while an arrow is held,
 * driven by timer messages sent straight to the control. The position shows as the edit's text.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <filesystem>

#include "ControlsTestSupport.h"
#include "CorpusBlocks.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/controls/comctrls/ComCtrlsUnit.h"
#include "platform/controls/comctrls/UpDown.h"
#include "platform/controls/stdctrls/StdCtrls.h"
#include "platform/core/Exceptions.h"

namespace {

const char* const UpDownFormText = R"(object UpDownForm: TForm
  Left = 0
  Top = 0
  Width = 300
  Height = 200
  object Edit1: TEdit
    Left = 8
    Top = 8
    Width = 60
    Height = 21
    TabOrder = 0
  end
  object UpDown1: TUpDown
    Left = 68
    Top = 8
    Width = 16
    Height = 21
    Associate = Edit1
    Min = 1
    Max = 5
    Position = 3
    TabOrder = 1
  end
end
)";

struct TUpDownShown {
  TUpDownShown() {
    // Standard controls are initialized as well, since the form text holds a TEdit.
    InitializeStdCtrls();
    InitializeComCtrls();
    Form = new TForm(nullptr);
    TextToComponent(UpDownFormText, Form);
    Form->Show();
    QApplication::processEvents();
    Edit = ObjectAs<TEdit>(Form->FindComponent("Edit1"));
    UpDown = ObjectAs<TUpDown>(Form->FindComponent("UpDown1"));
  }
  ~TUpDownShown() { Form->Free(); }
  // The arrows share the control's 21-pixel height, so y 3 hits the upper arrow and Height minus 3
  // hits the lower one.
  void PressUp() const { ClickAt(UpDown, QPoint(8, 3)); }
  void PressDown() const { ClickAt(UpDown, QPoint(8, UpDown->Height() - 3)); }
  // Replaces the edit's text as a user does: select all, then type.
  void Type(const QString& text) const {
    Edit->SetFocus();
    Edit->SelectAll();
    for (QChar c : text) {
      // Each key carries its character as text, so it replaces the selected text.
      QKeyEvent down(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
      QApplication::sendEvent(WidgetOf(Edit), &down);
    }
  }
  TForm* Form;
  TEdit* Edit;
  TUpDown* UpDown;
};

TEST(UpDown, TheArrowsStepTheAssociatedEditWithinItsBounds) {
  TUpDownShown shown;
  EXPECT_EQ(shown.Edit->Text(), "3");  // the position shows at once
  shown.PressUp();
  EXPECT_EQ(shown.UpDown->Position(), 4);
  EXPECT_EQ(shown.Edit->Text(), "4");
  shown.PressUp();
  shown.PressUp();
  EXPECT_EQ(shown.Edit->Text(), "5");  // Max holds without Wrap
  shown.UpDown->SetWrap(true);
  shown.PressUp();
  // With Wrap, a step up from Max 5 goes to Min 1, and a step down from 1 goes back to 5.
  EXPECT_EQ(shown.Edit->Text(), "1");
  shown.PressDown();
  EXPECT_EQ(shown.Edit->Text(), "5");

  // A number typed into the edit is where the next step starts.
  shown.Type("2");
  EXPECT_EQ(shown.Edit->Text(), "2");
  shown.PressUp();
  // The step starts from the edit's 2, not from the last position 5.
  EXPECT_EQ(shown.UpDown->Position(), 3);
  EXPECT_EQ(shown.Edit->Text(), "3");
}

TEST(UpDown, ChangingCanRefuseAStepAndClickTellsTheButton) {
  TUpDownShown shown;
  std::vector<std::string> log;
  bool allow = false;
  shown.UpDown->OnChanging = [&](TObject*, bool& allowChange) {
    allowChange = allow;
    log.push_back("changing");
  };
  shown.UpDown->OnChangingEx = [&](TObject*, bool&, int16_t value, TUpDownDirection direction) {
    log.push_back("ex " + std::to_string(value) + (direction == updUp ? " up" : " down"));
  };
  shown.UpDown->OnClick = [&](TObject*, TUDBtnType button) { log.push_back(button == btNext ? "next" : "prev"); };
  // Refused, OnChanging runs and the position stays 3. OnChangingEx is not called, but OnClick
  // still reports btNext.
  shown.PressUp();
  EXPECT_EQ(shown.UpDown->Position(), 3);
  allow = true;
  shown.PressDown();
  EXPECT_EQ(shown.UpDown->Position(), 2);
  // When allowed, OnChangingEx gets the new value 2 and the down direction before OnClick reports
  // btPrev.
  EXPECT_EQ(log, (std::vector<std::string>{"changing", "next", "changing", "ex 2 down", "prev"}));
}

TEST(UpDown, ArrowKeysStepItWhileFocusedAndThousandsAreSeparated) {
  TUpDownShown shown;
  // TabStop lets the up-down take focus, so the keys reach it: 3 goes up to 4 and 5, then down to
  // 4.
  shown.UpDown->SetTabStop(true);
  shown.UpDown->SetFocus();
  for (int key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down}) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(WidgetOf(shown.UpDown), &down);
  }
  EXPECT_EQ(shown.UpDown->Position(), 4);
  // Max is raised first so 12345 is not held at 5.
  shown.UpDown->SetMax(100000);
  shown.UpDown->SetPosition(12345);
  EXPECT_EQ(shown.Edit->Text(), "12,345");
  shown.PressUp();
  EXPECT_EQ(shown.Edit->Text(), "12,346");
  shown.UpDown->SetThousands(false);
  // Turning Thousands off rewrites the edit's text at once.
  EXPECT_EQ(shown.Edit->Text(), "12346");
}

TEST(UpDown, AnAssociateSetInCodeTakesTheUpDownToItsSide) {
  TUpDownShown shown;
  auto* other = new TEdit(shown.Form);
  other->SetParent(shown.Form);
  other->SetBounds(100, 50, 80, 25);
  shown.UpDown->SetAssociate(other);
  // other spans 100 to 180 across, so the 16-wide up-down moves to 180 to 196 and takes other's
  // top and height, 50 to 75. other's text takes the position 3.
  EXPECT_EQ(shown.UpDown->BoundsRect(), Rect(180, 50, 196, 75));
  EXPECT_EQ(other->Text(), "3");
  shown.UpDown->SetAlignButton(udLeft);
  // With udLeft it sits before the edit, at 100 minus 16.
  EXPECT_EQ(shown.UpDown->Left(), 100 - 16);
  EXPECT_THROW(shown.UpDown->SetAssociate(shown.UpDown), EInvalidOperation);
  other->Free();  // the up-down forgets it
  EXPECT_EQ(shown.UpDown->Associate(), nullptr);
  shown.PressUp();
  // With no associate left, the arrows still step the position.
  EXPECT_EQ(shown.UpDown->Position(), 4);
}

TEST(ComCtrlsCorpus, EveryObjectOfTheFamilyInRealFormFilesLoadsShowsAndStreamsBack) {
  if (!std::filesystem::is_directory(MORVANE_CORPUS_DIR)) GTEST_SKIP() << "no corpus at " << MORVANE_CORPUS_DIR;
  InitializeStdCtrls();
  InitializeComCtrls();
  std::set<std::string> family = {"TUpDown"};
  // The set of class names returned must equal the family.
  std::set<std::string> seen = CheckCorpusBlocksStreamBack(CorpusBlocks(MORVANE_CORPUS_DIR, family));
  EXPECT_EQ(seen, family);
}

}  // namespace

namespace {

TEST(UpDown, AHeldArrowRepeatsItsStepWhileThePointerStaysOnIt) {
  TUpDownShown shown;
  // Max is raised so the upward repeats are not held at 5.
  shown.UpDown->SetMax(100);
  const QPoint up(8, 3), down(8, shown.UpDown->Height() - 3);
  // A press steps once at once, from 3 to 2, before any timer message.
  SendMouse(shown.UpDown, QEvent::MouseButtonPress, down, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(shown.UpDown->Position(), 2);
  // Timer messages are sent straight to the control with the repeat's timer id, so no real time
  // passes. The second tick finds 1 at Min.
  shown.UpDown->Perform(WM_TIMER, TAutoRepeat::TimerId, 0);
  shown.UpDown->Perform(WM_TIMER, TAutoRepeat::TimerId, 0);
  EXPECT_EQ(shown.UpDown->Position(), 1) << "held down, it stops at Min";
  SendMouse(shown.UpDown, QEvent::MouseButtonRelease, down, Qt::LeftButton, Qt::NoButton);

  // From 1, the press steps to 2 and one tick steps to 3.
  SendMouse(shown.UpDown, QEvent::MouseButtonPress, up, Qt::LeftButton, Qt::LeftButton);
  shown.UpDown->Perform(WM_TIMER, TAutoRepeat::TimerId, 0);
  EXPECT_EQ(shown.UpDown->Position(), 3);
  EXPECT_EQ(shown.Edit->Text(), "3");
  // Off the arrow the repeats wait; released, they end.
  SendMouse(shown.UpDown, QEvent::MouseMove, down, Qt::NoButton, Qt::LeftButton);
  shown.UpDown->Perform(WM_TIMER, TAutoRepeat::TimerId, 0);
  EXPECT_EQ(shown.UpDown->Position(), 3);
  SendMouse(shown.UpDown, QEvent::MouseMove, up, Qt::NoButton, Qt::LeftButton);
  shown.UpDown->Perform(WM_TIMER, TAutoRepeat::TimerId, 0);
  // Back on the upper arrow, a tick steps again, from 3 to 4.
  EXPECT_EQ(shown.UpDown->Position(), 4);
  SendMouse(shown.UpDown, QEvent::MouseButtonRelease, up, Qt::LeftButton, Qt::NoButton);
  shown.UpDown->Perform(WM_TIMER, TAutoRepeat::TimerId, 0);
  EXPECT_EQ(shown.UpDown->Position(), 4);
}

}  // namespace
