#pragma once
// TSpinEdit: an edit of a whole number (a native Qt spin box) with arrows
// that step Value by Increment. Only a number can be typed; Value stays
// between MinValue and MaxValue unless both are equal, which means no
// bounds. EditorEnabled off leaves only the arrows to change it.

#include "platform/controls/WinControl.h"

class QSpinBox;

class TSpinEdit : public TWinControl {
  MORVANE_CLASS(TSpinEdit, TWinControl)

 public:
  explicit TSpinEdit(TComponent* owner);

  int32_t Value() const { return FValue; }
  // Kept inside the bounds (once loading is over).
  void SetValue(int32_t value);
  int32_t MinValue() const { return FMinValue; }
  void SetMinValue(int32_t value);
  int32_t MaxValue() const { return FMaxValue; }
  void SetMaxValue(int32_t value);
  int32_t Increment() const { return FIncrement; }
  void SetIncrement(int32_t value);
  bool EditorEnabled() const { return FEditorEnabled; }
  void SetEditorEnabled(bool value);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value);
  bool AutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool value) { FAutoSelect = value; }
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value) { FAutoSize = value; }
  // 0: no limit on the digits typed.
  int32_t MaxLength() const { return FMaxLength; }
  void SetMaxLength(int32_t value) { FMaxLength = value; }

  TNotifyEvent OnChange;

  static void Publish(TPublisher<TSpinEdit>& p);

 protected:
  QWidget* CreateNativeWidget(const TCreateParams& params, QWidget* parent) override;
  void CreateWnd() override;
  void Loaded() override;
  void KeyPress(char& key) override;

 private:
  QSpinBox* SpinBox() const;
  void ConfigureSpinBox(QSpinBox* box);
  int32_t Bounded(int32_t value) const;
  void Change();
  int32_t FValue = 0;
  int32_t FMinValue = 0;
  int32_t FMaxValue = 0;
  int32_t FIncrement = 1;
  bool FEditorEnabled = true;
  bool FReadOnly = false;
  bool FAutoSelect = true;
  bool FAutoSize = true;
  int32_t FMaxLength = 0;
  bool FUpdatingBox = false;
};
