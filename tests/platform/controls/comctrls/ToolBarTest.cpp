/*
 * Tests the tool bar and its tool buttons. A form text is read and shown holding a bar with an
 * action button, a separator, three grouped check buttons and a drop-down button, and the bar
 * places each button itself. Tests press buttons with clicks at points inside them. They check
 * placement, streamed text, radio behaviour of grouped check buttons and the link to an action. A
 * second fixture builds a bare bar of plain buttons in code to check row wrapping and where
 * captions go beside images.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "ControlsTestSupport.h"
#include "CorpusBlocks.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/controls/actions/Action.h"
#include "platform/controls/actions/ActionList.h"
#include "platform/controls/actions/ActionsUnit.h"
#include "platform/controls/comctrls/ComCtrlsUnit.h"
#include "platform/controls/comctrls/ToolBar.h"
#include "platform/controls/comctrls/ToolButton.h"

namespace {

// Buttons placed by the tool bar; the file holds only what the bar does not give.
const char* const ToolBarFormText = R"(object ToolBarForm: TForm
  Left = 0
  Top = 0
  ClientWidth = 400
  ClientHeight = 200
  object ToolBar1: TToolBar
    Left = 0
    Top = 0
    Width = 400
    Height = 28
    AutoSize = True
    BorderWidth = 1
    Caption = 'ToolBar1'
    EdgeBorders = [ebTop, ebBottom]
    ShowCaptions = True
    TabOrder = 0
    object tbSave: TToolButton
      Left = 1
      Top = 3
      Action = actBold
    end
    object tbSep: TToolButton
      Left = 24
      Top = 3
      Width = 8
      Caption = 'tbSep'
      Style = tbsSeparator
    end
    object tbLeft: TToolButton
      Left = 32
      Top = 3
      Caption = 'L'
      Down = True
      Grouped = True
      Style = tbsCheck
    end
    object tbCenter: TToolButton
      Left = 55
      Top = 3
      Caption = 'C'
      Grouped = True
      Style = tbsCheck
    end
    object tbRight: TToolButton
      Left = 78
      Top = 3
      Caption = 'R'
      Grouped = True
      Style = tbsCheck
    end
    object tbMore: TToolButton
      Left = 101
      Top = 3
      Caption = 'M'
      Style = tbsDropDown
    end
  end
  object ActionList1: TActionList
    Left = 300
    Top = 100
    object actBold: TAction
      AutoCheck = True
      Caption = 'B'
      Checked = True
    end
  end
end
)";

struct TToolBarShown {
  TToolBarShown() {
    InitializeComCtrls();
    // Actions are initialized too, since the form text holds an action list.
    InitializeActions();
    Form = new TForm(nullptr);
    TextToComponent(ToolBarFormText, Form);
    Form->Show();
    // Events are processed after Show so the bar has placed and sized its buttons before tests
    // read their bounds.
    QApplication::processEvents();
    Bar = ObjectAs<TToolBar>(Form->FindComponent("ToolBar1"));
  }
  ~TToolBarShown() { Form->Free(); }
  TToolButton* Button(const char* name) const { return ObjectAs<TToolButton>(Form->FindComponent(name)); }
  void Press(TToolButton* button) const {
    // Left and Top are relative to the bar, so the point lies 5 pixels inside the button in the
    // bar's coordinates.
    ClickAt(Bar, QPoint(button->Left() + 5, button->Top() + 5));
  }
  TForm* Form;
  TToolBar* Bar;
};

// Cuts the text at the first nested object, so only the bar's and the action list's blocks are
// compared and the form's own lines are left out.
std::string ObjectsOf(const std::string& text) { return text.substr(text.find("\n  object ")); }

TEST(ToolBar, PlacesItsButtonsAndStreamsOnlyWhatTheyDoNotTakeFromIt) {
  TToolBarShown shown;
  // Buttons are indexed in the order of the text: tbSave 0, tbSep 1, tbLeft 2.
  ASSERT_EQ(shown.Bar->ButtonCount(), 6);
  EXPECT_EQ(shown.Bar->Buttons(2), shown.Button("tbLeft"));
  EXPECT_EQ(shown.Button("tbSave")->Caption(), "B");  // from the action
  // Down follows the action's Checked = True.
  EXPECT_TRUE(shown.Button("tbSave")->Down());
  // A drop-down button is 15 wider than the plain width of 23.
  EXPECT_EQ(shown.Button("tbMore")->Width(), 23 + 15);
  // The separator keeps its streamed width of 8 and takes the button height of 22, giving 24 to 32
  // across and 3 to 25 down.
  EXPECT_EQ(shown.Button("tbSep")->BoundsRect(), Rect(24, 3, 32, 25));
  // Each button's Top of 3 is the same 1 of border plus 2 of top edge.
  EXPECT_EQ(shown.Bar->Height(), 1 + 2 + 22 + 2 + 1);  // AutoSize: border, edges and buttons
  EXPECT_EQ(shown.Bar->Width(), shown.Form->ClientWidth());
  // The objects stream back exactly as read, so widths and heights the bar gives are never
  // written.
  EXPECT_EQ(ObjectsOf(ComponentToText(shown.Form)), ObjectsOf(ToolBarFormText));

  // A new button goes to the end; a wider separator moves those after it.
  auto* added = new TToolButton(shown.Form);
  added->SetParent(shown.Bar);
  // tbMore starts at 101 and is 38 wide, so the new button starts at 139.
  EXPECT_EQ(added->Left(), 101 + 38);
  shown.Button("tbSep")->SetWidth(20);
  EXPECT_EQ(shown.Button("tbLeft")->Left(), 24 + 20);
  added->Free();
  // Freeing a button takes it out of the bar's count again.
  EXPECT_EQ(shown.Bar->ButtonCount(), 6);
}

TEST(ToolBar, GroupedCheckButtonsBehaveAsARadioSet) {
  TToolBarShown shown;
  TToolButton* left = shown.Button("tbLeft");
  TToolButton* center = shown.Button("tbCenter");
  TToolButton* right = shown.Button("tbRight");
  int clicks = 0;
  center->OnClick = [&](TObject*) { ++clicks; };
  shown.Press(center);
  EXPECT_EQ(clicks, 1);
  // Pressing center raises tbLeft, which the text had down.
  EXPECT_FALSE(left->Down());
  EXPECT_TRUE(center->Down());
  shown.Press(right);
  EXPECT_TRUE(right->Down());
  EXPECT_FALSE(center->Down());
  shown.Press(right);  // the down one stays down without AllowAllUp
  EXPECT_TRUE(right->Down());
  right->SetAllowAllUp(true);
  // With AllowAllUp, a second press on the down button raises it and leaves the group with none
  // down.
  shown.Press(right);
  EXPECT_FALSE(right->Down());
  // A plain check button outside the group is left alone.
  EXPECT_TRUE(shown.Button("tbSave")->Down());
}

TEST(ToolBar, AnActionsButtonRunsItAndFollowsItsCheckedState) {
  TToolBarShown shown;
  auto* bold = ObjectAs<TAction>(shown.Form->FindComponent("actBold"));
  int runs = 0;
  bold->OnExecute = [&](TObject*) { ++runs; };
  TToolButton* button = shown.Button("tbSave");
  // One press runs OnExecute once and, through AutoCheck, flips Checked from True to False. The
  // button's Down follows it.
  shown.Press(button);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(bold->Checked());  // AutoCheck
  EXPECT_FALSE(button->Down());
  bold->SetEnabled(false);
  // The button takes its enabled state from the action, and a press on the disabled button runs
  // nothing.
  EXPECT_FALSE(button->Enabled());
  shown.Press(button);
  EXPECT_EQ(runs, 1);
}

TEST(ComCtrlsCorpus, EveryToolBarAndToolButtonInRealFormFilesLoadsShowsAndStreamsBack) {
  if (!std::filesystem::is_directory(MORVANE_CORPUS_DIR)) GTEST_SKIP() << "no corpus at " << MORVANE_CORPUS_DIR;
  InitializeComCtrls();
  std::set<std::string> family = {"TToolBar", "TToolButton"};
  EXPECT_EQ(CheckCorpusBlocksStreamBack(CorpusBlocks(MORVANE_CORPUS_DIR, family)), family);
}

}  // namespace

#include "platform/controls/imglist/ImageList.h"
#include "platform/graphics/Bitmap.h"

namespace {

// A bar of its own on a shown form, with count plain buttons.
struct TBarOfButtons {
  // Edge borders are cleared so the first button sits at 0,0. Each plain button then takes 23
  // across and 22 down, which the expected places use.
  explicit TBarOfButtons(int count) {
    InitializeComCtrls();
    Bar = new TToolBar(Shown.Form);
    Bar->SetParent(Shown.Form);
    Bar->SetEdgeBorders({});
    for (int i = 0; i < count; ++i) {
      auto* button = new TToolButton(Shown.Form);
      button->SetParent(Bar);
      Buttons.push_back(button);
    }
    QApplication::processEvents();
  }
  // Lists each button as "left,top " in order, so all places compare as one string.
  std::string Places() const {
    std::string places;
    for (TToolButton* b : Buttons) places += std::to_string(b->Left()) + "," + std::to_string(b->Top()) + " ";
    return places;
  }
  TShownForm Shown{320, 200};
  TToolBar* Bar;
  std::vector<TToolButton*> Buttons;
};

TEST(ToolBar, AWrapableBarStartsANewRowForButtonsThatDoNotFit) {
  TBarOfButtons bar(4);
  bar.Bar->SetAlign(alNone);
  bar.Bar->SetAutoSize(true);
  bar.Bar->SetWidth(80);
  // At width 80, three buttons end at 69 and a fourth would end at 92. So the fourth starts a
  // second row at 22, and AutoSize makes the bar 44 high.
  EXPECT_EQ(bar.Places(), "0,0 23,0 46,0 0,22 ");
  EXPECT_EQ(bar.Bar->Height(), 44);
  bar.Bar->SetWidth(50);
  // At 50 only two fit per row, since a third would end at 69.
  EXPECT_EQ(bar.Places(), "0,0 23,0 0,22 23,22 ");
  bar.Bar->SetWrapable(false);
  // Without Wrapable, all four stay in one row past the bar's width of 50, and the bar shrinks
  // back to 22.
  EXPECT_EQ(bar.Places(), "0,0 23,0 46,0 69,0 ");
  EXPECT_EQ(bar.Bar->Height(), 22);
  // A button's own Wrap ends its row whatever the width.
  bar.Buttons[0]->SetWrap(true);
  EXPECT_EQ(bar.Places(), "0,0 0,22 23,22 46,22 ");
}

TEST(ToolBar, AListBarShowsCaptionsBesideTheImages) {
  TBarOfButtons bar(1);
  auto* images = new TImageList(bar.Shown.Form);
  QImage red(16, 16, QImage::Format_RGB32);
  red.fill(Qt::red);
  TBitmap bitmap;
  bitmap.SetImage(red);
  images->Add(&bitmap, nullptr);
  bar.Bar->SetImages(images);
  bar.Bar->SetShowCaptions(true);
  // The button is 70 by 24, so its middle is at 35 across and 12 down. The probes look there and
  // near the left edge.
  bar.Bar->SetButtonWidth(70);
  bar.Bar->SetButtonHeight(24);
  bar.Buttons[0]->SetCaption("Open");
  bar.Buttons[0]->SetImageIndex(0);
  // Events are processed before each snapshot so the last change has been painted.
  auto redAt = [&](int x, int y) {
    QApplication::processEvents();
    return PixelAt(Snapshot(bar.Bar), x, y) == clRed;
  };
  // Above the caption, in the middle ...
  EXPECT_TRUE(redAt(35, 10));
  EXPECT_FALSE(redAt(8, 12));
  // ... or at the left, beside it.
  bar.Bar->SetList(true);
  // In list mode the 16-pixel image sits at the left, covering 8,12, and the middle is no longer
  // red.
  EXPECT_TRUE(redAt(8, 12));
  EXPECT_FALSE(redAt(35, 10));
}

}  // namespace
