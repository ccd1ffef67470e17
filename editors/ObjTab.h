#pragma once
// ObjTab: the "Edit Tab Order" dialog of the design popup menu's
// "Tab &Order..." command. It lists the windowed children of one container
// in their tab order; the new order becomes their TabOrder values.

#include "editors/OrderListDialog.h"

class TWinControl;

class TTabOrderDlg : public TOrderListDialog {
  MORVANE_CLASS(TTabOrderDlg, TOrderListDialog)

 public:
  explicit TTabOrderDlg(TComponent* AOwner) : TOrderListDialog(AOwner) {}
  static void Publish(TPublisher<TTabOrderDlg>& p);

  TListBox* TabList = nullptr;
  TListBox* OrderList() const override { return TabList; }

 protected:
  void Loaded() override;
};

// Lets the user order the windowed controls whose parent is Parent itself
// (those deeper down are not listed). Answers true when OK was pressed after
// the order was worked on, and the controls then have TabOrder 0, 1, ... in
// the list's order; false, with nothing changed, otherwise.
bool EditTabOrder(TWinControl* Parent);

// Unit start-up: registers the form resource and hands EditTabOrder to the
// designer's popup menu; shut-down takes it back.
void InitializeObjTab();
void FinalizeObjTab();
