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
  EXPECT_FALSE(timeEditor->displayFormat().contains("yy"));

  int changes = 0;
  date->OnChange = [&](TObject*) { ++changes; };
  dateEditor->setSelectedSection(QDateTimeEdit::DaySection);
  shown.PressUp(date);
  EXPECT_EQ(DateTimeToQt(date->Date()), QDateTime(QDate(2005, 5, 26), QTime(2, 30, 10)));
  EXPECT_EQ(changes, 1);
  timeEditor->setSelectedSection(QDateTimeEdit::HourSection);
  shown.PressUp(time);
  EXPECT_EQ(DateTimeToQt(time->Time()), QDateTime(QDate(2005, 5, 25), QTime(3, 30, 10)));

  // Setting the date keeps the time of day, setting the time keeps the day.
  date->SetDate(QtToDateTime(QDateTime(QDate(2024, 3, 9), QTime(0, 0))));
  EXPECT_EQ(DateTimeToQt(date->DateTime()), QDateTime(QDate(2024, 3, 9), QTime(2, 30, 10)));
  EXPECT_EQ(dateEditor->date(), QDate(2024, 3, 9));
  time->SetTime(QtToDateTime(QDateTime(QDate(1999, 1, 1), QTime(23, 59, 0))));
  EXPECT_EQ(DateTimeToQt(time->DateTime()), QDateTime(QDate(2005, 5, 25), QTime(23, 59, 0)));
}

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
  if (!std::filesystem::is_directory(MORVANE_CORPUS_DIR)) GTEST_SKIP() << "no corpus at " << MORVANE_CORPUS_DIR;
  InitializeComCtrls();
  std::set<std::string> family = {"TDateTimePicker"};
  EXPECT_EQ(CheckCorpusBlocksStreamBack(CorpusBlocks(MORVANE_CORPUS_DIR, family)), family);
}

}  // namespace
