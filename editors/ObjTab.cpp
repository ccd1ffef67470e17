/*
 * Fills the tab-order dialog from a container's tab order. After an OK with the order worked on,
 * it writes each listed control's list position back as its TabOrder.
 */
#include "editors/ObjTab.h"

#include <vector>

#include "designer/DesignDialogs.h"
#include "editors/OneRunDialog.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/controls/stdctrls/ListBox.h"

void TTabOrderDlg::Publish(TPublisher<TTabOrderDlg>& p) { PublishHandlers(p, "TabList"); }

void TTabOrderDlg::Loaded() {
  inherited::Loaded();
  TabList = ObjectAs<TListBox>(FindComponent("TabList"));
}

bool EditTabOrder(TWinControl* Parent) {
  auto dialog = CreateOneRunDialog<TTabOrderDlg>();
  {
    std::vector<TWinControl*> order;
    // Only controls whose Parent is Parent itself are added, between BeginUpdate and EndUpdate so
    // the items change as one update.
    Parent->GetTabOrderList(order);
    TStrings* items = dialog->TabList->Items();
    items->BeginUpdate();
    for (TWinControl* control : order)
      if (control->Parent() == Parent) dialog->AddItem(control);
    items->EndUpdate();
  }
  // Cancel, or OK with nothing worked on, leaves every TabOrder as it was.
  if (dialog->ShowModal() != mrOk || !dialog->Changed()) return false;
  // Ascending, so each control lands on its place and pushes the rest on.
  TStrings* items = dialog->TabList->Items();
  for (int32_t i = 0; i < items->Count(); ++i)
    static_cast<TWinControl*>(items->Objects(i))->SetTabOrder(i);
  return true;
}

void InitializeObjTab() {
  RegisterClass(TTabOrderDlg::StaticClass());
  RegisterFormResource("TTabOrderDlg",
                       OrderListDialogText("TTabOrderDlg", "Edit Tab Order", "TabList",
                                           "&Controls listed in tab order:", 205));
  EditTabOrderProc = EditTabOrder;
}

void FinalizeObjTab() {
  EditTabOrderProc = nullptr;
  UnregisterFormResource("TTabOrderDlg");
}
