// The design popup menu's dialog commands as a user runs them: select with
// the mouse, right-click, choose the command, answer the dialog.

#include <gtest/gtest.h>

#include "EditorsTestSupport.h"
#include "editors/ObjAlign.h"
#include "editors/ObjSize.h"
#include "editors/ObjTab.h"
#include "platform/controls/extctrls/BitBtn.h"
#include "platform/controls/extctrls/Panel.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/CheckBox.h"
#include "platform/controls/stdctrls/Edit.h"

namespace {

struct TDesignCommands : ::testing::Test {
  TRecordingInspector Inspector;
  TDesignedForm Designed{400, 300};
  TForm* Form = Designed.Form;
  std::vector<TButton*> Buttons;
  TObjectEditor* Designer = nullptr;
  TModalResponder Responder;

  // Five buttons from the top left down to the right.
  TDesignCommands() {
    // Button(i+1) is placed at left lefts[i], top 20 + 40 * i, width widths[i], height 25. This
    // gives Button1 (40,20), Button2 (16,60), Button3 (90,100), Button4 (150,140) and Button5
    // (210,180).
    const int32_t lefts[] = {40, 16, 90, 150, 210};
    const int32_t widths[] = {60, 50, 40, 70, 30};
    for (int32_t i = 0; i < 5; ++i)
      Buttons.push_back(AddControl<TButton>(Form, Form, "Button" + std::to_string(i + 1),
                                            lefts[i], 20 + 40 * i, widths[i], 25));
    // The events from creating the buttons run before the designer takes over the form, and again
    // afterwards, so no stale event reaches the first mouse input of a test.
    ProcessEvents();
    Designer = CreateDesigner(Form, &Inspector);
    ProcessEvents();
  }
  // The designer is detached from the form when the test ends. Tests that detach it themselves set
  // Designer to nullptr so this does not run twice.
  ~TDesignCommands() override {
    if (Designer) Designer->SetEditControl(nullptr);
  }
  // Drags the rubber band over the surface from one empty point to another.
  void Band(QPoint From, QPoint To) { MouseDrag(Form, From, To); ProcessEvents(); }
  // Right-clicks Control, chooses Command and answers its dialog after Work.
  void Run(TControl* Control, const char* Command, TModalResult Result,
           std::function<void(TCustomForm*)> Work) {
    // Choose queues the popup menu item to pick, and Answer queues the reply to the dialog that
    // command opens. The right-button press and release at (5,5) on Control open the popup.
    // Pending() being 0 afterwards shows that both were used, so the command existed and did open
    // a modal dialog.
    Responder.Choose({Command});
    Responder.Answer(Result, [Work](TModalRequest& r) { Work(r.Form); });
    MousePress(Control, {5, 5}, Qt::NoModifier, Qt::RightButton);
    MouseRelease(Control, {5, 5}, Qt::NoModifier, Qt::RightButton);
    ProcessEvents();
    EXPECT_EQ(Responder.Pending(), 0u);
  }
  static void Click(TCustomForm* Dialog, const char* Name) {
    ClickOn(ObjectAs<TControl>(Dialog->FindComponent(Name)));
  }
};

TEST_F(TDesignCommands, AlignLeftSidesOfThreeBandSelectedButtons) {
  // The band from (8,8) to (130,130) covers Button1 (40..100 across, 20..45 down), Button2
  // (16..66, 60..85) and Button3 (90..130, 100..125). Button4 starts at top 140, which is outside
  // the band.
  Band({8, 8}, {130, 130});
  ASSERT_EQ(Designer->Selection.size(), 3u);
  // The test expects all three buttons at the Left of the selection's first entry, whichever
  // button that is.
  const int32_t left = Designer->Selection.front()->Left();
  Run(Buttons[1], "&Align...", mrOk, [](TCustomForm* d) { Click(d, "hLeftSides"); });
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(Buttons[i]->Left(), left) << i;
  EXPECT_EQ(Buttons[3]->Left(), 150) << "not selected";
  EXPECT_TRUE(Designer->IsModified);
}

TEST_F(TDesignCommands, SpaceEquallyFiveAndCentreThemInTheWindow) {
  // This band reaches (390,290) and covers all five buttons. Button5 ends at 240 across and 205
  // down.
  Band({8, 8}, {390, 290});
  ASSERT_EQ(Designer->Selection.size(), 5u);
  Run(Buttons[0], "&Align...", mrOk, [](TCustomForm* d) {
    Click(d, "hSpaceEqual");
    Click(d, "vCenterInWindow");
  });
  // Sorted by Left: 16+50 | 40+60 | 90+40 | 150+70 | 210+30. The gaps sum to
  // 210 - 66 - 60 - 40 - 70 = -26, a mean of -6 each.
  EXPECT_EQ(Buttons[1]->Left(), 16);
  // Each left is the previous left plus its width plus the gap. -26 / 4 = -6.5 is taken as -6, so
  // 16+50-6=60, 60+60-6=114, 114+40-6=148 and 148+70-6=212. The last button therefore moves from
  // 210 to 212.
  EXPECT_EQ(Buttons[0]->Left(), 60);
  EXPECT_EQ(Buttons[2]->Left(), 114);
  EXPECT_EQ(Buttons[3]->Left(), 148);
  EXPECT_EQ(Buttons[4]->Left(), 212);
  // Tops 20..205 in a client area 300 high: 37 down.
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(Buttons[i]->Top(), 57 + 40 * i) << i;
}

TEST_F(TDesignCommands, SizeGrowsWidthsAndTakesATypedHeight) {
  Band({8, 8}, {130, 130});
  // Grow to largest takes the widest of 60, 50 and 40, so every selected button becomes 60 wide.
  // The typed 33 replaces each height. Button4 was not selected and keeps 25.
  Run(Buttons[0], "&Size...", mrOk, [](TCustomForm* d) {
    Click(d, "hGrow");
    Click(d, "vAbsolute");
    TypeText(ObjectAs<TEdit>(d->FindComponent("vHeight")), "33");
  });
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Buttons[i]->Width(), 60) << i;
    EXPECT_EQ(Buttons[i]->Height(), 33) << i;
  }
  EXPECT_EQ(Buttons[3]->Height(), 25);
}

TEST_F(TDesignCommands, CancellingADialogChangesNothing) {
  Band({8, 8}, {130, 130});
  Run(Buttons[0], "&Align...", mrCancel, [](TCustomForm* d) { Click(d, "hRightSides"); });
  Run(Buttons[0], "&Size...", mrCancel, [](TCustomForm* d) { Click(d, "vGrow"); });
  // The expected rectangles are exactly those the constructor gave, after both the align and the
  // size dialog were cancelled.
  EXPECT_EQ(Buttons[0]->BoundsRect(), Bounds(40, 20, 60, 25));
  EXPECT_EQ(Buttons[1]->BoundsRect(), Bounds(16, 60, 50, 25));
  EXPECT_EQ(Buttons[2]->BoundsRect(), Bounds(90, 100, 40, 25));
  EXPECT_FALSE(Designer->IsModified);
}

TEST_F(TDesignCommands, TabOrderOfAPanelsChildrenFromTheMenu) {
  // The panel sits to the right of the buttons, and its three check boxes are created in order.
  // Their tab orders therefore start as 0, 1, 2.
  auto* panel = AddControl<TPanel>(Form, Form, "Panel1", 260, 20, 130, 150);
  auto* check1 = AddControl<TCheckBox>(Form, panel, "Check1", 10, 10, 100, 17);
  auto* check2 = AddControl<TCheckBox>(Form, panel, "Check2", 10, 40, 100, 17);
  auto* check3 = AddControl<TCheckBox>(Form, panel, "Check3", 10, 70, 100, 17);
  ProcessEvents();
  MousePress(check2, {5, 5});
  MouseRelease(check2, {5, 5});
  // Calls recorded while check2 was being selected are cleared, so the count below only sees what
  // the tab order command caused.
  Inspector.ClearCalls();
  Run(check2, "Tab &Order...", mrOk, [](TCustomForm* d) {
    auto* dialog = ObjectAs<TTabOrderDlg>(d);
    EXPECT_EQ(ItemsOf(dialog->TabList), "Check1: TCheckBox|Check2: TCheckBox|Check3: TCheckBox");
    // Check1 at index 0 is selected, and two Down clicks move it from first to last. That leaves
    // Check2, Check3, Check1.
    ListMouse(dialog->TabList, lmPress, ItemPoint(dialog->TabList, 0));
    ListMouse(dialog->TabList, lmRelease, ItemPoint(dialog->TabList, 0));
    ClickOn(dialog->DownButton);
    ClickOn(dialog->DownButton);
  });
  EXPECT_EQ(check2->TabOrder(), 0);
  EXPECT_EQ(check3->TabOrder(), 1);
  EXPECT_EQ(check1->TabOrder(), 2);
  EXPECT_EQ(Inspector.CallsOf("RefreshValues").size(), 1u) << "Modified";

  // Running, the form's Tab key goes through them in the new order.
  Designer->SetEditControl(nullptr);
  // With the designer gone and the pointer nulled, the destructor skips it and the form handles
  // keys as it does at run time.
  Designer = nullptr;
  ProcessEvents();
  check2->SetFocus();
  ProcessEvents();
  KeyStroke(check2, Qt::Key_Tab);
  EXPECT_TRUE(check3->Focused());
  KeyStroke(check3, Qt::Key_Tab);
  EXPECT_TRUE(check1->Focused());
}

}  // namespace
