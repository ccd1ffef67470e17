#pragma once
// ObjCreat: the "Creation Order" dialog of the design popup menu's
// "&Creation Order..." command. It lists the non-visual components that the
// designed root owns; the new order becomes their order in the root's
// component list, which is the order in which a form file stores them and
// reading it creates them.

#include "editors/OrderListDialog.h"

class TCreationOrderDlg : public TOrderListDialog {
  MORVANE_CLASS(TCreationOrderDlg, TOrderListDialog)

 public:
  explicit TCreationOrderDlg(TComponent* AOwner) : TOrderListDialog(AOwner) {}
  static void Publish(TPublisher<TCreationOrderDlg>& p);

  TListBox* CreationList = nullptr;
  TListBox* OrderList() const override { return CreationList; }

 protected:
  void Loaded() override;
};

// Lets the user order the components of Root that are not controls. Answers
// true when OK was pressed after the order was worked on; the listed
// components then stand after all of Root's controls, in the list's order.
// False, with nothing changed, otherwise.
bool EditCreationOrder(TComponent* Root);

// Unit start-up: registers the form resource and hands EditCreationOrder to
// the designer's popup menu; shut-down takes it back.
void InitializeObjCreat();
void FinalizeObjCreat();
