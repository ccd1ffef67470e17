#include "platform/controls/actions/ActionsUnit.h"

#include "platform/classes/ClassRegistry.h"
#include "platform/controls/actions/Action.h"
#include "platform/controls/actions/ActionList.h"
#include "platform/controls/Form.h"
#include "platform/controls/MenuHooks.h"

namespace {

// The action lists a form owns answer the keys its controls do not take
// as menu shortcuts.
bool IsActionShortCut(TCustomForm* form, WORD key, TShiftState shift) {
  for (int32_t i = 0; i < form->ComponentCount(); ++i)
    if (auto* list = dynamic_cast<TCustomActionList*>(form->Components(i)); list && list->IsShortCut(key, shift))
      return true;
  return false;
}

}  // namespace

void InitializeActions() {
  RegisterClasses({TActionList::StaticClass(), TAction::StaticClass()});
  MenuHooks().IsActionShortCut = IsActionShortCut;
}
