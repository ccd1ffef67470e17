#pragma once
// TDateTimePicker: a date or a time in an edit of its parts (a native Qt
// date-time edit). Kind dtkDate shows the date, with a drop-down calendar in
// dmComboBox mode; dtkTime shows the time with arrows. Date and Time both
// read the whole moment; setting Date keeps the time of day, setting Time
// keeps the day. A moment counts days since 1899-12-30, the time of day
// being the fraction, as the platform's dates do. MinDate and MaxDate bound
// the day (0: no bound); Format, when set, replaces the kind's own format;
// ShowCheckbox puts a check box before the date, whose Checked the user
// toggles (unchecked, the date shows greyed and does not change). With
// ParseInput, F2 opens a line for free text; Enter hands it to OnUserInput,
// which turns it into a moment (without a handler, text in the shown format
// is taken), Escape drops it.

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

using TDTParseInputEvent = TEvent<void(TObject* Sender, const std::string& UserString, long double& DateAndTime,
                                       bool& AllowChange)>;
MORVANE_EVENT_TYPEINFO(TDTParseInputEvent,
                       "Sender: TObject; const UserString: String; var DateAndTime: TDateTime; var AllowChange: Boolean");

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
  long double MinDate() const { return FMinDate; }
  void SetMinDate(long double value);
  long double MaxDate() const { return FMaxDate; }
  void SetMaxDate(long double value);
  bool IsMinDateStored() const { return FMinDate != 0; }
  bool IsMaxDateStored() const { return FMaxDate != 0; }
  const std::string& Format() const { return FFormat; }
  void SetFormat(const std::string& value);
  bool ShowCheckbox() const { return FShowCheckbox; }
  void SetShowCheckbox(bool value);
  bool Checked() const { return FChecked; }
  void SetChecked(bool value);

  // The line of free text is open (after F2, with ParseInput).
  bool ReadingUserInput() const;

  TNotifyEvent OnChange;
  TDTParseInputEvent OnUserInput;

  static void Publish(TPublisher<TDateTimePicker>& p);

 protected:
  QWidget* CreateNativeWidget(const TCreateParams& params, QWidget* parent) override;
  void Loaded() override;
  void KeyDown(WORD& key, TShiftState shift) override;

 private:
  QDateTimeEdit* Editor() const;
  void ConfigureEditor(QDateTimeEdit* editor);
  void Change();
  // The editor shows one part of the moment (the day or the time of day):
  // that part from shown, the other from the moment now.
  long double WithShownPart(long double shown) const;
  // The moment kept inside MinDate..MaxDate (by its day).
  long double Bounded(long double value) const;
  void ConfigureCheckbox(QDateTimeEdit* editor);
  void StartUserInput();
  void EndUserInput(bool take);
  long double FDateTime;
  long double FMinDate = 0;
  long double FMaxDate = 0;
  std::string FFormat;
  bool FShowCheckbox = false;
  bool FChecked = true;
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
