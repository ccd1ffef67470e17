#include "platform/controls/actions/ActionsUnit.h"

#include "platform/classes/ClassRegistry.h"
#include "platform/controls/actions/Action.h"
#include "platform/controls/actions/ActionList.h"

void InitializeActions() { RegisterClasses({TActionList::StaticClass(), TAction::StaticClass()}); }
