/*
 * Starts the platform's control units and then the designer, editor, inspector and library units
 * in one fixed order, and finishes a part of them again. Each unit is started only after every
 * unit listed before it. The finishing sequence begins with the editor palettes and the designer
 * units and ends with the base controls.
 */
#include "apps/Common/DesignUnits.h"

#include "designer/ObjConst.h"
#include "designer/ObjEdit.h"
#include "inspector/ObjDraw.h"
#include "inspector/ObjInsp.h"
#include "library/ObjCPal.h"
#include "library/ObjPkg.h"
#include "library/ObjStart.h"
#include "editors/OPicedit.h"
#include "editors/OStredit.h"
#include "editors/ObjSProp.h"
#include "editors/ObjAPal.h"
#include "editors/ObjAlign.h"
#include "editors/ObjCreat.h"
#include "editors/ObjSize.h"
#include "editors/ObjTab.h"
#include "platform/controls/Application.h"
#include "platform/controls/Controls.h"
#include "platform/controls/actions/ActionsUnit.h"
#include "platform/controls/comctrls/ComCtrlsUnit.h"
#include "platform/controls/dialogs/DialogsUnit.h"
#include "platform/controls/extctrls/ExtCtrlsUnit.h"
#include "platform/controls/grids/GridsUnit.h"
#include "platform/controls/imglist/ImgListUnit.h"
#include "platform/controls/menus/MenusUnit.h"
#include "platform/controls/spin/SpinUnit.h"
#include "platform/controls/stdctrls/StdCtrlsUnit.h"
#include "platform/controls/tabs/TabsUnit.h"

// All platform control units (Controls through Spin) come before the first designer unit
// (ObjIntf), so each designer unit starts with the controls it works on already started.
void InitializeDesignUnits() {
  InitializeControls();
  InitializeStdCtrls();
  InitializeExtCtrls();
  InitializeTabs();
  InitializeGrids();
  InitializeMenus();
  InitializeDialogs();
  InitializeImgList();
  InitializeActions();
  InitializeComCtrls();
  InitializeSpin();
  InitializeObjIntf();
  InitializeObjConst();
  InitializeOStredit();
  InitializeOPicedit();
  InitializeObjSProp();
  InitializeObjCreat();
  InitializeObjTab();
  InitializeObjSize();
  InitializeObjAlign();
  InitializeObjEdit();
  InitializeObjAPal();
  InitializeObjDraw();
  InitializeObjInsp();
  InitializeObjPkg();
  InitializeObjStart();
}

// Not a mirror of the start list: some started units get no call here, and FinalizeControls runs
// last, after every designer unit has been finished.
void FinalizeDesignUnits() {
  FinalizeObjAPal();
  FinalizeObjAlign();
  FinalizeObjSize();
  FinalizeObjTab();
  FinalizeObjCreat();
  FinalizeObjStart();
  FinalizeObjCPal();
  FinalizeObjPkg();
  FinalizeObjEdit();
  FinalizeObjInsp();
  FinalizeObjDraw();
  FinalizeObjIntf();
  FinalizeControls();
}
