#pragma once
// TMonthCalendar: a month of days to pick a date from (a native Qt
// calendar). Date is the day picked, in the platform's day numbers; MinDate
// and MaxDate bound it (0: no bound). A day the user picks, by a click or
// the keys, becomes Date and fires OnClick; a double click (or Enter) on a
// day fires OnDblClick. ShowTodayCircle marks today's day; WeekNumbers
// shows the weeks' numbers at the left.

#include "platform/controls/WinControl.h"

class QCalendarWidget;

enum TCalDayOfWeek {
  dowMonday,
  dowTuesday,
  dowWednesday,
  dowThursday,
  dowFriday,
  dowSaturday,
  dowSunday,
  dowLocaleDefault
};
MORVANE_ENUM_TYPEINFO(TCalDayOfWeek, dowMonday, dowTuesday, dowWednesday, dowThursday, dowFriday, dowSaturday,
                      dowSunday, dowLocaleDefault);

class TMonthCalendar : public TWinControl {
  MORVANE_CLASS(TMonthCalendar, TWinControl)

 public:
  explicit TMonthCalendar(TComponent* owner);

  long double Date() const { return FDate; }
  // Whole days; kept between MinDate and MaxDate once loading is over.
  void SetDate(long double value);
  long double MinDate() const { return FMinDate; }
  void SetMinDate(long double value);
  long double MaxDate() const { return FMaxDate; }
  void SetMaxDate(long double value);
  TCalDayOfWeek FirstDayOfWeek() const { return FFirstDayOfWeek; }
  void SetFirstDayOfWeek(TCalDayOfWeek value);
  bool ShowToday() const { return FShowToday; }
  void SetShowToday(bool value) { FShowToday = value; }
  bool ShowTodayCircle() const { return FShowTodayCircle; }
  void SetShowTodayCircle(bool value);
  bool WeekNumbers() const { return FWeekNumbers; }
  void SetWeekNumbers(bool value);
  // No bound is not written.
  bool IsMinDateStored() const { return FMinDate != 0; }
  bool IsMaxDateStored() const { return FMaxDate != 0; }

  static void Publish(TPublisher<TMonthCalendar>& p);

 protected:
  QWidget* CreateNativeWidget(const TCreateParams& params, QWidget* parent) override;
  void Loaded() override;

 private:
  QCalendarWidget* Calendar() const;
  void ConfigureCalendar(QCalendarWidget* calendar);
  long double Bounded(long double value) const;
  long double FDate;
  long double FMinDate = 0;
  long double FMaxDate = 0;
  TCalDayOfWeek FFirstDayOfWeek = dowLocaleDefault;
  bool FShowToday = true;
  bool FShowTodayCircle = true;
  bool FWeekNumbers = false;
  bool FUpdating = false;
};
