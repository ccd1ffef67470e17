/*
 * Tests a spin edit through its underlying Qt spin box. TSpinShown puts the spin edit on a shown
 * form with range 0 to 50, value 10 and increment 5, then gives it the focus. It sends key presses
 * and releases straight to the widget. The tests check stepping and clamping at the bounds, which
 * typed characters reach the value, the case of equal bounds, and streaming to text and back. A
 * last test runs every spin edit found in a corpus of form files through loading, showing and
 * streaming, and skips when the corpus directory is missing.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QSpinBox>
#include <filesystem>

#include "ControlsTestSupport.h"
#include "CorpusBlocks.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/controls/spin/SpinEdit.h"
#include "platform/controls/spin/SpinUnit.h"
#include "platform/controls/stdctrls/StdCtrls.h"

namespace {

struct TSpinShown {
  TSpinShown() {
    InitializeStdCtrls();
    InitializeSpin();
    Form = new TForm(nullptr);
    Form->SetBounds(0, 0, 300, 200);
    Spin = new TSpinEdit(Form);
    Spin->SetParent(Form);
    Spin->SetMinValue(0);
    Spin->SetMaxValue(50);
    Spin->SetValue(10);
    Spin->SetIncrement(5);
    Form->Show();
    QApplication::processEvents();
    // The focus is set only after the form is shown and its events are processed, so the spin's
    // widget exists when the keys arrive.
    Spin->SetFocus();
  }
  ~TSpinShown() { Form->Free(); }
  void Press(int key, const QString& text = QString()) const {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(WidgetOf(Spin), &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(WidgetOf(Spin), &up);
  }
  void Type(const QString& text) const {
    // Qt's key codes for letters are those of the capitals, so a letter is sent with its capital's
    // code and the character itself as the event text. For example, "x" goes as Key_X with the
    // text "x".
    for (QChar c : text) Press(c.isLetter() ? c.toUpper().unicode() : c.unicode(), QString(c));
  }
  // Reads the text the Qt spin box displays, as opposed to the Value() held by the control.
  QString Shown() const { return qobject_cast<QSpinBox*>(WidgetOf(Spin))->text(); }
  TForm* Form;
  TSpinEdit* Spin;
};

TEST(SpinEdit, ArrowKeysStepByIncrementAndStopAtTheBounds) {
  TSpinShown shown;
  int changes = 0;
  shown.Spin->OnChange = [&](TObject*) { ++changes; };
  shown.Press(Qt::Key_Up);
  // One Up step adds the increment, 10 + 5 = 15, and fires OnChange once.
  EXPECT_EQ(shown.Spin->Value(), 15);
  EXPECT_EQ(changes, 1);
  shown.Spin->SetValue(48);
  shown.Press(Qt::Key_Up);
  // From 48, a step of 5 would reach 53, so it stops at the maximum of 50. A further step leaves
  // it there.
  EXPECT_EQ(shown.Spin->Value(), 50);
  shown.Press(Qt::Key_Up);
  EXPECT_EQ(shown.Spin->Value(), 50);
  shown.Spin->SetValue(-7);
  // SetValue itself clamps a value below the minimum, and the widget shows the clamped value.
  EXPECT_EQ(shown.Spin->Value(), 0);
  EXPECT_EQ(shown.Shown(), "0");
  // Moving a bound brings the value inside.
  shown.Spin->SetValue(40);
  shown.Spin->SetMaxValue(30);
  EXPECT_EQ(shown.Spin->Value(), 30);
}

TEST(SpinEdit, LettersAreRefusedAndTypedDigitsBecomeTheValue) {
  TSpinShown shown;
  // Selecting everything first makes the typed characters replace the shown "10" rather than add
  // to it.
  qobject_cast<QSpinBox*>(WidgetOf(shown.Spin))->selectAll();
  shown.Type("2x7b");
  // Of "2x7b" only the digits get through, so the text reads 27 and the value follows it.
  EXPECT_EQ(shown.Shown(), "27");
  EXPECT_EQ(shown.Spin->Value(), 27);
  shown.Spin->SetEditorEnabled(false);
  shown.Type("3");
  // With the editor disabled, typing no longer changes the value.
  EXPECT_EQ(shown.Spin->Value(), 27);
  shown.Press(Qt::Key_Down);  // the arrows still step
  // One Down step from 27 gives 27 - 5 = 22.
  EXPECT_EQ(shown.Spin->Value(), 22);
}

TEST(SpinEdit, EqualBoundsMeanNoBoundsAndTheValueStreams) {
  TSpinShown shown;
  shown.Spin->SetMaxValue(0);
  shown.Spin->SetValue(-1000);
  // The maximum of 0 now equals the minimum of 0, so -1000 is kept even though it lies below both.
  EXPECT_EQ(shown.Spin->Value(), -1000);
  shown.Spin->SetName("Spin1");
  std::string text = ComponentToText(shown.Form);
  EXPECT_NE(text.find("    MaxValue = 0\n    MinValue = 0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    Value = -1000\n"), std::string::npos) << text;
  auto* copy = new TForm(nullptr);
  TextToComponent(text, copy);
  EXPECT_EQ(ObjectAs<TSpinEdit>(copy->FindComponent("Spin1"))->Value(), -1000);
  EXPECT_EQ(ComponentToText(copy), text);
  copy->Free();
}

TEST(SpinCorpus, EveryObjectOfTheFamilyInRealFormFilesLoadsShowsAndStreamsBack) {
  // The corpus directory is named by the MORVANE_CORPUS_DIR macro. When no such directory exists,
  // the test is skipped rather than failed.
  if (!std::filesystem::is_directory(MORVANE_CORPUS_DIR)) GTEST_SKIP() << "no corpus at " << MORVANE_CORPUS_DIR;
  InitializeStdCtrls();
  InitializeSpin();
  std::set<std::string> family = {"TSpinEdit"};
  std::set<std::string> seen = CheckCorpusBlocksStreamBack(CorpusBlocks(MORVANE_CORPUS_DIR, family));
  // The returned set holds the class names actually met, so the check also fails when the corpus
  // holds no TSpinEdit at all.
  EXPECT_EQ(seen, family);
}

}  // namespace
