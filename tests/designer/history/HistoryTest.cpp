// Undo and redo of design actions: each action is one step named after it,
// an undo gives back the form's exact text and the selection, a redo the
// text after the action, and IsModified follows the position.

#include <functional>

#include "../clipboard/AttachedDesigner.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/controls/extctrls/Panel.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/core/Streams.h"

namespace {

class History : public AttachedDesigner {
 protected:
  void SetUp() override {
    AttachedDesigner::SetUp();
    Panel = AddControl<TPanel>(Form(), Form(), "Panel1", 10, 10, 160, 120);
    Inner = AddControl<TButton>(Form(), Panel, "Inner", 8, 8, 60, 24);
    Right = AddControl<TButton>(Form(), Panel, "Right", 90, 40, 60, 24);
    // Aligned to the right, this button follows the panel's right edge when the panel is sized.
    Right->SetAlign(alRight);
    A = AddControl<TButton>(Form(), Form(), "A", 200, 20, 75, 25);
    B = AddControl<TButton>(Form(), Form(), "B", 213, 71, 50, 30);
    ProcessEvents();
    // Clearing here makes the state after setup the saved one, so each test starts unmodified.
    Designer->ClearModified();
  }

  // The whole form as text, the way a form file in text shows it.
  std::string FormText() const { return ComponentToText(Form()); }

  // Replaces the selection with Items in their order and reports it only once, at the end.
  void Select(std::initializer_list<TControl*> Items) {
    Designer->UnselectAll();
    for (TControl* Item : Items) Designer->AddToSelection(Item, false);
    Designer->NotifySelection();
  }
  TControl* Named(const std::string& Name) const {
    // Returns null when no component has that name or when the component is not a control.
    return dynamic_cast<TControl*>(Form()->FindComponent(Name));
  }


 public:
  TPanel* Panel = nullptr;
  TButton* Inner = nullptr;
  TButton* Right = nullptr;
  TButton* A = nullptr;
  TButton* B = nullptr;
};

struct TActionCase {
  const char* Name;
  // Runs the action on the designer; the History argument gives access to the fixture's controls.
  std::function<void(TObjectEditor*, History&)> Run;
  // Puts the form in a state the action changes, before the step begins.
  std::function<void(History&)> Prepare = nullptr;
};

// Every command, from a selection of A then B.
const TActionCase ActionCases[] = {
    {"Move", [](TObjectEditor* D, History&) { D->MoveSelection(5, -3); }},
    {"Size", [](TObjectEditor* D, History&) { D->ResizeSelection(4, 2); }},
    {"Align", [](TObjectEditor* D, History&) { D->AlignSelection(2 /* right sides */); }},
    {"Align", [](TObjectEditor* D, History&) { D->CenterSelection(5 /* centre across the window */); }},
    {"Size", [](TObjectEditor* D, History&) { D->SizeSelection(2, 2, 0, 0); }},
    {"Align to Grid", [](TObjectEditor* D, History&) { D->AlignToGrid(); }},
    {"Bring to Front", [](TObjectEditor* D, History&) { D->BringToFront(); },
     [](History& H) { H.Panel->BringToFront(); }},
    {"Send to Back", [](TObjectEditor* D, History&) { D->SendToBack(); }},
    {"Delete", [](TObjectEditor* D, History&) { D->DeleteSelection(); }},
    {"Cut", [](TObjectEditor* D, History&) { D->CutToClipboard(); }},
    {"Paste", [](TObjectEditor* D, History&) { D->CopyToClipboard(); D->PasteFromClipboard(); }},
};

class EveryAction : public History, public ::testing::WithParamInterface<TActionCase> {};

TEST_P(EveryAction, IsOneNamedStepThatUndoesAndRedoesExactly) {
  // Prepare runs before the selection is made and before the text is taken, so its change is part
  // of the starting state.
  if (GetParam().Prepare) GetParam().Prepare(*this);
  Select({A, B});
  const std::string before = FormText();
  GetParam().Run(Designer, *this);
  const std::string after = FormText();
  // If an action left the text unchanged, the undo checks would prove nothing, so such a case
  // fails early.
  ASSERT_NE(after, before) << "the action changed nothing";
  // The history starts empty after setup, so one action must add exactly one step.
  ASSERT_EQ(Designer->History.StepCount(), 1u);
  EXPECT_EQ(Designer->History.UndoName(), GetParam().Name);

  // Undo must restore the text exactly, reselect A and B, offer the same name for redo and return
  // to the saved, unmodified state.
  Designer->History.Undo();
  EXPECT_EQ(FormText(), before);
  EXPECT_EQ(SelectedNames(), "A,B");
  EXPECT_EQ(Designer->History.RedoName(), GetParam().Name);
  EXPECT_FALSE(Designer->IsModified);

  Designer->History.Redo();
  EXPECT_EQ(FormText(), after);
  EXPECT_TRUE(Designer->IsModified);
  EXPECT_FALSE(Designer->History.CanRedo());
}

// Names repeat (Align and Size each appear twice), so the cases are named by index.
INSTANTIATE_TEST_SUITE_P(Commands, EveryAction, ::testing::ValuesIn(ActionCases),
                         [](const auto& Info) { return std::to_string(Info.index); });

TEST_F(History, UndoingADeleteBringsAPanelBackWithItsChildrenNamesAndPlaces) {
  const std::string before = FormText();
  // (80, 100) lies inside the panel, below Inner, which ends at y 32, and left of Right, which is
  // 60 wide and aligned to the right edge.
  MousePress(Panel, {80, 100});
  MouseRelease(Panel, {80, 100});
  ASSERT_EQ(SelectedNames(), "Panel1");
  KeyStroke(Form(), Qt::Key_Delete);
  ASSERT_EQ(Form()->FindComponent("Inner"), nullptr);

  Designer->History.Undo();
  EXPECT_EQ(FormText(), before);
  auto* inner = Named("Inner");
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->Parent(), Named("Panel1"));
  EXPECT_EQ(inner->BoundsRect(), Bounds(8, 8, 60, 24));
  // Creation order: the form's components in the order they were made.
  EXPECT_EQ(Form()->Components(0)->Name(), "Panel1");
  // Index 4 is B, the last of Panel1, Inner, Right, A and B, so the undo put the panel and its
  // children back at their old indexes.
  EXPECT_EQ(Form()->Components(4)->Name(), "B");
  EXPECT_EQ(SelectedNames(), "Panel1");
}

TEST_F(History, ALiveDragIsOneMoveStepHoweverManyMovesItMakes) {
  Designer->LiveDrag = true;
  const TRect was = A->BoundsRect();
  // Six intermediate moves during a live drag still make a single Move step.
  MouseDrag(A, {10, 10}, {42, 26}, Qt::NoModifier, 6);
  ASSERT_NE(A->BoundsRect(), was);
  ASSERT_EQ(Designer->History.StepCount(), 1u);
  EXPECT_EQ(Designer->History.UndoName(), "Move");
  Designer->History.Undo();
  EXPECT_EQ(A->BoundsRect(), was);
}

TEST_F(History, SizingAPanelAndUndoingPutsItsAlignedChildBack) {
  const TRect was = Right->BoundsRect();
  Select({Panel});
  // Widening the panel by 40 moves the right-aligned child along with the edge; one undo must
  // restore both.
  Designer->ResizeSelection(40, 0);
  ASSERT_NE(Right->BoundsRect(), was) << "the aligned child followed the right edge";
  Designer->History.Undo();
  EXPECT_EQ(Panel->BoundsRect(), Bounds(10, 10, 160, 120));
  EXPECT_EQ(Right->BoundsRect(), was);
}

TEST_F(History, ModifiedFollowsThePositionAndANewActionDropsTheRedoSteps) {
  Select({A});
  // Traced: this move reaches position 1, which is then saved, and the next move reaches 2.
  // Undoing to 1 clears IsModified, undoing to 0 sets it, and redoing to 1 clears it again.
  Designer->MoveSelection(1, 0);
  Designer->ClearModified();  // saved here
  Designer->MoveSelection(1, 0);
  EXPECT_TRUE(Designer->IsModified);
  Designer->History.Undo();
  EXPECT_FALSE(Designer->IsModified) << "back at the saved state";
  Designer->History.Undo();
  EXPECT_TRUE(Designer->IsModified);
  Designer->History.Redo();
  EXPECT_FALSE(Designer->IsModified);

  Designer->History.Undo();
  // A new action at position 0 drops the saved step from the redo side, leaving one step. No
  // position matches the saved state any more, so undoing stays modified.
  Designer->MoveSelection(0, 7);
  EXPECT_FALSE(Designer->History.CanRedo());
  EXPECT_EQ(Designer->History.StepCount(), 1u);
  Designer->History.Undo();
  EXPECT_TRUE(Designer->IsModified) << "the saved state is no longer on the history";
}

TEST_F(History, NestedActionsAreOneStepAndNothingChangedIsNoStep) {
  Select({A});
  {
    // Steps taken while an action is open join it: the move and the bring-to-front become one
    // step, named Edit as Text, when outer goes out of scope.
    TDesignAction outer(Designer, "Edit as Text");
    Designer->MoveSelection(3, 3);
    Designer->BringToFront();
  }
  EXPECT_EQ(Designer->History.StepCount(), 1u);
  EXPECT_EQ(Designer->History.UndoName(), "Edit as Text");
  { TDesignAction idle(Designer, "Nothing"); }
  EXPECT_EQ(Designer->History.StepCount(), 1u);
}

TEST_F(History, UndoFiveActionsAndRedoThemGivesBothEndsText) {
  const std::string first = FormText();
  Select({A, B});
  Designer->MoveSelection(8, 8);
  Designer->AlignSelection(1 /* left sides */);
  // Copying changes nothing, so the copy and the paste make a single Paste step.
  Designer->CopyToClipboard();
  Designer->PasteFromClipboard();
  Select({Named("Panel1")});
  Designer->DeleteSelection();
  Select({A});
  {
    // An edit made outside the designer's commands becomes a step of its own when it is wrapped in
    // an action.
    TDesignAction action(Designer, "Set Caption");
    A->SetCaption("Changed");
    Designer->Modified();
  }
  const std::string last = FormText();
  std::string names;
  // Collects each step's name, newest first, while undoing.
  for (size_t i = 0; i < Designer->History.StepCount(); ++i) {
    names += Designer->History.UndoName() + ";";
    Designer->History.Undo();
  }
  ASSERT_EQ(names, "Set Caption;Delete;Paste;Align;Move;");
  // Redo all five steps and undo all five, then check that the start is unmodified and that a full
  // redo reaches the last text.
  for (int i = 0; i < 5; ++i) Designer->History.Redo();
  for (int i = 0; i < 5; ++i) Designer->History.Undo();
  EXPECT_EQ(FormText(), first);
  EXPECT_FALSE(Designer->IsModified);
  for (int i = 0; i < 5; ++i) Designer->History.Redo();
  EXPECT_EQ(FormText(), last);
}

TEST_F(History, ReattachingForgetsTheSteps) {
  Select({A});
  Designer->MoveSelection(1, 1);
  // Detaching and then attaching the same form again leaves nothing to undo.
  Designer->SetEditControl(nullptr);
  Designer->SetEditControl(Form());
  EXPECT_FALSE(Designer->History.CanUndo());
}

}  // namespace

namespace {

TEST_F(History, SelectAllThenDeleteEmptiesTheFormAndOneUndoBringsItAllBack) {
  const std::string before = FormText();
  // SelectAll includes the panel's children, in creation order.
  Designer->SelectAll();
  EXPECT_EQ(SelectedNames(), "Panel1,Inner,Right,A,B");
  KeyStroke(Form(), Qt::Key_Delete);
  EXPECT_EQ(Form()->ComponentCount(), 0);
  // Ctrl+Z undoes the single Delete step and Ctrl+Shift+Z redoes it.
  KeyStroke(Form(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(FormText(), before);
  EXPECT_EQ(SelectedNames(), "Panel1,Inner,Right,A,B");
  KeyStroke(Form(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Form()->ComponentCount(), 0);
}

}  // namespace

namespace {

// A caption that follows each key is one step with its final commit; the
// next edit of the same row is a step of its own.
TEST_F(History, LiveUpdatesJoinTheirFinalCommitInOneStep) {
  // Every action below is passed the same address of row.
  const int row = 0;
  // A form step reloads the form: the button is found again by name.
  auto button = [this] { return dynamic_cast<TButton*>(Named("A")); };
  auto type = [&](const std::string& Caption, bool Live) {
    // A live action joins the next action for the same row, and a non-live one commits the step.
    TDesignAction action(Designer, "Set Caption", hsForm, &row, Live);
    button()->SetCaption(Caption);
  };
  // Traced: C and Ch live, then Ch committed, form one step from A to Ch; Cha live, then Chan
  // committed, form the second step.
  type("C", true);
  type("Ch", true);
  type("Ch", false);
  type("Cha", true);
  type("Chan", false);
  ASSERT_EQ(Designer->History.StepCount(), 2u);
  Designer->History.Undo();
  // Each undo reloads the form, so the button is looked up again before its caption is read.
  EXPECT_EQ(button()->Caption(), "Ch");
  Designer->History.Undo();
  EXPECT_EQ(button()->Caption(), "A");
}

}  // namespace
