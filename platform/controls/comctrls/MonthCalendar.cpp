/*
 * Keeps the calendar's date, bounds and look in fields and pushes them all into the native Qt
 * calendar through ConfigureCalendar: once when the widget is made, and again after each setter
 * while the widget exists. Days pass between the two sides as whole day numbers. DayOf floors a
 * value before turning it into a QDate, and DayNumber gives the day number of a date's midnight.
 * The user's picks come back through the calendar's signals, which are ignored while FUpdating is
 * set, so the program's own changes fire no OnClick. Bounds are applied only once loading is over,
 * either in the setters or in Loaded.
 */
#include "platform/controls/comctrls/MonthCalendar.h"

#include <QCalendarWidget>
#include <QLocale>
#include <QTextCharFormat>
#include <algorithm>
#include <cmath>

#include "platform/controls/ControlPublishing.h"
#include "platform/controls/comctrls/DateTimePicker.h"
#include "platform/windows/MessageQueue.h"
#include "platform/windows/QtWindows.h"

namespace {
// Flooring first drops any time of day, so 1234.75 and 1234.0 give the same QDate.
QDate DayOf(long double value) { return DateTimeToQt(std::floor(value)).date(); }
long double DayNumber(const QDate& date) { return QtToDateTime(QDateTime(date, QTime(0, 0))); }
}  // namespace

TMonthCalendar::TMonthCalendar(TComponent* owner)
    : TWinControl(owner), FDate(DayNumber(QDate::currentDate())) {
  FControlStyle.Exclude(csSetCaption);
  // OnClick and OnDblClick come from days picked, not from every press on
  // the month's arrows.
  FControlStyle.Exclude(csClickEvents);
  FTabStop = true;
  SetBounds(0, 0, 225, 160);
}

// Null while there is no window. The setters then change only the fields, and the next
// CreateNativeWidget takes them up.
QCalendarWidget* TMonthCalendar::Calendar() const {
  return FHandle ? qobject_cast<QCalendarWidget*>(WindowWidget(FHandle)) : nullptr;
}

QWidget* TMonthCalendar::CreateNativeWidget(const TCreateParams&, QWidget* parent) {
  auto* calendar = new QCalendarWidget(parent);
  calendar->setGridVisible(false);
  // A pick of the day Date already holds changes nothing and fires no OnClick. Any other pick
  // becomes Date first, so an OnClick handler reads the new day.
  QObject::connect(calendar, &QCalendarWidget::selectionChanged, [this, calendar] {
    if (FUpdating) return;
    long double day = DayNumber(calendar->selectedDate());
    if (day == FDate) return;
    FDate = day;
    CallGuarded([this] { Click(); });
  });
  // Qt emits activated for a double click or Enter on a day.
  QObject::connect(calendar, &QCalendarWidget::activated, [this] { CallGuarded([this] { DblClick(); }); });
  ConfigureCalendar(calendar);
  return calendar;
}

void TMonthCalendar::ConfigureCalendar(QCalendarWidget* calendar) {
  // Setting the bounds and the selected date can make Qt emit selectionChanged. FUpdating keeps
  // the handler from reading that back into FDate or firing OnClick, and TDone clears the flag on
  // every way out, an exception included.
  FUpdating = true;
  struct TDone {
    bool& Flag;
    ~TDone() { Flag = false; }
  } done{FUpdating};
  // A bound of 0 means none, so the calendar gets a fixed range from year 100 to 9999.
  calendar->setMinimumDate(FMinDate != 0 ? DayOf(FMinDate) : QDate(100, 1, 1));
  calendar->setMaximumDate(FMaxDate != 0 ? DayOf(FMaxDate) : QDate(9999, 12, 31));
  calendar->setSelectedDate(DayOf(FDate));
  // TCalDayOfWeek counts Monday as 0 and Qt::DayOfWeek counts it as 1, so dowSunday (6) becomes
  // Qt::Sunday (7).
  calendar->setFirstDayOfWeek(FFirstDayOfWeek == dowLocaleDefault
                                  ? QLocale().firstDayOfWeek()
                                  : static_cast<Qt::DayOfWeek>(FFirstDayOfWeek + 1));
  calendar->setVerticalHeaderFormat(FWeekNumbers ? QCalendarWidget::ISOWeekNumbers
                                                 : QCalendarWidget::NoVerticalHeader);
  // A null QDate clears every day's format, so a circle turned off, or yesterday's mark, does not
  // stay.
  calendar->setDateTextFormat(QDate(), QTextCharFormat());
  if (FShowTodayCircle) {
    QTextCharFormat today;
    today.setFontWeight(QFont::Bold);
    today.setForeground(QColor(192, 0, 0));
    calendar->setDateTextFormat(QDate::currentDate(), today);
  }
}

// Floors the value and each bound that is set, then clamps. With MinDate 100.6 and a value of
// 99.2, the value floors to 99 and is raised to 100.
long double TMonthCalendar::Bounded(long double value) const {
  value = std::floor(value);
  if (FMinDate != 0) value = std::max(value, std::floor(FMinDate));
  if (FMaxDate != 0) value = std::min(value, std::floor(FMaxDate));
  return value;
}

void TMonthCalendar::SetDate(long double value) {
  // While loading, Date is kept as streamed, because MinDate and MaxDate come after it in the
  // stream and are not yet read. Loaded bounds it.
  if (!ComponentState().Contains(csLoading)) value = Bounded(value);
  FDate = value;
  if (QCalendarWidget* calendar = Calendar()) ConfigureCalendar(calendar);
}

void TMonthCalendar::SetMinDate(long double value) {
  FMinDate = value;
  // A new bound pulls a Date that lies outside it back in at once, unless the form is loading.
  if (!ComponentState().Contains(csLoading)) FDate = Bounded(FDate);
  if (QCalendarWidget* calendar = Calendar()) ConfigureCalendar(calendar);
}

void TMonthCalendar::SetMaxDate(long double value) {
  FMaxDate = value;
  if (!ComponentState().Contains(csLoading)) FDate = Bounded(FDate);
  if (QCalendarWidget* calendar = Calendar()) ConfigureCalendar(calendar);
}

void TMonthCalendar::SetFirstDayOfWeek(TCalDayOfWeek value) {
  FFirstDayOfWeek = value;
  if (QCalendarWidget* calendar = Calendar()) ConfigureCalendar(calendar);
}

void TMonthCalendar::SetShowTodayCircle(bool value) {
  FShowTodayCircle = value;
  if (QCalendarWidget* calendar = Calendar()) ConfigureCalendar(calendar);
}

void TMonthCalendar::SetWeekNumbers(bool value) {
  FWeekNumbers = value;
  if (QCalendarWidget* calendar = Calendar()) ConfigureCalendar(calendar);
}

void TMonthCalendar::Loaded() {
  inherited::Loaded();
  // Both bounds are read by now, so the streamed Date is floored and clamped here.
  FDate = Bounded(FDate);
  if (QCalendarWidget* calendar = Calendar()) ConfigureCalendar(calendar);
}

void TMonthCalendar::Publish(TPublisher<TMonthCalendar>& p) {
  PublishAlign(p);
  PublishAnchors(p);
  p.Property("Date", &TMonthCalendar::Date, &TMonthCalendar::SetDate).Type(TypeInfoTDate());
  PublishEnabled(p);
  p.Property("FirstDayOfWeek", &TMonthCalendar::FirstDayOfWeek, &TMonthCalendar::SetFirstDayOfWeek)
      .Default(dowLocaleDefault);
  PublishFont(p);
  p.Property("MaxDate", &TMonthCalendar::MaxDate, &TMonthCalendar::SetMaxDate)
      .Type(TypeInfoTDate())
      .Stored(&TMonthCalendar::IsMaxDateStored);
  p.Property("MinDate", &TMonthCalendar::MinDate, &TMonthCalendar::SetMinDate)
      .Type(TypeInfoTDate())
      .Stored(&TMonthCalendar::IsMinDateStored);
  PublishParentFont(p);
  PublishParentShowHint(p);
  PublishPopupMenu(p);
  PublishShowHint(p);
  p.Property("ShowToday", &TMonthCalendar::ShowToday, &TMonthCalendar::SetShowToday).Default(true);
  p.Property("ShowTodayCircle", &TMonthCalendar::ShowTodayCircle, &TMonthCalendar::SetShowTodayCircle)
      .Default(true);
  PublishTabOrder(p);
  p.Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(true);
  PublishVisible(p);
  p.Property("WeekNumbers", &TMonthCalendar::WeekNumbers, &TMonthCalendar::SetWeekNumbers).Default(false);
  PublishOnClick(p);
  PublishOnDblClick(p);
  p.Event("OnEnter", &TMonthCalendar::OnEnter);
  p.Event("OnExit", &TMonthCalendar::OnExit);
  PublishOnKeyDown(p);
  PublishOnKeyPress(p);
  PublishOnKeyUp(p);
}
