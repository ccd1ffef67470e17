#pragma once
// TDateTimePicker: a date or a time in an edit of its parts (a native Qt
// date-time edit). Kind dtkDate shows the date, with a drop-down calendar in
// dmComboBox mode; dtkTime shows the time with arrows. Date and Time both
// read the whole moment; setting Date keeps the time of day, setting Time
// keeps the day. A moment counts days since 1899-12-30, the time of day
// being the fraction, as the platform's dates do.

#include "platform/controls/WinControl.h"

class QDateTimeEdit;

enum TDTCalAlignment { dtaLeft, dtaRight };
MORVANE_ENUM_TYPEINFO(TDTCalAlignment, dtaLeft, dtaRight);
enum TDTDateFormat { dfShort, dfLong };
MORVANE_ENUM_TYPEINFO(TDTDateFormat, dfShort, dfLong);
enum TDTDateMode { dmComboBox, dmUpDown };
MORVANE_ENUM_TYPEINFO(TDTDateMode, dmComboBox, dmUpDown);
enum TDateTimeKind { dtkDate, dtkTime };
MORVANE_ENUM_TYPEINFO(TDateTimeKind, dtkDate, dtkTime);

class TDateTimePicker : public TWinControl {
  MORVANE_CLASS(TDateTimePicker, TWinControl)

 public:
  explicit TDateTimePicker(TComponent* owner);

  long double DateTime() const { return FDateTime; }
  void SetDateTime(long double value);
  long double Date() const { return FDateTime; }
  void SetDate(long double value);
  long double Time() const { return FDateTime; }
  void SetTime(long double value);
  TDateTimeKind Kind() const { return FKind; }
  void SetKind(TDateTimeKind value);
  TDTDateMode DateMode() const { return FDateMode; }
  void SetDateMode(TDTDateMode value);
  TDTDateFormat DateFormat() const { return FDateFormat; }
  void SetDateFormat(TDTDateFormat value);
  TDTCalAlignment CalAlignment() const { return FCalAlignment; }
  void SetCalAlignment(TDTCalAlignment value) { FCalAlignment = value; }
  bool ParseInput() const { return FParseInput; }
  void SetParseInput(bool value) { FParseInput = value; }

  TNotifyEvent OnChange;

  static void Publish(TPublisher<TDateTimePicker>& p);

 protected:
  QWidget* CreateNativeWidget(const TCreateParams& params, QWidget* parent) override;

 private:
  QDateTimeEdit* Editor() const;
  void ConfigureEditor(QDateTimeEdit* editor);
  void Change();
  long double FDateTime;
  TDateTimeKind FKind = dtkDate;
  TDTDateMode FDateMode = dmComboBox;
  TDTDateFormat FDateFormat = dfShort;
  TDTCalAlignment FCalAlignment = dtaLeft;
  bool FParseInput = false;
  bool FUpdatingEditor = false;
};

// Moments of the platform and Qt's, both ways (to the millisecond).
class QDateTime;
QDateTime DateTimeToQt(long double value);
long double QtToDateTime(const QDateTime& value);
