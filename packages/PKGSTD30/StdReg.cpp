// The standard package's registration: each page in the order of the
// palette's tabs, each page's classes in the order of its buttons. Pages are
// made in the order they are first named, so the calls' order is the tabs'.

#include "ActionListEditor.h"
#include "ImageListEditor.h"
#include "ListColumnsEditor.h"
#include "ToolBarEditor.h"
#include "TreeItemsEditor.h"
#include "platform/controls/actions/Action.h"
#include "platform/controls/actions/ActionList.h"
#include "platform/controls/comctrls/DateTimePicker.h"
#include "platform/controls/comctrls/HeaderControl.h"
#include "platform/controls/comctrls/MonthCalendar.h"
#include "platform/controls/comctrls/ToolBar.h"
#include "platform/controls/comctrls/ToolButton.h"
#include "platform/controls/comctrls/ListView.h"
#include "platform/controls/comctrls/TreeView.h"
#include "platform/controls/comctrls/UpDown.h"
#include "platform/controls/dialogs/Dialogs.h"
#include "platform/controls/imglist/ImageList.h"
#include "platform/controls/extctrls/ExtCtrls.h"
#include "platform/controls/grids/DrawGrid.h"
#include "platform/controls/grids/StringGrid.h"
#include "platform/controls/menus/Menus.h"
#include "platform/controls/spin/SpinButton.h"
#include "platform/controls/spin/SpinEdit.h"
#include "platform/controls/stdctrls/MaskEdit.h"
#include "platform/controls/stdctrls/StdCtrls.h"
#include "platform/controls/tabs/Notebook.h"
#include "platform/controls/tabs/NotebookPage.h"
#include "platform/controls/tabs/PageControl.h"
#include "platform/controls/tabs/TabControl.h"
#include "platform/controls/tabs/TabSet.h"
#include "platform/design/ComponentRegistration.h"
#include "platform/design/PackageUnit.h"

MORVANE_UNIT_REGISTER(StdReg) {
  // The palette's first tab holds 15 classes, from the two menus to TActionList, whose editor is
  // registered at the end.
  RegisterComponents("Standard",
                     {ClassOf<TMainMenu>(), ClassOf<TPopupMenu>(), ClassOf<TLabel>(), ClassOf<TEdit>(),
                      ClassOf<TMemo>(), ClassOf<TButton>(), ClassOf<TCheckBox>(), ClassOf<TRadioButton>(),
                      ClassOf<TListBox>(), ClassOf<TComboBox>(), ClassOf<TScrollBar>(), ClassOf<TGroupBox>(),
                      ClassOf<TRadioGroup>(), ClassOf<TPanel>(), ClassOf<TActionList>()});
  // This page holds 14 classes. As on every page, the list's order is the buttons' order, and no
  // class here appears on another page.
  RegisterComponents("Additional",
                     {ClassOf<TBitBtn>(), ClassOf<TSpeedButton>(), ClassOf<TStringGrid>(), ClassOf<TDrawGrid>(),
                      ClassOf<TImage>(), ClassOf<TShape>(), ClassOf<TBevel>(), ClassOf<TScrollBox>(),
                      ClassOf<TSplitter>(), ClassOf<TStaticText>(), ClassOf<TCheckListBox>(), ClassOf<TMaskEdit>(),
                      ClassOf<TTabSet>(), ClassOf<TNotebook>()});
  // This page holds 13 classes, four of which (TImageList, TTreeView, TListView, TToolBar) get
  // component editors below.
  RegisterComponents("Win32", {ClassOf<TTabControl>(), ClassOf<TPageControl>(), ClassOf<TRichEdit>(),
                               ClassOf<TTrackBar>(), ClassOf<TProgressBar>(), ClassOf<TUpDown>(), ClassOf<TImageList>(), ClassOf<TTreeView>(),
                               ClassOf<TListView>(),
                               ClassOf<TStatusBar>(), ClassOf<TToolBar>(), ClassOf<TDateTimePicker>(),
                               ClassOf<THeaderControl>()});
  RegisterComponents("System", {ClassOf<TTimer>(), ClassOf<TPaintBox>()});
  // Nine dialog classes; TOpenPictureDialog is also the dialog the image list editor opens for
  // Add.
  RegisterComponents("Dialogs",
                     {ClassOf<TOpenDialog>(), ClassOf<TSaveDialog>(), ClassOf<TOpenPictureDialog>(),
                      ClassOf<TSavePictureDialog>(), ClassOf<TFontDialog>(), ClassOf<TColorDialog>(),
                      ClassOf<TPrinterSetupDialog>(), ClassOf<TFindDialog>(), ClassOf<TReplaceDialog>()});
  // The last page registered, hence the last tab.
  RegisterComponents("Samples", {ClassOf<TSpinEdit>(), ClassOf<TSpinButton>(), ClassOf<TMonthCalendar>()});
  // Placed by their parents' editors, never from the palette, yet forms
  // that hold them must stream.
  RegisterNoIcon({ClassOf<TTabSheet>(), ClassOf<TMenuItem>(), ClassOf<TToolButton>(), ClassOf<TAction>(),
                  ClassOf<TPage>()});
  // Each call ties a class registered above to its editor; the editor's GetVerbCount and GetVerb
  // give its menu entries, and ExecuteVerb runs them. The tool bar editor has two verbs, New
  // Button and New Separator, and acts at once without a dialog.
  RegisterComponentEditor(ClassOf<TToolBar>(), ClassOf<TToolBarEditor>());
  RegisterComponentEditor(ClassOf<TActionList>(), ClassOf<TActionListEditor>());
  // One verb, which opens the dialog over a copy of the images.
  RegisterComponentEditor(ClassOf<TImageList>(), ClassOf<TImageListEditor>());
  // One verb, which opens a tree holding a copy of the items.
  RegisterComponentEditor(ClassOf<TTreeView>(), ClassOf<TTreeItemsEditor>());
  // The columns editor, whose dialog edits the Caption and Width of a copied column set.
  RegisterComponentEditor(ClassOf<TListView>(), ClassOf<TListColumnsEditor>());
}
