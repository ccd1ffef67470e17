/*
 * Registers the tab control, page control, tab sheet, tab set, notebook and notebook page classes
 * so that form streams can create them by their class names.
 */
#include "platform/controls/tabs/TabsUnit.h"

#include "platform/classes/ClassRegistry.h"
#include "platform/controls/tabs/Notebook.h"
#include "platform/controls/tabs/NotebookPage.h"
#include "platform/controls/tabs/PageControl.h"
#include "platform/controls/tabs/TabControl.h"
#include "platform/controls/tabs/TabSet.h"

void InitializeTabs() {
  RegisterClasses({TTabControl::StaticClass(), TPageControl::StaticClass(), TTabSheet::StaticClass()});
  RegisterClasses({TTabSet::StaticClass(), TNotebook::StaticClass(), TPage::StaticClass()});
}
