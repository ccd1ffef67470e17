/*
 * Tests the month calendar control on a shown form. The fixture places one calendar dated 8 March
 * 2024 and logs its OnClick and OnDblClick into Events. Tests pick days by clicking a cell of the
 * calendar's inner day table or by sending keys to that table, set bounds from code, and stream
 * the form to text and back. Dates are compared as the values Day gives for midnight.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QTableView>

#include "ControlsTestSupport.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/controls/comctrls/ComCtrlsUnit.h"
#include "platform/controls/comctrls/DateTimePicker.h"
#include "platform/controls/comctrls/MonthCalendar.h"

namespace {

// Turns a calendar day at midnight into the control's date value through QtToDateTime, so expected
// dates compare exactly with Date().
long double Day(int year, int month, int day) { return QtToDateTime(QDateTime(QDate(year, month, day), QTime(0, 0))); }

class MonthCalendarTest : public ::testing::Test {
 protected:
  // Shown is declared before Calendar, so its form already exists when this body runs. The
  // calendar is owned by that form and placed on it.
  MonthCalendarTest() {
    InitializeComCtrls();
    Calendar = new TMonthCalendar(Shown.Form);
    // The name lets the streamed copy find the calendar again.
    Calendar->SetName("Calendar1");
    Calendar->SetParent(Shown.Form);
    Calendar->SetBounds(8, 8, 280, 200);
    Calendar->SetDate(Day(2024, 3, 8));
    Calendar->OnClick = [this](TObject*) { Events += "click "; };
    Calendar->OnDblClick = [this](TObject*) { Events += "dblclick "; };
    QApplication::processEvents();
  }
  // The day grid is a QTableView child of the calendar's widget; keys and clicks go to it.
  QTableView* Days() const { return WidgetOf(Calendar)->findChild<QTableView*>(); }
  void Press(int key) const {
    // Focus is set first so the calendar takes the key. Only a key press is sent, with no release.
    Calendar->SetFocus();
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(Days(), &down);
  }
  TShownForm Shown{320, 240};
  TMonthCalendar* Calendar;
  std::string Events;
};

TEST_F(MonthCalendarTest, ADayPickedByAClickOrTheKeysBecomesTheDate) {
  QTableView* days = Days();
  ASSERT_NE(days, nullptr);
  // The 15th shows once, in the month shown.
  QModelIndex fifteenth;
  // The loop keeps the last cell reading "15".
  for (int row = 0; row < days->model()->rowCount(); ++row)
    for (int col = 0; col < days->model()->columnCount(); ++col)
      if (days->model()->index(row, col).data().toString() == "15") fifteenth = days->model()->index(row, col);
  ASSERT_TRUE(fifteenth.isValid());
  QPoint at = days->visualRect(fifteenth).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, QPointF(at), days->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(days->viewport(), &event);
  }
  EXPECT_EQ(Calendar->Date(), Day(2024, 3, 15));
  // A mouse pick fires OnClick once.
  EXPECT_EQ(Events, "click ");
  Press(Qt::Key_Right);
  EXPECT_EQ(Calendar->Date(), Day(2024, 3, 16));
  // The arrow move fired nothing; Return adds a click and then a double click.
  Press(Qt::Key_Return);
  EXPECT_EQ(Events, "click click dblclick ");
}

TEST_F(MonthCalendarTest, TheDateStaysBetweenMinDateAndMaxDate) {
  Calendar->SetMaxDate(Day(2024, 3, 10));
  Calendar->SetMinDate(Day(2024, 3, 1));
  // MaxDate is set first, so this later SetDate past it is held to 10 March.
  Calendar->SetDate(Day(2024, 4, 2));
  EXPECT_EQ(Calendar->Date(), Day(2024, 3, 10));
  Press(Qt::Key_Right);  // past MaxDate: nowhere to go
  EXPECT_EQ(Calendar->Date(), Day(2024, 3, 10));
  // The Qt widget's selected date matches the clamped Date.
  EXPECT_EQ(qobject_cast<QCalendarWidget*>(WidgetOf(Calendar))->selectedDate(), QDate(2024, 3, 10));
  // A date before MinDate with a time of day of 0.75 comes back as MinDate exactly, with no time
  // part.
  Calendar->SetDate(Day(2023, 1, 1) + 0.75L);
  EXPECT_EQ(Calendar->Date(), Day(2024, 3, 1));
  EXPECT_TRUE(Events.empty());  // changes from code are no clicks
}

TEST_F(MonthCalendarTest, TheDateItsBoundsAndItsLookStreamBack) {
  Calendar->SetMinDate(Day(2024, 1, 1));
  Calendar->SetWeekNumbers(true);
  Calendar->SetFirstDayOfWeek(dowSunday);
  std::string text = ComponentToText(Shown.Form);
  // Date and FirstDayOfWeek must be written as adjacent lines, and MaxDate, never set, must not be
  // written at all.
  EXPECT_NE(text.find("    Date = 45359d\n    FirstDayOfWeek = dowSunday\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("    MinDate = 45292d\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("MaxDate"), std::string::npos) << text;
  EXPECT_NE(text.find("    WeekNumbers = True\n"), std::string::npos) << text;
  TShownForm copy;
  TextToComponent(text, copy.Form);
  auto* calendar = dynamic_cast<TMonthCalendar*>(copy.Form->FindComponent("Calendar1"));
  ASSERT_NE(calendar, nullptr);
  auto* widget = qobject_cast<QCalendarWidget*>(WidgetOf(calendar));
  // The copy's widget shows the streamed date, first day and ISO week numbers, and the copy writes
  // the same text again.
  EXPECT_EQ(widget->selectedDate(), QDate(2024, 3, 8));
  EXPECT_EQ(widget->firstDayOfWeek(), Qt::Sunday);
  EXPECT_EQ(widget->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
  EXPECT_EQ(ComponentToText(copy.Form), text);
}

}  // namespace
