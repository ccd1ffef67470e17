/*
 * Keeps the moment in FDateTime as days since 1899-12-30, with the time of day as the fraction,
 * and mirrors it into a QDateTimeEdit. ConfigureEditor pushes every setting to the widget while
 * FUpdatingEditor is set, so the widget's own change signals do not write back. User edits come
 * back through dateTimeChanged, merged with the unshown part by WithShownPart. Setters store their
 * field and reconfigure only when the handle exists. While loading, values are kept unbounded
 * until Loaded. F2 opens an overlay QLineEdit, found by its object name. Enter turns its text into
 * a moment through OnUserInput or through the editor's display format.
 */
#include "platform/controls/comctrls/DateTimePicker.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "platform/controls/ControlPublishing.h"
#include "platform/controls/comctrls/PickerFormat.h"
#include "platform/windows/QtWindows.h"
#include "platform/windows/Windows.h"

namespace {
// Day 0 of the platform's count, so 1.0 is 1899-12-31.
const QDate DayZero(1899, 12, 30);
constexpr long double MillisecondsPerDay = 86400000.0L;
}  // namespace

QDateTime DateTimeToQt(long double value) {
  // Floor rather than truncation keeps the fraction non-negative: -0.25 gives day -1 and fraction
  // 0.75, that is 18:00 on 1899-12-29.
  long double days = std::floor(value);
  auto milliseconds = static_cast<int>(std::llround((value - days) * MillisecondsPerDay));
  return QDateTime(DayZero.addDays(static_cast<qint64>(days)), QTime(0, 0).addMSecs(milliseconds));
}

long double QtToDateTime(const QDateTime& value) {
  // The inverse of DateTimeToQt: 1900-01-01 06:00 gives 2 days plus 21600000 / 86400000, that is
  // 2.25.
  return static_cast<long double>(DayZero.daysTo(value.date())) +
         static_cast<long double>(value.time().msecsSinceStartOfDay()) / MillisecondsPerDay;
}

TDateTimePicker::TDateTimePicker(TComponent* owner)
    : TWinControl(owner), FDateTime(QtToDateTime(QDateTime::currentDateTime())) {
  FControlStyle.Exclude(csSetCaption);
  FTabStop = true;
  SetBounds(0, 0, 186, 21);
}

QDateTimeEdit* TDateTimePicker::Editor() const {
  return FHandle ? qobject_cast<QDateTimeEdit*>(WindowWidget(FHandle)) : nullptr;
}

QWidget* TDateTimePicker::CreateNativeWidget(const TCreateParams&, QWidget* parent) {
  auto* editor = new QDateTimeEdit(parent);
  QObject::connect(editor, &QDateTimeEdit::dateTimeChanged, [this](const QDateTime& value) {
    // Changes made by ConfigureEditor are skipped; otherwise each reconfigure would write back
    // into FDateTime and fire OnChange.
    if (FUpdatingEditor) return;
    // The editor shows one part; the other part of the moment stays.
    FDateTime = WithShownPart(QtToDateTime(value));
    Change();
  });
  ConfigureEditor(editor);
  return editor;
}

void TDateTimePicker::ConfigureEditor(QDateTimeEdit* editor) {
  FUpdatingEditor = true;
  // The guard clears the flag on every way out of this method, exceptions included.
  struct TDone {
    bool& Flag;
    ~TDone() { Flag = false; }
  } done{FUpdatingEditor};
  QLocale locale;
  // A set Format wins; otherwise the time kind uses a 12-hour layout when the locale's long time
  // format has an AM/PM marker.
  if (!FFormat.empty())
    editor->setDisplayFormat(PickerFormatToQt(FFormat));
  else if (FKind == dtkTime)
    editor->setDisplayFormat(locale.timeFormat(QLocale::LongFormat).contains("AP", Qt::CaseInsensitive)
                                 ? "h:mm:ss AP"
                                 : "HH:mm:ss");
  else
    editor->setDisplayFormat(FDateFormat == dfLong ? "dddd, d MMMM yyyy" : "dd/MM/yyyy");
  // The drop-down calendar appears only for a date in combo-box mode.
  editor->setCalendarPopup(FKind == dtkDate && FDateMode == dmComboBox);
  // A bound of 0 means none, and the widget gets the range 100-01-01 to 9999-12-31; only the day
  // of each bound reaches the widget, as in Bounded.
  editor->setMinimumDate(FMinDate != 0 ? DateTimeToQt(FMinDate).date() : QDate(100, 1, 1));
  editor->setMaximumDate(FMaxDate != 0 ? DateTimeToQt(FMaxDate).date() : QDate(9999, 12, 31));
  // The value is set after the bounds, so the widget checks it against the new range.
  editor->setDateTime(DateTimeToQt(FDateTime));
  ConfigureCheckbox(editor);
}

void TDateTimePicker::ConfigureCheckbox(QDateTimeEdit* editor) {
  // The box is found by type, so repeated calls reuse one box; it is only created once it is first
  // shown.
  auto* box = editor->findChild<QCheckBox*>();
  if (FShowCheckbox && !box) {
    box = new QCheckBox(editor);
    QObject::connect(box, &QCheckBox::toggled, [this](bool on) {
      // Ignores toggles made by the code itself and toggles that change nothing.
      if (FUpdatingEditor || on == FChecked) return;
      FChecked = on;
      if (QDateTimeEdit* e = Editor()) ConfigureCheckbox(e);
      Change();
    });
  }
  if (box) {
    box->setVisible(FShowCheckbox);
    // Centred vertically: for height 21 the top is (21 - 16) / 2 = 2; for editors shorter than 16
    // it is 0.
    box->setGeometry(4, std::max((editor->height() - 16) / 2, 0), 16, 16);
    // The flag is restored rather than cleared, because this also runs inside ConfigureEditor,
    // which holds it for its whole body.
    bool updating = FUpdatingEditor;
    FUpdatingEditor = true;
    box->setChecked(FChecked);
    FUpdatingEditor = updating;
  }
  // The text moves over for the box; unchecked, it shows greyed and stays.
  if (auto* line = editor->findChild<QLineEdit*>()) {
    line->setTextMargins(FShowCheckbox ? 18 : 0, 0, 0, 0);
    line->setEnabled(!FShowCheckbox || FChecked);
  }
  // Unchecked, the widget takes no edits, so the moment cannot change.
  editor->setReadOnly(FShowCheckbox && !FChecked);
}

long double TDateTimePicker::WithShownPart(long double shown) const {
  // For a date, FDateTime 45000.75 and shown 45010.0 give 45010.75; for a time, FDateTime 45000.75
  // and shown 45000.5 give 45000.5.
  return FKind == dtkDate ? std::floor(shown) + (FDateTime - std::floor(FDateTime))
                          : std::floor(FDateTime) + (shown - std::floor(shown));
}

long double TDateTimePicker::Bounded(long double value) const {
  // Only the day is clamped and the fraction is kept: MinDate 45000.9 and value 44990.25 give
  // 45000.25.
  long double day = std::floor(value), time = value - day;
  if (FMinDate != 0) day = std::max(day, std::floor(FMinDate));
  if (FMaxDate != 0) day = std::min(day, std::floor(FMaxDate));
  return day + time;
}

void TDateTimePicker::SetMinDate(long double value) {
  FMinDate = value;
  // While loading, the other bound or the moment may not be read yet; Loaded applies the bounds
  // once everything is in.
  if (!ComponentState().Contains(csLoading)) FDateTime = Bounded(FDateTime);
  if (QDateTimeEdit* editor = Editor()) ConfigureEditor(editor);
}

void TDateTimePicker::SetMaxDate(long double value) {
  FMaxDate = value;
  if (!ComponentState().Contains(csLoading)) FDateTime = Bounded(FDateTime);
  if (QDateTimeEdit* editor = Editor()) ConfigureEditor(editor);
}

void TDateTimePicker::SetFormat(const std::string& value) {
  FFormat = value;
  if (QDateTimeEdit* editor = Editor()) ConfigureEditor(editor);
}

void TDateTimePicker::SetShowCheckbox(bool value) {
  FShowCheckbox = value;
  if (QDateTimeEdit* editor = Editor()) ConfigureCheckbox(editor);
}

void TDateTimePicker::SetChecked(bool value) {
  FChecked = value;
  if (QDateTimeEdit* editor = Editor()) ConfigureCheckbox(editor);
}

namespace {
// The name marks the overlay line, which tells it apart from the editor's own line edit.
constexpr const char* UserInputName = "morvaneUserInput";
}

bool TDateTimePicker::ReadingUserInput() const {
  QDateTimeEdit* editor = Editor();
  return editor && editor->findChild<QLineEdit*>(UserInputName);
}

void TDateTimePicker::KeyDown(WORD& key, TShiftState shift) {
  inherited::KeyDown(key, shift);
  if (ReadingUserInput() && (key == VK_RETURN || key == VK_ESCAPE)) {
    EndUserInput(key == VK_RETURN);
    // Setting the key to 0 consumes it, so it goes no further.
    key = 0;
  } else if (key == VK_F2 && FParseInput && !ReadingUserInput()) {
    StartUserInput();
    key = 0;
  }
}

void TDateTimePicker::StartUserInput() {
  QDateTimeEdit* editor = Editor();
  // No free text while the check box shows unchecked.
  if (!editor || (FShowCheckbox && !FChecked)) return;
  // A plain line over the field, starting from what it shows.
  auto* line = new QLineEdit(editor);
  line->setObjectName(UserInputName);
  line->setGeometry(editor->rect());
  line->setText(editor->text());
  line->selectAll();
  line->show();
  line->setFocus();
}

void TDateTimePicker::EndUserInput(bool take) {
  QDateTimeEdit* editor = Editor();
  auto* line = editor ? editor->findChild<QLineEdit*>(UserInputName) : nullptr;
  if (!line) return;
  const std::string text = line->text().toStdString();
  // The line goes once its own key event is over.
  line->hide();
  // Clearing the name at once makes ReadingUserInput report closed, and stops a second
  // EndUserInput from finding this line before it is deleted.
  line->setObjectName(QString());
  line->deleteLater();
  editor->setFocus();
  if (!take) return;
  // The handler starts from the current moment and may replace it, or veto the change through
  // allow.
  long double moment = FDateTime;
  bool allow = true;
  if (OnUserInput) {
    OnUserInput(this, text, moment, allow);
  } else {
    // Without a handler, the text must match the display format; only the shown part is taken from
    // the result.
    QDateTime parsed = QDateTime::fromString(QString::fromStdString(text), editor->displayFormat());
    allow = parsed.isValid();
    if (allow) moment = WithShownPart(QtToDateTime(parsed));
  }
  // Goes through SetDateTime, so the bounds apply and OnChange fires only on a real change.
  if (allow) SetDateTime(moment);
}

void TDateTimePicker::Loaded() {
  inherited::Loaded();
  // Loading stored the moment unbounded; now that both bounds are read it is brought inside them.
  FDateTime = Bounded(FDateTime);
  if (QDateTimeEdit* editor = Editor()) ConfigureEditor(editor);
}

void TDateTimePicker::SetDateTime(long double value) {
  // While loading, values are kept as they come.
  if (!ComponentState().Contains(csLoading)) value = Bounded(value);
  // An unchanged value neither reconfigures the widget nor fires OnChange.
  if (FDateTime == value) return;
  FDateTime = value;
  if (QDateTimeEdit* editor = Editor()) ConfigureEditor(editor);
  Change();
}

void TDateTimePicker::SetDate(long double value) {
  // Keeps the time of day: FDateTime 45000.75 and value 45010.2 give 45010.75.
  SetDateTime(std::floor(value) + (FDateTime - std::floor(FDateTime)));
}

void TDateTimePicker::SetTime(long double value) {
  // Keeps the day: FDateTime 45000.75 and value 3.25 give 45000.25.
  SetDateTime(std::floor(FDateTime) + (value - std::floor(value)));
}

void TDateTimePicker::SetKind(TDateTimeKind value) {
  if (FKind == value) return;
  FKind = value;
  if (QDateTimeEdit* editor = Editor()) ConfigureEditor(editor);
}

void TDateTimePicker::SetDateMode(TDTDateMode value) {
  if (FDateMode == value) return;
  FDateMode = value;
  if (QDateTimeEdit* editor = Editor()) ConfigureEditor(editor);
}

void TDateTimePicker::SetDateFormat(TDTDateFormat value) {
  if (FDateFormat == value) return;
  FDateFormat = value;
  if (QDateTimeEdit* editor = Editor()) ConfigureEditor(editor);
}

void TDateTimePicker::Change() {
  // No OnChange while loading, so streamed properties fire no events.
  if (OnChange && !ComponentState().Contains(csLoading)) OnChange(this);
}

void TDateTimePicker::Publish(TPublisher<TDateTimePicker>& p) {
  PublishAlign(p);
  PublishAnchors(p);
  p.Property("CalAlignment", &TDateTimePicker::CalAlignment, &TDateTimePicker::SetCalAlignment).Default(dtaLeft);
  PublishColor(p);
  // Date and Time both stream the whole moment under different type infos; each setter keeps only
  // its own part of what it reads.
  p.Property("Date", &TDateTimePicker::Date, &TDateTimePicker::SetDate).Type(TypeInfoTDate());
  p.Property("Format", &TDateTimePicker::Format, &TDateTimePicker::SetFormat);
  p.Property("Time", &TDateTimePicker::Time, &TDateTimePicker::SetTime).Type(TypeInfoTTime());
  p.Property("ShowCheckbox", &TDateTimePicker::ShowCheckbox, &TDateTimePicker::SetShowCheckbox).Default(false);
  p.Property("Checked", &TDateTimePicker::Checked, &TDateTimePicker::SetChecked).Default(true);
  p.Property("DateFormat", &TDateTimePicker::DateFormat, &TDateTimePicker::SetDateFormat).Default(dfShort);
  p.Property("DateMode", &TDateTimePicker::DateMode, &TDateTimePicker::SetDateMode).Default(dmComboBox);
  PublishEnabled(p);
  PublishFont(p);
  p.Property("Kind", &TDateTimePicker::Kind, &TDateTimePicker::SetKind).Default(dtkDate);
  // A bound is written only when it is not 0, the value meaning no bound.
  p.Property("MaxDate", &TDateTimePicker::MaxDate, &TDateTimePicker::SetMaxDate)
      .Type(TypeInfoTDate())
      .Stored(&TDateTimePicker::IsMaxDateStored);
  p.Property("MinDate", &TDateTimePicker::MinDate, &TDateTimePicker::SetMinDate)
      .Type(TypeInfoTDate())
      .Stored(&TDateTimePicker::IsMinDateStored);
  p.Property("ParseInput", &TDateTimePicker::ParseInput, &TDateTimePicker::SetParseInput).Default(false);
  PublishParentColor(p);
  PublishParentFont(p);
  PublishParentShowHint(p);
  PublishPopupMenu(p);
  PublishShowHint(p);
  PublishTabOrder(p);
  p.Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(true);
  PublishVisible(p);
  p.Event("OnChange", &TDateTimePicker::OnChange);
  PublishOnClick(p);
  PublishOnKeyDown(p);
  PublishOnKeyPress(p);
  PublishOnKeyUp(p);
  p.Event("OnUserInput", &TDateTimePicker::OnUserInput);
}
