#include "editors/ObjCreat.h"

#include <vector>

#include "designer/DesignDialogs.h"
#include "editors/OneRunDialog.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/controls/Control.h"
#include "platform/controls/stdctrls/ListBox.h"

void TCreationOrderDlg::Publish(TPublisher<TCreationOrderDlg>& p) {
  PublishHandlers(p, "CreationList");
}

void TCreationOrderDlg::Loaded() {
  inherited::Loaded();
  CreationList = ObjectAs<TListBox>(FindComponent("CreationList"));
}

bool EditCreationOrder(TComponent* Root) {
  auto dialog = CreateOneRunDialog<TCreationOrderDlg>();
  for (int32_t i = 0; i < Root->ComponentCount(); ++i)
    if (!dynamic_cast<TControl*>(Root->Components(i))) dialog->AddItem(Root->Components(i));
  if (dialog->ShowModal() != mrOk || !dialog->Changed()) return false;
  TStrings* items = dialog->CreationList->Items();
  std::vector<TComponent*> order;
  for (int32_t i = 0; i < items->Count(); ++i)
    order.push_back(static_cast<TComponent*>(items->Objects(i)));
  // All out first, then all back in: each goes to the end of the list, so
  // they end up after the controls in the new order. Going and coming back
  // tells the designer, as for any component that leaves or joins the form.
  for (TComponent* component : order) Root->RemoveComponent(component);
  for (TComponent* component : order) Root->InsertComponent(component);
  return true;
}

void InitializeObjCreat() {
  RegisterClass(TCreationOrderDlg::StaticClass());
  RegisterFormResource("TCreationOrderDlg",
                       OrderListDialogText("TCreationOrderDlg", "Creation Order", "CreationList",
                                           "&Creation order of non-visual components:", 207));
  EditCreationOrderProc = EditCreationOrder;
}

void FinalizeObjCreat() {
  EditCreationOrderProc = nullptr;
  UnregisterFormResource("TCreationOrderDlg");
}
