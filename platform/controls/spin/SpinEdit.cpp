/*
 * Wraps a native QSpinBox around a whole-number Value held in the control's own fields.
 * ConfigureSpinBox copies every field into the box when it is made, after a handle is created,
 * after loading and when a bound or mode changes. Edits made in the box come back through
 * valueChanged. FUpdatingBox is raised around each push into the box, so a push is never reported
 * back as an edit.
 */
#include "platform/controls/spin/SpinEdit.h"

#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>
#include <climits>

#include "platform/controls/ControlPublishing.h"
#include "platform/windows/QtWindows.h"

TSpinEdit::TSpinEdit(TComponent* owner) : TWinControl(owner) {
  FControlStyle.Exclude(csSetCaption);
  FTabStop = true;
  SetBounds(0, 0, 121, 22);
}

QSpinBox* TSpinEdit::SpinBox() const {
  return FHandle ? qobject_cast<QSpinBox*>(WindowWidget(FHandle)) : nullptr;
}

QWidget* TSpinEdit::CreateNativeWidget(const TCreateParams&, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  // User steps and typing land here; pushes from ConfigureSpinBox or SetValue are skipped through
  // FUpdatingBox, and an unchanged value fires nothing.
  QObject::connect(box, &QSpinBox::valueChanged, [this](int value) {
    if (FUpdatingBox || value == FValue) return;
    FValue = value;
    Change();
  });
  ConfigureSpinBox(box);
  return box;
}

void TSpinEdit::CreateWnd() {
  inherited::CreateWnd();
  if (QSpinBox* box = SpinBox()) ConfigureSpinBox(box);
}

// Bounds may come in either order: MinValue 10 with MaxValue 0 gives the box the range 0 to 10.
void TSpinEdit::ConfigureSpinBox(QSpinBox* box) {
  FUpdatingBox = true;
  // Clears FUpdatingBox on every exit, also when a Qt call throws, so later edits by the user are
  // not ignored by the valueChanged handler.
  struct TDone {
    bool& Flag;
    ~TDone() { Flag = false; }
  } done{FUpdatingBox};
  // Equal bounds are no bounds.
  if (FMinValue == FMaxValue)
    box->setRange(INT_MIN, INT_MAX);
  else
    box->setRange(std::min(FMinValue, FMaxValue), std::max(FMinValue, FMaxValue));
  box->setSingleStep(FIncrement);
  box->setValue(FValue);
  // With only the editor off the arrows still step; typing is refused in KeyPress.
  box->setReadOnly(FReadOnly);
}

// Clamps to the ordered bounds: with MinValue 0 and MaxValue 100, 150 gives 100 and -5 gives 0;
// with equal bounds any value passes unchanged.
int32_t TSpinEdit::Bounded(int32_t value) const {
  if (FMinValue == FMaxValue) return value;
  return std::clamp(value, std::min(FMinValue, FMaxValue), std::max(FMinValue, FMaxValue));
}

void TSpinEdit::SetValue(int32_t value) {
  // While loading, a value is kept as read, so it is not clipped against bounds that may not have
  // been read yet.
  if (!ComponentState().Contains(csLoading)) value = Bounded(value);
  if (FValue == value) return;
  FValue = value;
  if (QSpinBox* box = SpinBox()) {
    // Raised so the box's valueChanged does not call Change a second time for this same value.
    FUpdatingBox = true;
    box->setValue(value);
    FUpdatingBox = false;
  }
  Change();
}

void TSpinEdit::SetMinValue(int32_t value) {
  if (FMinValue == value) return;
  FMinValue = value;
  if (QSpinBox* box = SpinBox()) ConfigureSpinBox(box);
  if (!ComponentState().Contains(csLoading)) SetValue(FValue);
}

void TSpinEdit::SetMaxValue(int32_t value) {
  if (FMaxValue == value) return;
  FMaxValue = value;
  if (QSpinBox* box = SpinBox()) ConfigureSpinBox(box);
  // Re-clamps the current value, which fires OnChange only if it moved: Value 50 with bounds 0 to
  // 100 and a new MaxValue 20 becomes 20.
  if (!ComponentState().Contains(csLoading)) SetValue(FValue);
}

void TSpinEdit::SetIncrement(int32_t value) {
  FIncrement = value;
  if (QSpinBox* box = SpinBox()) box->setSingleStep(value);
}

void TSpinEdit::SetEditorEnabled(bool value) {
  FEditorEnabled = value;
  if (QSpinBox* box = SpinBox()) ConfigureSpinBox(box);
}

void TSpinEdit::SetReadOnly(bool value) {
  FReadOnly = value;
  if (QSpinBox* box = SpinBox()) ConfigureSpinBox(box);
}

void TSpinEdit::Loaded() {
  inherited::Loaded();
  // Re-applies every field to the box once streaming is over.
  if (QSpinBox* box = SpinBox()) ConfigureSpinBox(box);
}

void TSpinEdit::KeyPress(char& key) {
  // The inherited handling sees the key first; the filter below judges whatever it leaves in key.
  inherited::KeyPress(key);
  // Digits and a sign only; control characters (Backspace ...) go through.
  bool allowed = (key >= '0' && key <= '9') || key == '-' || key == '+' || static_cast<unsigned char>(key) < 32;
  if (!allowed || (!FEditorEnabled && static_cast<unsigned char>(key) >= 32)) {
    // A key of 0 is dropped: 'a' always, '5' too when EditorEnabled is false, while Backspace (8)
    // passes either way.
    key = 0;
  }
}

void TSpinEdit::Change() {
  if (OnChange) OnChange(this);
}

void TSpinEdit::Publish(TPublisher<TSpinEdit>& p) {
  PublishAlign(p);
  PublishAnchors(p);
  p.Property("AutoSelect", &TSpinEdit::AutoSelect, &TSpinEdit::SetAutoSelect).Default(true);
  p.Property("AutoSize", &TSpinEdit::AutoSize, &TSpinEdit::SetAutoSize).Default(true);
  PublishColor(p);
  p.Property("EditorEnabled", &TSpinEdit::EditorEnabled, &TSpinEdit::SetEditorEnabled).Default(true);
  PublishEnabled(p);
  PublishFont(p);
  p.Property("Increment", &TSpinEdit::Increment, &TSpinEdit::SetIncrement).Default(1);
  p.Property("MaxLength", &TSpinEdit::MaxLength, &TSpinEdit::SetMaxLength).Default(0);
  p.Property("MaxValue", &TSpinEdit::MaxValue, &TSpinEdit::SetMaxValue);
  p.Property("MinValue", &TSpinEdit::MinValue, &TSpinEdit::SetMinValue);
  PublishParentColor(p);
  PublishParentFont(p);
  PublishParentShowHint(p);
  PublishPopupMenu(p);
  p.Property("ReadOnly", &TSpinEdit::ReadOnly, &TSpinEdit::SetReadOnly).Default(false);
  PublishShowHint(p);
  PublishTabOrder(p);
  p.Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(true);
  p.Property("Value", &TSpinEdit::Value, &TSpinEdit::SetValue);
  PublishVisible(p);
  p.Event("OnChange", &TSpinEdit::OnChange);
  PublishOnClick(p);
  PublishOnDblClick(p);
  PublishOnKeyDown(p);
  PublishOnKeyPress(p);
  PublishOnKeyUp(p);
  PublishOnMouseDown(p);
  PublishOnMouseMove(p);
  PublishOnMouseUp(p);
}
