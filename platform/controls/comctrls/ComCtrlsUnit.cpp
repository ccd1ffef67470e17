/*
 * Registers the common controls with the class registry, together with the item classes
 * TListColumn and THeaderSection, so that names in form files resolve to these classes. Ten
 * classes go in, passed in two calls.
 */
#include "platform/controls/comctrls/ComCtrlsUnit.h"

#include "platform/classes/ClassRegistry.h"
#include "platform/controls/comctrls/DateTimePicker.h"
#include "platform/controls/comctrls/HeaderControl.h"
#include "platform/controls/comctrls/ListView.h"
#include "platform/controls/comctrls/MonthCalendar.h"
#include "platform/controls/comctrls/ToolBar.h"
#include "platform/controls/comctrls/ToolButton.h"
#include "platform/controls/comctrls/TreeView.h"
#include "platform/controls/comctrls/UpDown.h"

void InitializeComCtrls() {
  RegisterClasses({TUpDown::StaticClass(), TToolBar::StaticClass(), TToolButton::StaticClass(),
                   TDateTimePicker::StaticClass(), TTreeView::StaticClass(), TListView::StaticClass(),
                   TListColumn::StaticClass()});
  RegisterClasses({TMonthCalendar::StaticClass(), THeaderControl::StaticClass(), THeaderSection::StaticClass()});
}
