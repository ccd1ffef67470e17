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
    InitializeActions();
    Form = new TForm(nullptr);
    TextToComponent(ToolBarFormText, Form);
    Form->Show();
    QApplication::processEvents();
    Bar = ObjectAs<TToolBar>(Form->FindComponent("ToolBar1"));
  }
  ~TToolBarShown() { Form->Free(); }
  TToolButton* Button(const char* name) const { return ObjectAs<TToolButton>(Form->FindComponent(name)); }
  void Press(TToolButton* button) const {
    ClickAt(Bar, QPoint(button->Left() + 5, button->Top() + 5));
  }
  TForm* Form;
  TToolBar* Bar;
};

std::string ObjectsOf(const std::string& text) { return text.substr(text.find("\n  object ")); }

TEST(ToolBar, PlacesItsButtonsAndStreamsOnlyWhatTheyDoNotTakeFromIt) {
  TToolBarShown shown;
  ASSERT_EQ(shown.Bar->ButtonCount(), 6);
  EXPECT_EQ(shown.Bar->Buttons(2), shown.Button("tbLeft"));
  EXPECT_EQ(shown.Button("tbSave")->Caption(), "B");  // from the action
  EXPECT_TRUE(shown.Button("tbSave")->Down());
  EXPECT_EQ(shown.Button("tbMore")->Width(), 23 + 15);
  EXPECT_EQ(shown.Button("tbSep")->BoundsRect(), Rect(24, 3, 32, 25));
  EXPECT_EQ(shown.Bar->Height(), 1 + 2 + 22 + 2 + 1);  // AutoSize: border, edges and buttons
  EXPECT_EQ(shown.Bar->Width(), shown.Form->ClientWidth());
  EXPECT_EQ(ObjectsOf(ComponentToText(shown.Form)), ObjectsOf(ToolBarFormText));

  // A new button goes to the end; a wider separator moves those after it.
  auto* added = new TToolButton(shown.Form);
  added->SetParent(shown.Bar);
  EXPECT_EQ(added->Left(), 101 + 38);
  shown.Button("tbSep")->SetWidth(20);
  EXPECT_EQ(shown.Button("tbLeft")->Left(), 24 + 20);
  added->Free();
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
  EXPECT_FALSE(left->Down());
  EXPECT_TRUE(center->Down());
  shown.Press(right);
  EXPECT_TRUE(right->Down());
  EXPECT_FALSE(center->Down());
  shown.Press(right);  // the down one stays down without AllowAllUp
  EXPECT_TRUE(right->Down());
  right->SetAllowAllUp(true);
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
  shown.Press(button);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(bold->Checked());  // AutoCheck
  EXPECT_FALSE(button->Down());
  bold->SetEnabled(false);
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
