// The standard package as a designer meets it: loaded by the name users
// write, registering its pages and classes in the palette's order, with a
// glyph for every class it puts on the palette.

#include <gtest/gtest.h>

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
#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/design/ComponentEditor.h"
#include "platform/design/ComponentRegistration.h"
#include "platform/design/Packages.h"
#include "platform/graphics/Bitmap.h"
#include "platform/windows/Modules.h"
#include "StandardPackageFixture.h"
#include "tests/platform/design/DesignTestSupport.h"

namespace {


// The palette as users know it: the pages in order, the classes of a page
// in order. The classes are the host's own: a package with its own copy of a
// class would not compare equal.
TPageRegistrations ExpectedPalette() {
  return {
      {"Standard",
       {ClassOf<TMainMenu>(), ClassOf<TPopupMenu>(), ClassOf<TLabel>(), ClassOf<TEdit>(), ClassOf<TMemo>(),
        ClassOf<TButton>(), ClassOf<TCheckBox>(), ClassOf<TRadioButton>(), ClassOf<TListBox>(),
        ClassOf<TComboBox>(), ClassOf<TScrollBar>(), ClassOf<TGroupBox>(), ClassOf<TRadioGroup>(),
        ClassOf<TPanel>(), ClassOf<TActionList>()}},
      {"Additional",
       {ClassOf<TBitBtn>(), ClassOf<TSpeedButton>(), ClassOf<TStringGrid>(), ClassOf<TDrawGrid>(),
        ClassOf<TImage>(), ClassOf<TShape>(), ClassOf<TBevel>(), ClassOf<TScrollBox>(), ClassOf<TSplitter>(),
        ClassOf<TStaticText>(), ClassOf<TCheckListBox>(), ClassOf<TMaskEdit>(), ClassOf<TTabSet>(),
        ClassOf<TNotebook>()}},
      {"Win32",
       {ClassOf<TTabControl>(), ClassOf<TPageControl>(), ClassOf<TRichEdit>(), ClassOf<TTrackBar>(),
        ClassOf<TProgressBar>(), ClassOf<TUpDown>(), ClassOf<TImageList>(), ClassOf<TTreeView>(), ClassOf<TListView>(),
        ClassOf<TStatusBar>(), ClassOf<TToolBar>(),
        ClassOf<TDateTimePicker>(), ClassOf<THeaderControl>()}},
      {"System", {ClassOf<TTimer>(), ClassOf<TPaintBox>()}},
      {"Dialogs",
       {ClassOf<TOpenDialog>(), ClassOf<TSaveDialog>(), ClassOf<TOpenPictureDialog>(),
        ClassOf<TSavePictureDialog>(), ClassOf<TFontDialog>(), ClassOf<TColorDialog>(),
        ClassOf<TPrinterSetupDialog>(), ClassOf<TFindDialog>(), ClassOf<TReplaceDialog>()}},
      {"Samples", {ClassOf<TSpinEdit>(), ClassOf<TSpinButton>(), ClassOf<TMonthCalendar>()}},
  };
}


std::string Names(const TComponentClasses& classes) {
  std::string names;
  for (TComponentClass c : classes) names += std::string(c->ClassName()) + " ";
  return names;
}

TEST_F(StandardPackage, RegistersEveryPageInOrderWithItsClassesInOrder) {
  const TPageRegistrations expected = ExpectedPalette();
  ASSERT_EQ(Palette.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(Palette[i].Page, expected[i].Page);
    EXPECT_EQ(Names(Palette[i].Classes), Names(expected[i].Classes)) << expected[i].Page;
    EXPECT_EQ(Palette[i].Classes, expected[i].Classes) << expected[i].Page << ": not the host's classes";
  }
}

TEST_F(StandardPackage, ClassesPlacedByTheirParentsStreamButStayOffThePalette) {
  EXPECT_EQ(NoIcon, (TComponentClasses{ClassOf<TTabSheet>(), ClassOf<TMenuItem>(), ClassOf<TToolButton>(),
                                       ClassOf<TAction>(), ClassOf<TPage>()}));
}

// Every glyph is a 24 x 24 bitmap resource of the package named after its
// class, and all share one see-through colour, so that they look alike on
// the palette.
TEST_F(StandardPackage, EveryPaletteClassHasItsGlyphInThePackage) {
  TColor transparent = clNone;
  for (const TPageRegistration& page : Palette) {
    for (TComponentClass c : page.Classes) {
      const std::string name = c->ClassName();
      SCOPED_TRACE(name);
      ASSERT_NE(FindResource(Module, name.c_str(), RT_BITMAP), nullptr);
      TBitmap glyph;
      glyph.LoadFromResourceName(Module, name);
      EXPECT_EQ(glyph.Width(), 24);
      EXPECT_EQ(glyph.Height(), 24);
      if (transparent == clNone) transparent = glyph.TransparentColor();
      EXPECT_EQ(glyph.TransparentColor(), transparent);
    }
  }
}

TEST_F(StandardPackage, UnloadingGivesTheModuleBack) {
  UnloadPackage(Module);
  EXPECT_THROW(UnloadPackage(Module), EPackageError);
  Module = LoadPackage(UpperCasePackageName());
  EXPECT_NE(GetProcAddress(Module, "StdReg.Register@51F89FF7"), nullptr);
}

// Double-clicking a tool bar adds a button at its end, named by the
// designer, selected and reported as a change; its menu adds a separator.
TEST_F(StandardPackage, TheToolBarsEditorAddsButtonsAndSeparators) {
  auto* form = new TForm(nullptr);
  auto* bar = new TToolBar(form);
  bar->SetParent(form);
  TRecordingDesigner designer;
  designer.Root = form;
  TComponentEditor* editor = GetComponentEditor(bar, &designer);
  ASSERT_EQ(editor->GetVerbCount(), 2);
  EXPECT_EQ(editor->GetVerb(0), "New &Button");
  EXPECT_EQ(editor->GetVerb(1), "New &Separator");
  editor->Edit();
  editor->ExecuteVerb(1);
  editor->Edit();
  editor->Free();
  ASSERT_EQ(bar->ButtonCount(), 3);
  EXPECT_EQ(bar->Buttons(0)->Name(), "ToolButton1");
  EXPECT_EQ(bar->Buttons(0)->Owner(), form);
  EXPECT_EQ(bar->Buttons(1)->Style(), tbsSeparator);
  EXPECT_EQ(bar->Buttons(2)->Name(), "ToolButton3");
  EXPECT_EQ(bar->Buttons(2)->Left(), bar->Buttons(1)->Left() + bar->Buttons(1)->Width());
  EXPECT_EQ(designer.ModifiedCount, 3);
  form->Free();
}

}  // namespace
