// Selected controls freed by someone other than the designer's own delete:
// host code, an owner or parent going, a form load. The designer must drop
// them at once, and keys and mouse input afterwards must work on what is left.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "DesignerTestSupport.h"
#include "platform/classes/ResourceHeader.h"
#include "platform/controls/extctrls/ExtCtrls.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/Edit.h"

namespace {

class FreedSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Inner is owned by the form but parented by Panel1, so freeing the panel takes Inner with it.
    Button = AddControl<TButton>(Surface.Form, Surface.Form, "Button1", 40, 30, 75, 25);
    Edit = AddControl<TEdit>(Surface.Form, Surface.Form, "Edit1", 200, 120, 121, 21);
    Panel = AddControl<TPanel>(Surface.Form, Surface.Form, "Panel1", 40, 160, 120, 100);
    Inner = AddControl<TButton>(Surface.Form, Panel, "Inner", 8, 8, 60, 25);
    Designer = CreateDesigner(Surface.Form, &Inspector);
    ProcessEvents();
  }

  void Click(TControl* control, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    MousePress(control, {5, 5}, modifiers);
    MouseRelease(control, {5, 5}, modifiers);
  }
  // True only when every grab handle has a window and that window is visible; with no handles at
  // all it is also true.
  bool HandlesShown() {
    for (TGrabHandle* handle : Designer->Grab->Handles)
      if (!handle->HandleAllocated() || !IsWindowVisible(handle->Handle())) return false;
    return true;
  }
  // Keys and clicks that touch the selection, after a freeing: none may reach
  // the freed control.
  void UseTheDesignerAgain() {
    // Ctrl+Right moves by one, Shift+Ctrl+Down moves by eight, Shift+Right sizes and Tab walks the
    // tab order. The drag starts at (380, 20), clear of every control, so it runs as a band.
    KeyStroke(Surface.Form, Qt::Key_Right, Qt::ControlModifier);
    KeyStroke(Surface.Form, Qt::Key_Down, Qt::ShiftModifier | Qt::ControlModifier);
    KeyStroke(Surface.Form, Qt::Key_Right, Qt::ShiftModifier);
    KeyStroke(Surface.Form, Qt::Key_Tab);
    MouseDrag(Surface.Form, {380, 20}, {300, 100});
    ProcessEvents();
  }

  TRecordingInspector Inspector;
  TDesignedForm Surface;
  TButton* Button = nullptr;
  TEdit* Edit = nullptr;
  TPanel* Panel = nullptr;
  TButton* Inner = nullptr;
  TObjectEditor* Designer = nullptr;
};

TEST_F(FreedSelectionTest, TheSingleSelectedControlDeletedByTheHostLeavesNoHandles) {
  Click(Button);
  ASSERT_TRUE(HandlesShown());
  Inspector.ClearCalls();

  // The host deletes the button, not the designer, so the inspector must still be told of the
  // removal and be shown the form.
  delete Button;
  ProcessEvents();

  EXPECT_TRUE(Designer->Selection.empty());
  EXPECT_EQ(Designer->Grab->Control, nullptr);
  EXPECT_FALSE(Designer->Grab->Visible);
  // Exactly one InspectObject call is expected, for the form, because the calls were cleared just
  // before.
  EXPECT_EQ(Inspector.CallsOf("InspectObject"), std::vector<std::string>{"InspectObject Form1"});
  EXPECT_NE(std::find(Inspector.Notifications.begin(), Inspector.Notifications.end(), "Remove Button1"),
            Inspector.Notifications.end());

  UseTheDesignerAgain();
  Click(Edit);
  EXPECT_EQ(Designer->Selection, std::vector<TControl*>{Edit});
  EXPECT_TRUE(HandlesShown());
}

// Every way a selected control goes, with one or two selected. What is left
// is the other control, grabbed, and the keys move it.
struct TFreeingPath {
  const char* Name;
  // When true, Edit stays selected beside the button; when false, the button is selected alone.
  bool BothSelected;
  // Frees the button in this path's own way: directly, through its owner, or through its parent.
  std::function<void(FreedSelectionTest&, TButton*)> FreeIt;
};

class FreedSelectionPaths : public FreedSelectionTest, public ::testing::WithParamInterface<TFreeingPath> {
 public:
  void FreeButton(TButton* button) { GetParam().FreeIt(*this, button); }
};

TEST_P(FreedSelectionPaths, LeaveTheRestSelectedAndWorking) {
  // The freed button sits inside a panel of its own for the parent path.
  auto* holder = AddControl<TPanel>(Surface.Form, Surface.Form, "Holder", 300, 200, 90, 90);
  // The button's owner is a bare component rather than the form, so the Owner path can free it
  // without touching the form.
  auto* owner = new TComponent(nullptr);
  auto* button = new TButton(owner);
  button->SetBounds(5, 5, 60, 25);
  button->SetParent(holder);
  ProcessEvents();
  Designer->AddToSelection(Edit, true);
  // A true second argument starts a new selection, so without BothSelected only the button is
  // selected.
  if (GetParam().BothSelected) Designer->AddToSelection(button, false);
  else Designer->AddToSelection(button, true);
  ProcessEvents();

  FreeButton(button);
  // Every path except Owner leaves the owner alive, so it is deleted here after the button has
  // gone.
  if (owner && std::string(GetParam().Name) != "Owner") delete owner;
  ProcessEvents();

  const std::vector<TControl*> expected =
      GetParam().BothSelected ? std::vector<TControl*>{Edit} : std::vector<TControl*>{};
  EXPECT_EQ(Designer->Selection, expected);
  EXPECT_EQ(Designer->Grab->Control, GetParam().BothSelected ? Edit : nullptr);
  EXPECT_EQ(HandlesShown(), GetParam().BothSelected);

  const int32_t left = Edit->Left();
  KeyStroke(Surface.Form, Qt::Key_Right, Qt::ControlModifier);
  // Ctrl+Right moves Edit by one only while it is still selected; otherwise Edit must stay where
  // it is.
  EXPECT_EQ(Edit->Left(), GetParam().BothSelected ? left + 1 : left);
  UseTheDesignerAgain();
}

// Each case's Name becomes its test's name.
INSTANTIATE_TEST_SUITE_P(
    Paths, FreedSelectionPaths,
    ::testing::Values(
        TFreeingPath{"Delete", true, [](FreedSelectionTest&, TButton* b) { delete b; }},
        TFreeingPath{"Free", true, [](FreedSelectionTest&, TButton* b) { b->Free(); }},
        TFreeingPath{"FreeAlone", false, [](FreedSelectionTest&, TButton* b) { b->Free(); }},
        TFreeingPath{"Owner", true, [](FreedSelectionTest&, TButton* b) { delete b->Owner(); }},
        TFreeingPath{"Parent", true, [](FreedSelectionTest&, TButton* b) { delete b->Parent(); }},
        TFreeingPath{"ParentAlone", false, [](FreedSelectionTest&, TButton* b) { b->Parent()->Free(); }}),
    [](const ::testing::TestParamInfo<TFreeingPath>& info) { return std::string(info.param.Name); });

TEST_F(FreedSelectionTest, AControlFreedInTheMiddleOfAnOutlineDragLeavesTheDragToTheRest) {
  Click(Button);
  Click(Edit, Qt::ShiftModifier);
  ASSERT_EQ(Designer->Selection.size(), 2u);
  const TRect editBefore = Edit->BoundsRect();

  MousePress(Edit, {5, 5});
  // Moving 15 pixels with the button held turns the press into a move drag of both selected
  // controls.
  MouseMoveTo(Edit, {20, 20}, Qt::LeftButton);
  ASSERT_EQ(Designer->DragState.Kind, dkMove);
  Button->Free();
  ProcessEvents();

  // The drag ended with the control; the rest stays where it was.
  EXPECT_EQ(Designer->DragState.Kind, dkNone);
  EXPECT_EQ(Designer->Selection, std::vector<TControl*>{Edit});
  // The drag has ended, so later moves and the release must not move Edit.
  MouseMoveTo(Edit, {30, 30}, Qt::LeftButton);
  MouseRelease(Edit, {30, 30});
  EXPECT_EQ(Edit->BoundsRect(), editBefore);
  EXPECT_TRUE(HandlesShown());
  UseTheDesignerAgain();
}

TEST_F(FreedSelectionTest, ASelectedControlInsideAPanelGoesWithThePanel) {
  Designer->AddToSelection(Inner, true);
  // The panel and its child Inner are both selected, and freeing the panel frees both.
  Designer->AddToSelection(Panel, false);
  Panel->Free();
  ProcessEvents();
  EXPECT_TRUE(Designer->Selection.empty());
  EXPECT_EQ(Designer->Grab->Control, nullptr);
  UseTheDesignerAgain();
}

TEST_F(FreedSelectionTest, AFormLoadWithASelectionStartsWithNoneOfTheOldControls) {
  Click(Button);
  Click(Edit, Qt::ShiftModifier);
  TMemoryStream saved;
  Designer->SaveToStream(&saved);
  saved.SetPosition(0);
  // Loading replaces the controls, so none of the old selection may remain; the loaded Button1 is
  // a new object, found by name.
  Designer->LoadFromStream(&saved);
  ProcessEvents();
  EXPECT_TRUE(Designer->Selection.empty());
  UseTheDesignerAgain();
  TControl* loaded = dynamic_cast<TControl*>(Surface.Form->FindComponent("Button1"));
  ASSERT_NE(loaded, nullptr);
  Click(loaded);
  EXPECT_EQ(Designer->Selection, std::vector<TControl*>{loaded});
}

TEST_F(FreedSelectionTest, TheFormFreedWithASelectionTakesTheDesignerWithIt) {
  Click(Button);
  Click(Edit, Qt::ShiftModifier);
  Surface.Form->Free();
  // Cleared so the fixture holds no pointer to the freed form.
  Surface.Form = nullptr;
  ProcessEvents();
  // Freeing the form frees its designer as well, leaving no designer registered.
  EXPECT_TRUE(AllDesigners.empty());
}

}  // namespace
