// The main window as its form resource makes it: menus, tool bar, dialogs,
// and the strip's geometry.

#include "EditorFixture.h"
#include "platform/controls/dialogs/SaveDialog.h"
#include "platform/graphics/Bitmap.h"
#include "platform/controls/extctrls/Panel.h"
#include "platform/controls/extctrls/SpeedButton.h"
#include "platform/controls/menus/MenuItem.h"
#include "platform/controls/menus/ShortCuts.h"
#include "platform/controls/Screen.h"

namespace {

// One row per menu item: the component name looked up on the editor window, then the caption,
// shortcut, enabled, visible and checked states it must have, and in Handled whether an OnClick
// handler is attached.
struct MenuCase {
  const char* Name;
  const char* Caption;
  // Items without a shortcut are expected to report 0 here, as the Reopen, Save As and View toggle
  // rows show.
  TShortCut Key;
  bool Enabled;
  bool Visible;
  bool Checked;
  bool Handled;
};

TEST_F(EditorTest, MenuItemsCarryTheirCaptionsShortcutsStatesAndHandlers) {
  Start();
  const MenuCase cases[] = {
      {"FileNewFormItem", "New &Form", ShortCut('N', {ssCtrl}), true, true, false, true},
      {"FileOpenItem", "&Open...", ShortCut('O', {ssCtrl}), true, true, false, true},
      {"FileClosedFilesItem", "&Reopen", 0, false, true, false, false},
      {"FileSaveItem", "&Save", ShortCut('S', {ssCtrl}), true, true, false, true},
      {"FileSaveAsItem", "Save &As...", 0, true, true, false, true},
      {"FileSaveAllItem", "Sa&ve All", ShortCut('A', {ssCtrl}), true, true, false, true},
      {"FileCloseAllItem", "C&lose All", 0, true, true, false, true},
      {"FileExitItem", "Exit", ShortCut('X', {ssAlt}), true, true, false, true},
      // Greyed until the active form has a step to undo or redo.
      {"EditUndoItem", "&Undo", ShortCut('Z', {ssCtrl}), false, true, false, true},
      {"EditRedoItem", "&Redo", ShortCut('Z', {ssShift, ssCtrl}), false, true, false, true},
      {"EditSelectAll", "Se&lect All", 0, true, true, false, true},
      {"EditPasteItem", "&Paste", 0, true, true, false, true},
      {"EditTabOrderItem", "Tab O&rder...", 0, true, true, false, false},
      {"ViewObjectInspector", "Object Inspector", ShortCut(VK_F11, {}), true, true, false, true},
      {"ViewSpeedBarItem", "&Speedbar", 0, true, true, true, false},
      {"ViewPaletteItem", "Compone&nt Palette", 0, true, true, true, false},
      {"ViewSwapSourceFormItem", "View as Text", 0, true, true, false, true},
      {"HelpWhatsNew", "&What's New", 0, true, true, false, false},
  };
  for (const MenuCase& c : cases) {
    // The dynamic_cast gives null both for a missing name and for a component of another class, so
    // ASSERT_NE ends the test in either case before the item is dereferenced.
    auto* item = dynamic_cast<TMenuItem*>(Editor->FindComponent(c.Name));
    ASSERT_NE(item, nullptr) << c.Name;
    EXPECT_EQ(item->Caption(), c.Caption) << c.Name;
    EXPECT_EQ(item->ShortCut(), c.Key) << c.Name;
    EXPECT_EQ(item->Enabled(), c.Enabled) << c.Name;
    EXPECT_EQ(item->Visible(), c.Visible) << c.Name;
    EXPECT_EQ(item->Checked(), c.Checked) << c.Name;
    // OnClick converts to true only when a handler is assigned; the Reopen, Tab Order, Speedbar,
    // Palette and What's New rows expect none.
    EXPECT_EQ(static_cast<bool>(item->OnClick), c.Handled) << c.Name;
  }
}

TEST_F(EditorTest, ToolBarButtonsSitInTwoRowsWithGlyphsHintsAndStates) {
  Start();
  // Each tool bar button with the top-left corner, hint and enabled state it must have; the size
  // is not listed because every button must be a 28 by 28 square.
  struct {
    TSpeedButton* Button;
    int32_t Left, Top;
    const char* Hint;
    bool Enabled;
  } const cases[] = {
      {Editor->btnNew, 0, 2, "新建报表", true},
      {Editor->btnOpenReport, 28, 2, "", true},
      {Editor->btnSaveReport, 56, 2, "", true},
      {Editor->AdvSpeedButton2, 84, 2, "打开 DesignTime Package", true},
      {Editor->AdvSpeedButton1, 112, 2, "", true},
      {Editor->btnEdit, 0, 32, "", false},
      {Editor->btnRun, 28, 32, "", false},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.Button, nullptr);
    EXPECT_EQ(c.Button->Parent(), Editor->Panel1) << c.Button->Name();
    // Worked example: btnOpenReport at Left 28, Top 2 must cover TRect(28, 2, 56, 30), so the
    // buttons of a row touch; the second row starts at Top 32, 30 pixels below the first.
    EXPECT_EQ(TRect(c.Button->BoundsRect()), TRect(c.Left, c.Top, c.Left + 28, c.Top + 28)) << c.Button->Name();
    EXPECT_EQ(c.Button->Hint(), c.Hint) << c.Button->Name();
    EXPECT_EQ(c.Button->Enabled(), c.Enabled) << c.Button->Name();
    EXPECT_TRUE(c.Button->Flat()) << c.Button->Name();
    // Every glyph must be 24 by 24 inside its 28-pixel button.
    EXPECT_EQ(c.Button->Glyph()->Width(), 24) << c.Button->Name();
    EXPECT_EQ(c.Button->Glyph()->Height(), 24) << c.Button->Name();
  }
}

TEST_F(EditorTest, StripSpansTheScreenWithAnEmptyPaletteArea) {
  Start();
  EXPECT_EQ(Editor->Caption(), "Morvane Editor");
  EXPECT_EQ(Editor->Left(), 0);
  EXPECT_EQ(Editor->Top(), 0);
  // Shown, the window keeps the outer width it was given: the window system's
  // frame is inside it.
  EXPECT_EQ(Editor->Width(), Screen->Width());
  // The height is only bounded, from 110 to 118; SettingsTest places the inspector at 110, the
  // lower bound.
  EXPECT_GE(Editor->Height(), 110);
  EXPECT_LE(Editor->Height(), 118);
  EXPECT_TRUE(Editor->ShowHint());
  EXPECT_EQ(Editor->Panel2->Align(), alClient);
  EXPECT_EQ(Editor->Panel1->Width(), 142);
  // SaveFileDialog is cast to TOpenDialog so that both dialogs fit one initializer list of a
  // single pointer type; the default extension must be DFM for each.
  for (TOpenDialog* dialog : {Editor->OpenFileDialog, static_cast<TOpenDialog*>(Editor->SaveFileDialog)})
    EXPECT_EQ(dialog->DefaultExt(), "DFM");
  // The open dialog offers only the upper-case pattern, while the save dialog below lists both
  // cases for each of its two formats.
  EXPECT_EQ(Editor->OpenFileDialog->Filter(), "*.DFM|*.DFM");
  // Saving offers both formats of a form file.
  EXPECT_EQ(Editor->SaveFileDialog->Filter(),
            "Form file (*.dfm)|*.dfm;*.DFM|Form text (*.dfm)|*.dfm;*.DFM");
  // Only the save dialog must ask before overwriting an existing file.
  EXPECT_TRUE(Editor->SaveFileDialog->Options().Contains(ofOverwritePrompt));
  EXPECT_FALSE(Editor->OpenFileDialog->Options().Contains(ofOverwritePrompt));
}

// The window never grows taller than it is, by maximizing or by sizing.
TEST_F(EditorTest, HeightCannotGrowPastTheCurrentHeight) {
  Start();
  const int32_t height = Editor->Height();
  // Asking for 100 pixels more leaves the height unchanged, while shrinking by 30 pixels succeeds.
  Editor->SetBounds(0, 0, Editor->Width(), height + 100);
  EXPECT_EQ(Editor->Height(), height);
  Editor->SetBounds(0, 0, Editor->Width(), height - 30);
  EXPECT_EQ(Editor->Height(), height - 30);
  // Asking for the first height again still yields height - 30, so the cap follows each shrink
  // downward and does not rise back.
  Editor->SetBounds(0, 0, Editor->Width(), height);
  EXPECT_EQ(Editor->Height(), height - 30);
  // The structure is zero-filled and both maximum sizes are set to 2000, so the test can see which
  // fields the window's WM_GETMINMAXINFO handling lowers.
  MINMAXINFO info{};
  info.ptMaxSize = {2000, 2000};
  info.ptMaxTrackSize = {2000, 2000};
  SendMessage(Editor->Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  // Worked example: with a first height of 114, both Y limits must come back as 84, while the X
  // track limit must stay at the 2000 sent.
  EXPECT_EQ(info.ptMaxSize.Y, height - 30);
  EXPECT_EQ(info.ptMaxTrackSize.Y, height - 30);
  EXPECT_EQ(info.ptMaxTrackSize.X, 2000);
}

}  // namespace
