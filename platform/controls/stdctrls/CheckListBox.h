#pragma once
// TCheckListBox: a list box whose items each have a check box. A click on
// the box or Space on the current item turns it (through grey when
// AllowGrayed) and fires OnClickCheck. The states belong to the items'
// places; they are not part of the form file.

#include <vector>

#include "platform/controls/stdctrls/StdCtrlsTypes.h"
#include "platform/controls/stdctrls/ListBox.h"

class QListWidgetItem;

class TCheckListBox : public TListBox {
  MORVANE_CLASS(TCheckListBox, TListBox)

 public:
  explicit TCheckListBox(TComponent* owner);

  TCheckBoxState State(int32_t index) const;
  void SetState(int32_t index, TCheckBoxState value);
  bool Checked(int32_t index) const { return State(index) == cbChecked; }
  void SetChecked(int32_t index, bool value) { SetState(index, value ? cbChecked : cbUnchecked); }
  bool ItemEnabled(int32_t index) const;
  void SetItemEnabled(int32_t index, bool value);
  bool AllowGrayed() const { return FAllowGrayed; }
  void SetAllowGrayed(bool value);
  bool Flat() const { return FFlat; }
  void SetFlat(bool value) { FFlat = value; }

  TNotifyEvent OnClickCheck;

  static void Publish(TPublisher<TCheckListBox>& p);

 protected:
  void CreateWnd() override;
  void WindowFilled() override;

 private:
  // The states follow the item count: new items start unchecked.
  void FitStates() const;
  void ShowState(int32_t index) const;
  void ItemChanged(QListWidgetItem* item);
  mutable std::vector<TCheckBoxState> FStates;
  mutable std::vector<bool> FEnabled;
  bool FAllowGrayed = false;
  bool FFlat = true;
  bool FShowingStates = false;
};
