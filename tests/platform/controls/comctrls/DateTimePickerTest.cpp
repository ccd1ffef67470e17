/*
 * Shows a form with a date picker and a time picker loaded from text, and checks their Qt editors.
 * It covers the moment each shows, stepping a section with Up, MinDate and MaxDate, the check box,
 * a format of its own, free text typed after F2, and streaming through text and binary unchanged.
 * TPickersShown builds the form for each test. Its PressUp focuses a picker and sends Up to the
 * editor, so a test selects the section to step first. A corpus test streams back every picker
 * found in real form files.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <filesystem>

#include "ControlsTestSupport.h"
#include "CorpusBlocks.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/controls/comctrls/ComCtrlsUnit.h"
#include "platform/controls/comctrls/DateTimePicker.h"
#include "platform/core/Streams.h"

namespace {

// 2005-05-25 02:30:10 in the platform's days.
const char* const PickerFormText = R"(object PickerForm: TForm
  Left = 0
  Top = 0
  Width = 300
  Height = 200
  object DatePicker: TDateTimePicker
    Left = 8
    Top = 8
    Width = 186
    Height = 21
    Date = 38497.104282407407400000
    Time = 38497.104282407407400000
    TabOrder = 0
  end
  object TimePicker: TDateTimePicker
    Left = 8
    Top = 40
    Width = 186
    Height = 21
    Date = 38497.104282407407400000
    Time = 38497.104282407407400000
    Kind = dtkTime
    TabOrder = 1
  end
end
)";

// ComCtrls is initialized before the text is read, and events are processed after Show so each
// test starts on a settled form.
struct TPickersShown {
  TPickersShown() {
    InitializeComCtrls();
    Form = new TForm(nullptr);
    TextToComponent(PickerFormText, Form);
    Form->Show();
    QApplication::processEvents();
  }
  ~TPickersShown() { Form->Free(); }
  TDateTimePicker* Picker(const char* name) const { return ObjectAs<TDateTimePicker>(Form->FindComponent(name)); }
  void PressUp(TDateTimePicker* picker) const {
    // Focus comes first, then the press and release go straight to the editor widget.
    picker->SetFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(WidgetOf(picker), &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(WidgetOf(picker), &up);
  }
  TForm* Form;
};

TEST(DateTimePicker, ShowsItsKindAndStepsThePartAtTheCursorKeepingTheOther) {
  TPickersShown shown;
  TDateTimePicker* date = shown.Picker("DatePicker");
  TDateTimePicker* time = shown.Picker("TimePicker");
  auto* dateEditor = qobject_cast<QDateTimeEdit*>(WidgetOf(date));
  auto* timeEditor = qobject_cast<QDateTimeEdit*>(WidgetOf(time));
  EXPECT_EQ(dateEditor->date(), QDate(2005, 5, 25));
  EXPECT_TRUE(dateEditor->calendarPopup());
  EXPECT_EQ(timeEditor->time(), QTime(2, 30, 10));
  // A time picker's display format has no year part.
  EXPECT_FALSE(timeEditor->displayFormat().contains("yy"));

  int changes = 0;
  date->OnChange = [&](TObject*) { ++changes; };
  // Up steps only the selected section: the day goes from 25 to 26 while the time 02:30:10 stays.
  dateEditor->setSelectedSection(QDateTimeEdit::DaySection);
  shown.PressUp(date);
  EXPECT_EQ(DateTimeToQt(date->Date()), QDateTime(QDate(2005, 5, 26), QTime(2, 30, 10)));
  EXPECT_EQ(changes, 1);
  timeEditor->setSelectedSection(QDateTimeEdit::HourSection);
  shown.PressUp(time);
  // Time reads back the full moment, so the day 2005-05-25 is kept and only the hour moves from 2
  // to 3.
  EXPECT_EQ(DateTimeToQt(time->Time()), QDateTime(QDate(2005, 5, 25), QTime(3, 30, 10)));

  // Setting the date keeps the time of day, setting the time keeps the day.
  date->SetDate(QtToDateTime(QDateTime(QDate(2024, 3, 9), QTime(0, 0))));
  EXPECT_EQ(DateTimeToQt(date->DateTime()), QDateTime(QDate(2024, 3, 9), QTime(2, 30, 10)));
  EXPECT_EQ(dateEditor->date(), QDate(2024, 3, 9));
  // Only the time of day 23:59 is taken. The 1999 date is dropped and the picker keeps 2005-05-25.
  time->SetTime(QtToDateTime(QDateTime(QDate(1999, 1, 1), QTime(23, 59, 0))));
  EXPECT_EQ(DateTimeToQt(time->DateTime()), QDateTime(QDate(2005, 5, 25), QTime(23, 59, 0)));
}

// Text written, read into a new form and written again must match exactly, and so must the text of
// a form read back from the binary stream.
TEST(DateTimePicker, MomentsStreamThroughTextAndBinaryUnchanged) {
  TPickersShown shown;
  std::string text = ComponentToText(shown.Form);
  EXPECT_NE(text.find("    Kind = dtkTime\n"), std::string::npos) << text;
  auto* copy = new TForm(nullptr);
  TextToComponent(text, copy);
  EXPECT_EQ(ComponentToText(copy), text);
  auto* picker = ObjectAs<TDateTimePicker>(copy->FindComponent("TimePicker"));
  EXPECT_EQ(DateTimeToQt(picker->DateTime()), QDateTime(QDate(2005, 5, 25), QTime(2, 30, 10)));
  copy->Free();
  TMemoryStream binary;
  WriteComponent(binary, shown.Form);
  binary.SetPosition(0);
  auto* fromBinary = new TForm(nullptr);
  ReadComponent(binary, fromBinary);
  EXPECT_EQ(ComponentToText(fromBinary), text);
  fromBinary->Free();
}

TEST(ComCtrlsCorpus, EveryDateTimePickerInRealFormFilesLoadsShowsAndStreamsBack) {
  // The test is skipped when the corpus directory is absent.
  if (!std::filesystem::is_directory(MORVANE_CORPUS_DIR)) GTEST_SKIP() << "no corpus at " << MORVANE_CORPUS_DIR;
  InitializeComCtrls();
  std::set<std::string> family = {"TDateTimePicker"};
  // The result must name TDateTimePicker, the one class asked for.
  EXPECT_EQ(CheckCorpusBlocksStreamBack(CorpusBlocks(MORVANE_CORPUS_DIR, family)), family);
}

}  // namespace

#include <QCheckBox>
#include <QLineEdit>

#include "platform/controls/comctrls/PickerFormat.h"

namespace {

// Midnight of the given day as the platform's moment, used for the bounds below.
long double DayOf(int year, int month, int day) {
  return QtToDateTime(QDateTime(QDate(year, month, day), QTime(0, 0)));
}

TEST(DateTimePicker, MinDateAndMaxDateBoundTheDayAndStreamWhenSet) {
  TPickersShown shown;
  TDateTimePicker* date = shown.Picker("DatePicker");
  auto* editor = qobject_cast<QDateTimeEdit*>(WidgetOf(date));
  date->SetMaxDate(DayOf(2005, 5, 26));
  date->SetMinDate(DayOf(2005, 5, 1));
  editor->setSelectedSection(QDateTimeEdit::DaySection);
  shown.PressUp(date);
  // The first Up reaches the 26th, the MaxDate. The second has nowhere to go.
  shown.PressUp(date);
  EXPECT_EQ(editor->date(), QDate(2005, 5, 26)) << "the arrows stop at MaxDate";
  // A day before MinDate is raised to May 1, and the time of day is kept.
  date->SetDate(DayOf(2004, 1, 1));
  EXPECT_EQ(DateTimeToQt(date->Date()).date(), QDate(2005, 5, 1));
  EXPECT_EQ(DateTimeToQt(date->Date()).time(), QTime(2, 30, 10)) << "the time of day stays";
  std::string text = ComponentToText(shown.Form);
  // The text's moment 38497 is 2005-05-25, so the 26th is 38498 and May 1, 24 days earlier, is
  // 38473. MaxDate is written before MinDate.
  EXPECT_NE(text.find("    MaxDate = 38498d\n    MinDate = 38473d\n"), std::string::npos) << text;
  TShownForm copy;
  TextToComponent(text, copy.Form);
  EXPECT_EQ(ComponentToText(copy.Form), text);
  auto* read = ObjectAs<TDateTimePicker>(copy.Form->FindComponent("TimePicker"));
  // TimePicker never had a bound set, so none was written and MinDate reads back 0.
  EXPECT_EQ(read->MinDate(), 0) << "no bound is not written";
}

TEST(DateTimePicker, ItsCheckBoxTurnsTheDateOnAndOffByClicks) {
  TPickersShown shown;
  TDateTimePicker* date = shown.Picker("DatePicker");
  int changes = 0;
  date->OnChange = [&](TObject*) { ++changes; };
  date->SetShowCheckbox(true);
  auto* editor = qobject_cast<QDateTimeEdit*>(WidgetOf(date));
  // After SetShowCheckbox the editor holds a QCheckBox, checked at first.
  auto* box = editor->findChild<QCheckBox*>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isChecked());
  // Presses and releases at the box's centre, with the left button held only during the press.
  auto click = [&] {
    QPoint at = box->rect().center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, QPointF(at), box->mapToGlobal(QPointF(at)), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(box, &event);
    }
  };
  click();
  EXPECT_FALSE(date->Checked());
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(editor->findChild<QLineEdit*>()->isEnabled()) << "unchecked, the date shows greyed";
  editor->setSelectedSection(QDateTimeEdit::DaySection);
  shown.PressUp(date);
  EXPECT_EQ(editor->date(), QDate(2005, 5, 25)) << "and does not change";
  click();
  EXPECT_TRUE(date->Checked());
  EXPECT_EQ(changes, 2);
  std::string text = ComponentToText(shown.Form);
  EXPECT_NE(text.find("    ShowCheckbox = True\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Checked"), std::string::npos) << "checked is the default";
}

TEST(DateTimePicker, AFormatOfItsOwnIsShown) {
  // Each pair maps a picker format to its Qt form. Quoted text and the day, month, year and hour
  // letters pass through, while tt becomes AP and t becomes A.
  const std::pair<const char*, const char*> formats[] = {
      {"dd/MM/yyyy", "dd/MM/yyyy"},           {"d MMM yy", "d MMM yy"},
      {"hh':'mm tt", "hh':'mm AP"},           {"dddd, MMMM d", "dddd, MMMM d"},
      {"'Week of' d", "'Week of' d"},         {"HH:mm:ss t", "HH:mm:ss A"},
      {"yyyy-MM-dd 'at' H", "yyyy-MM-dd 'at' H"}};
  for (auto [given, qt] : formats) EXPECT_EQ(PickerFormatToQt(given), qt) << given;
  TPickersShown shown;
  TDateTimePicker* date = shown.Picker("DatePicker");
  date->SetFormat("d MMM yyyy");
  // The editor shows the date in the set format through the current QLocale.
  EXPECT_EQ(qobject_cast<QDateTimeEdit*>(WidgetOf(date))->text(), QLocale().toString(QDate(2005, 5, 25), "d MMM yyyy"));
  EXPECT_NE(ComponentToText(shown.Form).find("    Format = 'd MMM yyyy'\n"), std::string::npos);
}

}  // namespace

namespace {

// Sends a key press and release straight to a widget, with optional text for typed characters.
void Key(QWidget* widget, int key, const QString& text = QString()) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &up);
}

// F2 opens a line for free text only when ParseInput is set. Each line ended with Return goes to
// OnUserInput, which may refuse it or change the moment it is given.
TEST(DateTimePicker, WithParseInputF2TakesFreeTextThroughOnUserInput) {
  TPickersShown shown;
  TDateTimePicker* date = shown.Picker("DatePicker");
  auto* editor = qobject_cast<QDateTimeEdit*>(WidgetOf(date));
  date->SetFocus();
  Key(editor, Qt::Key_F2);
  EXPECT_FALSE(date->ReadingUserInput()) << "only with ParseInput";
  date->SetParseInput(true);
  std::vector<std::string> asked;
  date->OnUserInput = [&](TObject*, const std::string& text, long double& moment, bool& allow) {
    asked.push_back(text);
    allow = text == "tomorrow";
    // Accepting "tomorrow" adds one day to the moment, so the 25th becomes the 26th.
    if (allow) moment += 1;
  };
  // Opens the line with F2, types each character with its upper-case key code and its own text,
  // ends with Return or Escape, then processes events.
  auto typeLine = [&](const QString& text, int end) {
    Key(editor, Qt::Key_F2);
    ASSERT_TRUE(date->ReadingUserInput());
    // The free-text line is found by its object name.
    QWidget* line = editor->findChild<QLineEdit*>("morvaneUserInput");
    for (QChar c : text) Key(line, c.toUpper().unicode(), QString(c));
    Key(line, end);
    QApplication::processEvents();
  };
  typeLine("tomorrow", Qt::Key_Return);
  EXPECT_FALSE(date->ReadingUserInput());
  EXPECT_EQ(editor->date(), QDate(2005, 5, 26));
  typeLine("never", Qt::Key_Return);
  EXPECT_EQ(editor->date(), QDate(2005, 5, 26)) << "refused by the handler";
  typeLine("tomorrow", Qt::Key_Escape);
  EXPECT_EQ(asked, (std::vector<std::string>{"tomorrow", "never"})) << "Escape drops the text";
  // Without a handler, text in the shown format is taken.
  date->OnUserInput.Clear();
  // With no handler, the text is read in the shown format, and the test expects 1 February 2006,
  // day first.
  typeLine("01/02/2006", Qt::Key_Return);
  EXPECT_EQ(DateTimeToQt(date->DateTime()), QDateTime(QDate(2006, 2, 1), QTime(2, 30, 10))) << "the time stays";
}

}  // namespace
