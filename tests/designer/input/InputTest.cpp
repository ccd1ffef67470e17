// What presses and keys on the design surface do to the selection, and the
// selection operations that editors and the inspector call.

#include <gtest/gtest.h>

#include <QKeySequence>

#include "DesignerTestSupport.h"
#include "platform/controls/extctrls/Panel.h"
#include "platform/controls/extctrls/Timer.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/Edit.h"
#include "platform/controls/stdctrls/Label.h"
#include "platform/design/ComponentEditor.h"

namespace {

// Counts the edits a double click asks of an edit's component editor.
int EditorEdits = 0;
// A component editor that only counts its Edit calls in EditorEdits; the test that uses it resets
// the counter first.
class TCountingEditor : public TComponentEditor {
  MORVANE_CLASS(TCountingEditor, TComponentEditor)
 public:
  void Edit() override { ++EditorEdits; }
};

// Button1, Label1, Button2, Edit1 and Panel1 (holding Button3) on a designed
// form, in that creation and tab order.
struct TInputFixture : ::testing::Test {
  // Members initialize in declaration order: Inspector, then Designed, whose Form gets the
  // controls below before the constructor body runs.
  TRecordingInspector Inspector;
  TDesignedForm Designed;
  TForm* Form = Designed.Form;
  TButton* Button1 = AddControl<TButton>(Form, Form, "Button1", 16, 16, 80, 24);
  TLabel* Label1 = AddControl<TLabel>(Form, Form, "Label1", 16, 56, 60, 16);
  TButton* Button2 = AddControl<TButton>(Form, Form, "Button2", 120, 16, 80, 24);
  TEdit* Edit1 = AddControl<TEdit>(Form, Form, "Edit1", 16, 100, 120, 24);
  TPanel* Panel1 = AddControl<TPanel>(Form, Form, "Panel1", 200, 100, 150, 100);
  // Button3 is owned by the form but lies in Panel1, so it is the one control with a different
  // parent.
  TButton* Button3 = AddControl<TButton>(Form, Panel1, "Button3", 10, 10, 60, 24);
  TObjectEditor* Designer = nullptr;

  TInputFixture() {
    // The added controls' events are processed before the designer attaches and the designer's own
    // afterwards; clearing the calls leaves each test only its own reports.
    ProcessEvents();
    Designer = CreateDesigner(Form, &Inspector);
    ProcessEvents();
    Inspector.ClearCalls();
  }
  ~TInputFixture() override {
    // Detaches the designer before the members, and with them the form, are destroyed after this
    // body.
    if (Designer) Designer->SetEditControl(nullptr);
  }
  void Click(TControl* control, QPoint at = {5, 5},
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    MousePress(control, at, modifiers);
    MouseRelease(control, at, modifiers);
    ProcessEvents();
  }
  // Joins the selected controls' names with commas, in selection order; the result is empty when
  // nothing is selected.
  std::string Selected() const {
    std::string names;
    for (TControl* item : Designer->Selection) names += (names.empty() ? "" : ",") + item->Name();
    return names;
  }
  // Finds the newest InspectObject or SetSelections call by prefix; returns empty if neither was
  // made.
  std::string LastReport() const {
    for (auto it = Inspector.Calls.rbegin(); it != Inspector.Calls.rend(); ++it)
      if (it->rfind("InspectObject", 0) == 0 || it->rfind("SetSelections", 0) == 0) return *it;
    return "";
  }
};

TEST_F(TInputFixture, ClicksSelectAndShiftToggles) {
  // A single selected control is inspected alone and shows grab handles; adding a second switches
  // the report to SetSelections and hides the handles.
  Click(Button1);
  EXPECT_EQ(Selected(), "Button1");
  EXPECT_EQ(LastReport(), "InspectObject Button1");
  EXPECT_TRUE(Designer->Grab->Visible);
  EXPECT_EQ(Button1->Left(), 16) << "a click without moving moves nothing";

  Click(Label1, {5, 5}, Qt::ShiftModifier);
  EXPECT_EQ(Selected(), "Button1,Label1");
  EXPECT_EQ(LastReport(), "SetSelections Button1,Label1");
  EXPECT_FALSE(Designer->Grab->Visible);

  // Shift-clicking a selected control removes it from the selection; with one left, Label1 is
  // inspected and grabbed again.
  Click(Button1, {5, 5}, Qt::ShiftModifier);
  EXPECT_EQ(Selected(), "Label1");
  EXPECT_EQ(LastReport(), "InspectObject Label1");
  EXPECT_EQ(Designer->Grab->Control, Label1);
  EXPECT_TRUE(Designer->Grab->Visible);
}

// Ctrl (with or without Shift) starts a band inside the pressed control when
// it takes children, else inside its parent.
TEST_F(TInputFixture, CtrlPressStartsABandAndWinsOverShift) {
  struct TCase {
    TControl* Pressed;
    Qt::KeyboardModifiers Modifiers;
    TWinControl* BandIn;
  };
  // Button1 and Label1 take no children, so their bands are drawn in the form. Panel1 takes
  // children and hosts its own band, and Button3's band is in its parent, Panel1. Holding Shift as
  // well as Ctrl still starts a band.
  const TCase cases[] = {
      {Button1, Qt::ControlModifier, Form},
      {Button1, Qt::ControlModifier | Qt::ShiftModifier, Form},
      {Label1, Qt::ControlModifier, Form},
      {Panel1, Qt::ControlModifier | Qt::ShiftModifier, Panel1},
      {Button3, Qt::ControlModifier, Panel1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Pressed->Name());
    MousePress(c.Pressed, {5, 5}, c.Modifiers);
    EXPECT_EQ(Designer->DragState.Kind, dkSelect);
    EXPECT_EQ(Designer->DragState.Window, c.BandIn->Handle());
    MouseRelease(c.Pressed, {5, 5}, c.Modifiers);
    ProcessEvents();
  }
  // A band from Button1 across Button2 selects both.
  MouseDrag(Button1, {5, 5}, {150, 12}, Qt::ControlModifier | Qt::ShiftModifier);
  ProcessEvents();
  EXPECT_EQ(Selected(), "Button1,Button2");
  EXPECT_EQ(LastReport(), "SetSelections Button1,Button2");
}

TEST_F(TInputFixture, PressingTheEmptySurfaceClearsAndRightPressingClearsSilently) {
  Click(Button1);
  // (300, 250) lies below Panel1, which ends at y 200, so it is empty surface. The press clears
  // the selection at once and starts a band, and the form is reported only after the release.
  MousePress(Form, {300, 250});
  EXPECT_EQ(Selected(), "");
  EXPECT_EQ(Designer->DragState.Kind, dkSelect);
  MouseRelease(Form, {300, 250});
  ProcessEvents();
  EXPECT_EQ(LastReport(), "InspectObject Form1");

  Click(Button1);
  Inspector.ClearCalls();
  // Each right press opens the design popup menu, which is cancelled here.
  TModalResponder menus;
  menus.Answer(mrCancel);
  menus.Answer(mrCancel);
  // A right press on empty surface clears the selection with no inspector call at all.
  MousePress(Form, {300, 250}, Qt::NoModifier, Qt::RightButton);
  MouseRelease(Form, {300, 250}, Qt::NoModifier, Qt::RightButton);
  EXPECT_EQ(Selected(), "");
  EXPECT_TRUE(Inspector.Calls.empty());

  // A right press on a control selects and inspects it; both queued menu answers must be used up.
  MousePress(Button2, {5, 5}, Qt::NoModifier, Qt::RightButton);
  MouseRelease(Button2, {5, 5}, Qt::NoModifier, Qt::RightButton);
  EXPECT_EQ(Selected(), "Button2");
  EXPECT_EQ(LastReport(), "InspectObject Button2");
  EXPECT_EQ(menus.Pending(), 0u);
}

TEST_F(TInputFixture, ARightPressCancelsAMove) {
  MousePress(Button1, {5, 5});
  ASSERT_EQ(Designer->DragState.Kind, dkMove);
  TModalResponder menus;
  menus.Answer(mrCancel);  // the design popup menu
  // The right press ends the left-button move, so moving and releasing afterwards must leave
  // Button1 at (16, 16).
  MousePress(Button1, {5, 5}, Qt::NoModifier, Qt::RightButton);
  EXPECT_EQ(Designer->DragState.Kind, dkNone);
  MouseRelease(Button1, {5, 5}, Qt::NoModifier, Qt::RightButton);
  MouseMoveTo(Button1, {40, 30}, Qt::LeftButton);
  MouseRelease(Button1, {40, 30});
  EXPECT_EQ(Button1->BoundsRect(), Bounds(16, 16, 80, 24));
  EXPECT_EQ(Selected(), "Button1");
}

TEST_F(TInputFixture, AControlWithItsOwnCursorKeepsItsPressAndIsSelected) {
  int clicks = 0;
  Button1->OnClick = [&](TObject*) { ++clicks; };
  // With a cursor of its own, the press goes to the button and fires OnClick once, yet the button
  // is selected and no drag starts.
  Button1->SetCursor(crHandPoint);
  Click(Button1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Selected(), "Button1");
  EXPECT_EQ(LastReport(), "InspectObject Button1");
  EXPECT_EQ(Designer->DragState.Kind, dkNone);

  Button1->SetCursor(crDefault);
  Click(Button1);
  EXPECT_EQ(clicks, 1) << "under the arrow the press is the designer's";
}

// Button2 selected alone, then one key stroke.
TEST_F(TInputFixture, KeyTable) {
  struct TCase {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Selected;
    TRect Bounds;  // Button2's bounds afterwards
  };
  // Each case starts from Button2 at (120, 16), 80 by 24, selected alone.
  const TRect start = Button2->BoundsRect();
  // moved keeps the size and sized keeps the place; for example, moved(8, 0) is (128, 16) at 80 by
  // 24.
  auto moved = [&](int32_t dx, int32_t dy) { return Bounds(120 + dx, 16 + dy, 80, 24); };
  auto sized = [&](int32_t dw, int32_t dh) { return Bounds(120, 16, 80 + dw, 24 + dh); };
  const Qt::KeyboardModifiers shiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;
  const TCase cases[] = {
      {Qt::Key_Tab, Qt::NoModifier, "Edit1", start},
      {Qt::Key_Backtab, Qt::ShiftModifier, "Button1", start},
      {Qt::Key_Tab, Qt::ControlModifier, "Button2", start},
      {Qt::Key_Right, Qt::NoModifier, "Edit1", start},
      {Qt::Key_Down, Qt::NoModifier, "Edit1", start},
      {Qt::Key_Left, Qt::NoModifier, "Button1", start},
      {Qt::Key_Up, Qt::NoModifier, "Button1", start},
      {Qt::Key_Right, Qt::ShiftModifier, "Button2", sized(1, 0)},
      {Qt::Key_Down, Qt::ShiftModifier, "Button2", sized(0, 1)},
      {Qt::Key_Left, Qt::ShiftModifier, "Button2", sized(-1, 0)},
      {Qt::Key_Up, Qt::ShiftModifier, "Button2", sized(0, -1)},
      {Qt::Key_Left, Qt::ControlModifier, "Button2", moved(-1, 0)},
      {Qt::Key_Down, Qt::ControlModifier, "Button2", moved(0, 1)},
      {Qt::Key_Right, shiftCtrl, "Button2", moved(8, 0)},
      {Qt::Key_Up, shiftCtrl, "Button2", moved(0, -8)},
      {Qt::Key_Left, Qt::AltModifier, "Button2", start},
      {Qt::Key_A, Qt::NoModifier, "Button2", start},
  };
  // Tab and plain arrows walk the windowed controls Button1, Button2 and Edit1: Right and Down go
  // to Edit1, Left and Up go to Button1. Shift with an arrow sizes by one, Ctrl moves by one and
  // Shift+Ctrl moves by eight; Ctrl+Tab, Alt and plain letters change nothing.
  for (const TCase& c : cases) {
    SCOPED_TRACE(QKeySequence(c.Key | c.Modifiers).toString().toStdString());
    // Bounds and selection are reset each time, so no case depends on an earlier one.
    Button2->SetBounds(start.Left, start.Top, start.Width(), start.Height());
    Designer->AddToSelection(Button2, true);
    KeyStroke(Button2, c.Key, c.Modifiers);
    EXPECT_EQ(Selected(), c.Selected);
    EXPECT_EQ(Button2->BoundsRect(), c.Bounds);
  }
}

TEST_F(TInputFixture, MovingByKeyKeepsOnlyTheFirstItemsSiblings) {
  // The selection spans the form and Panel1. Moving keeps only the items that share Button1's
  // parent, so Button3 is dropped and stays at 10.
  Designer->AddToSelection(Button1, true);
  Designer->AddToSelection(Button3, false);
  Designer->AddToSelection(Edit1, false);
  KeyStroke(Edit1, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(Selected(), "Button1,Edit1");
  EXPECT_EQ(LastReport(), "SetSelections Button1,Edit1");
  // Ctrl+Right moves the two remaining controls from 16 to 17.
  EXPECT_EQ(Button1->Left(), 17);
  EXPECT_EQ(Edit1->Left(), 17);
  EXPECT_EQ(Button3->Left(), 10);
}

TEST_F(TInputFixture, DeleteRemovesTheSelection) {
  Click(Button1);
  KeyStroke(Edit1, Qt::Key_Delete);
  EXPECT_EQ(Form->FindComponent("Button1"), nullptr);
  EXPECT_EQ(Selected(), "Button3") << "the last control the form owns is selected next";
}

TEST_F(TInputFixture, TabWalksTheWindowedControlsWithoutWrapping) {
  // Nothing grabbed: the walk starts from the first child, Label1, which has
  // no window, so from the last control in tab order.
  KeyStroke(Form, Qt::Key_Tab);
  EXPECT_EQ(Selected(), "");
  KeyStroke(Form, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Selected(), "Panel1");

  Designer->AddToSelection(Button1, true);
  std::vector<std::string> walk;
  // From Button1 the walk goes to Button2, Edit1 and Panel1, then into Panel1's Button3, and stays
  // there: the fifth Tab does not wrap.
  for (int i = 0; i < 5; ++i) {
    KeyStroke(Form, Qt::Key_Tab);
    walk.push_back(Selected());
  }
  EXPECT_EQ(walk, (std::vector<std::string>{"Button2", "Edit1", "Panel1", "Button3", "Button3"}));

  // Shift+Tab from Button1, the first windowed control, also stays put.
  Designer->AddToSelection(Button1, true);
  KeyStroke(Form, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Selected(), "Button1");
}

TEST_F(TInputFixture, AGrabHandleKeepsItsMouseButNotItsKeys) {
  Click(Button1);
  // Pressing one of Button1's grab handles begins sizing rather than a move.
  TGrabHandle* corner = Designer->Grab->Handles[4];
  ASSERT_TRUE(Designer->Grab->Visible);
  MousePress(corner, {2, 2});
  EXPECT_EQ(Designer->DragState.Kind, dkSize) << "the handle's own press starts sizing";
  MouseRelease(corner, {2, 2});
  ProcessEvents();
  // A key sent to the handle still reaches the designer: Tab walks from Button1 to Button2.
  KeyStroke(Designer->Grab->Handles[4], Qt::Key_Tab);
  EXPECT_EQ(Selected(), "Button2");
}

TEST_F(TInputFixture, DoubleClickRunsTheComponentEditor) {
  // Maps TEdit to the counting editor before the double clicks.
  RegisterComponentEditor(ClassOf<TEdit>(), ClassOf<TCountingEditor>());
  EditorEdits = 0;
  // A double click on empty surface has no component to edit.
  MouseDoubleClick(Form, {300, 250});
  EXPECT_EQ(EditorEdits, 0) << "the surface itself has nothing to edit";
  MouseDoubleClick(Edit1, {5, 5});
  EXPECT_EQ(EditorEdits, 1);
  EXPECT_EQ(Selected(), "Edit1");
}

TEST_F(TInputFixture, OnlyF11AloneReachesTheProgram) {
  std::vector<WPARAM> reached;
  TWndMethod saved = Edit1->WindowProc;
  // Records every key-down that reaches Edit1, then passes it on to the saved procedure.
  Edit1->WindowProc = [&](TMessage& m) {
    if (m.Msg == WM_KEYDOWN) reached.push_back(m.WParam);
    saved(m);
  };
  // Of plain F11, Shift+F11, Ctrl+F11, F5, Escape and Return, only plain F11 may reach the
  // control.
  KeyStroke(Edit1, Qt::Key_F11);
  KeyStroke(Edit1, Qt::Key_F11, Qt::ShiftModifier);
  KeyStroke(Edit1, Qt::Key_F11, Qt::ControlModifier);
  KeyStroke(Edit1, Qt::Key_F5);
  KeyStroke(Edit1, Qt::Key_Escape);
  KeyStroke(Edit1, Qt::Key_Return);
  // Restored before the check, because the hook captures the local vector by reference.
  Edit1->WindowProc = saved;
  EXPECT_EQ(reached, std::vector<WPARAM>{VK_F11});
}

TEST_F(TInputFixture, SelectComponentSelectsTheDesignComponentAndShowsWhatWasAsked) {
  Designer->SelectComponent(Button1);
  EXPECT_EQ(Selected(), "Button1");
  EXPECT_EQ(LastReport(), "InspectObject Button1");
  // Selecting the same control a second time leaves it selected once.
  Designer->SelectComponent(Button1);
  EXPECT_EQ(Selected(), "Button1");

  // A control the form does not own stands for the owned one around it.
  auto* part = new TButton(nullptr);
  part->SetName("Part");
  part->SetParent(Panel1);
  Designer->SelectComponent(part);
  EXPECT_EQ(Selected(), "Panel1");
  EXPECT_EQ(LastReport(), "InspectObject Part");

  // A non-visual component without a container selects nothing.
  auto* timer = new TTimer(Form);
  timer->SetName("Timer1");
  Designer->SelectComponent(timer);
  EXPECT_EQ(Selected(), "");
  EXPECT_EQ(LastReport(), "InspectObject Timer1");

  Designer->SelectComponent(Button2);
  // Selecting the form itself clears the selection and inspects the form.
  Designer->SelectComponent(Form);
  EXPECT_EQ(Selected(), "");
  EXPECT_EQ(LastReport(), "InspectObject Form1");
}

TEST_F(TInputFixture, SetSelectionsSelectsOneAndLeavesSeveralToTheInspector) {
  TComponentList one;
  one.Add(Button2);
  // A list of one selects that control and reports it to the inspector.
  Designer->SetSelections(&one);
  EXPECT_EQ(Selected(), "Button2");
  EXPECT_EQ(LastReport(), "SetSelections Button2");

  TComponentList two;
  two.Add(Button1);
  two.Add(Edit1);
  // With two items, the designer's own selection is empty and the inspector holds both;
  // GetSelections then returns the inspector's list.
  Designer->SetSelections(&two);
  EXPECT_EQ(Selected(), "");
  EXPECT_EQ(LastReport(), "SetSelections Button1,Edit1");

  TComponentList got;
  Designer->GetSelections(&got);
  EXPECT_EQ(NamesOf(&got), "Button1,Edit1") << "the inspector's selection";

  TComponentList form;
  form.Add(Form);
  Designer->SelectComponent(Button1);
  // A list holding only the form clears the earlier Button1 selection.
  Designer->SetSelections(&form);
  EXPECT_EQ(Selected(), "");
}

TEST_F(TInputFixture, GetSelectionsWithoutInspectorListsTheSelection) {
  // Without an inspector, GetSelections falls back to the designer's own selection.
  Designer->Inspector = nullptr;
  Inspector.SetEditor(nullptr);
  Designer->AddToSelection(Button1, true);
  Designer->AddToSelection(Edit1, false);
  TComponentList got;
  Designer->GetSelections(&got);
  EXPECT_EQ(NamesOf(&got), "Button1,Edit1");

  TRecordingInspector empty;
  // An inspector is asked first even when it holds no selection, so the list comes back empty.
  Designer->Inspector = &empty;
  TComponentList none;
  Designer->GetSelections(&none);
  EXPECT_EQ(none.Count(), 0);
  // Reset because empty is a local and the pointer would dangle once the test ends.
  Designer->Inspector = nullptr;
}

}  // namespace
