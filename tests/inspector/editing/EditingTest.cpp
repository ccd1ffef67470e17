// Editing values in the inspector as a user does: selecting a control on the
// designed form, typing into the value cell, Enter and Escape, refused
// values, and moving to another row.

#include "InspectorTestSupport.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/Edit.h"

namespace {

// Drives the Properties grid of a shown inspector with real key and mouse input, then checks the
// designed control, the in-place editor and the designer's modified flag after each step. Each
// test starts from the fixture's fresh form, so Button1 begins 80 wide and 24 high and the
// designer unmodified. StartEditing clicks the control so that the designer selects it and the
// inspector lists it. It then clicks the row's value cell and selects the editor's text, so that
// typed text replaces the old value.
struct TEditingTest : TInspectorFixture {
  TPropGrid* Grid = Inspector->PropGrid;
  // Selects the control (Button1 unless given) and the value cell of the
  // row, with its text selected.
  void StartEditing(const std::string& caption, TControl* control = nullptr) {
    Click(control ? control : Button1);
    SelectRow(Grid, caption);
    ASSERT_TRUE(Editor()->Visible());
    // Without this, typed text would be inserted at the caret, so "120" would join the old "80".
    Editor()->SelectAll();
  }
};

TEST_F(TEditingTest, SelectingAButtonListsItsPropertiesAndEvents) {
  Click(Button1);
  EXPECT_TRUE(Grid->Visible());
  EXPECT_GE(RowOf(Grid, "Caption"), 0);
  EXPECT_GE(RowOf(Grid, "Width"), 0);
  EXPECT_LT(RowOf(Grid, "OnClick"), 0) << "events go to the other page";
  EXPECT_GE(RowOf(Inspector->MethodGrid, "OnClick"), 0);
  EXPECT_EQ(Inspector->Selector->Text(), "Button1: TButton");
  ASSERT_NE(Inspector->GetSelection(), nullptr);
  EXPECT_EQ(Inspector->GetSelection()->Items(0), Button1);
}

TEST_F(TEditingTest, EnterAppliesTypedValueAndTheDesignerReportsModified) {
  StartEditing("Width");
  TypeText(Editor(), "120");
  // 80 is the width the fixture gives Button1.
  EXPECT_EQ(Button1->Width(), 80) << "a width is set on Enter, not while typing";
  TypeKey(Editor(), Qt::Key_Return, "\r");
  EXPECT_EQ(Button1->Width(), 120);
  EXPECT_TRUE(Designer->IsModified);
  // Once Enter has applied the text, the editor no longer counts it as a pending change.
  EXPECT_FALSE(Editor()->Modified());
}

TEST_F(TEditingTest, TypedCaptionShowsOnTheControlAtOnce) {
  StartEditing("Caption");
  TypeText(Editor(), "Hello");
  // Unlike Width above, the caption has already changed before Enter.
  EXPECT_EQ(Button1->Caption(), "Hello");
  TypeKey(Editor(), Qt::Key_Return, "\r");
  EXPECT_EQ(Button1->Caption(), "Hello");
  EXPECT_TRUE(Designer->IsModified);
}

TEST_F(TEditingTest, EscapeThrowsTheTypedValueAway) {
  StartEditing("Width");
  TypeText(Editor(), "7");
  TypeKey(Editor(), Qt::Key_Escape, "\x1b");
  // Escape puts back the row's current value, "80", in place of the typed "7".
  EXPECT_EQ(Editor()->Text(), "80");
  EXPECT_FALSE(Editor()->Modified());
  // Moving to another row would apply pending text, as the next test shows; this checks that
  // Escape left nothing pending.
  SelectRow(Grid, "Height");
  EXPECT_EQ(Button1->Width(), 80);
  EXPECT_FALSE(Designer->IsModified);
}

TEST_F(TEditingTest, TypedValueIsSetWhenAnotherRowIsChosen) {
  StartEditing("Width");
  TypeText(Editor(), "99");
  SelectRow(Grid, "Height");
  EXPECT_EQ(Button1->Width(), 99);
  // 24 is Button1's height from the fixture; the editor now shows the Height row.
  EXPECT_EQ(Editor()->Text(), "24");
}

TEST_F(TEditingTest, RefusedValuesShowTheErrorBoxAndLeaveThePropertyUnchanged) {
  struct TCase {
    TControl* Control;
    const char* Row;
    const char* Typed;
  };
  // Each case pairs a control with text its property cannot take: letters for an integer width,
  // and an unknown colour name.
  for (TCase c : {TCase{Button1, "Width", "abc"}, TCase{Edit1, "Color", "clNoSuchColour"}}) {
    SCOPED_TRACE(c.Row);
    StartEditing(c.Row, c.Control);
    std::string before = RowNamed(Grid, c.Row)->GetValue();
    // The responder is set up before Enter, so the error box raised by the refusal is answered
    // with mrOk and recorded instead of waiting for a user.
    TModalResponder responder;
    responder.Answer(mrOk);
    TypeText(Editor(), c.Typed);
    TypeKey(Editor(), Qt::Key_Return, "\r");
    ASSERT_EQ(responder.Requests().size(), 1u);
    EXPECT_EQ(responder.Requests()[0].Kind, mrkMessage);
    // The message must quote the refused text; the full text is printed when it does not.
    EXPECT_NE(responder.Requests()[0].Text.find(c.Typed), std::string::npos) << responder.Requests()[0].Text;
    EXPECT_EQ(RowNamed(Grid, c.Row)->GetValue(), before);
    EXPECT_TRUE(Editor()->Modified()) << "the refused text stays to be corrected";
    // Escape drops the refused text, so the next case, and the modified check after the loop,
    // start clean.
    TypeKey(Editor(), Qt::Key_Escape, "\x1b");
  }
  EXPECT_FALSE(Designer->IsModified);
}

TEST_F(TEditingTest, HomeAndEndMoveTheCaretAndUpAndDownTheRow) {
  StartEditing("Width");
  int32_t row = Grid->Row();
  KeyStroke(Editor(), Qt::Key_Home);
  EXPECT_EQ(Grid->Row(), row);
  EXPECT_EQ(Editor()->SelStart(), 0);
  KeyStroke(Editor(), Qt::Key_End);
  // 2 is the length of "80", so End leaves the caret after both digits.
  EXPECT_EQ(Editor()->SelStart(), 2);
  EXPECT_EQ(Grid->Row(), row);
  KeyStroke(Editor(), Qt::Key_Down);
  EXPECT_EQ(Grid->Row(), row + 1);
  KeyStroke(Editor(), Qt::Key_Up);
  EXPECT_EQ(Grid->Row(), row);
}

TEST_F(TEditingTest, ReadOnlyValuesCannotBeTyped) {
  StartEditing("Font");
  EXPECT_TRUE(Editor()->ReadOnly);
  TypeText(Editor(), "x");
  TypeKey(Editor(), Qt::Key_Backspace, "\b");
  // The Font row shows its class in parentheses, and neither typing nor Backspace changes it.
  EXPECT_EQ(Editor()->Text(), "(TFont)");
  EXPECT_FALSE(Editor()->Modified());
}

TEST_F(TEditingTest, DoubleClickOnAValueStepsToTheNextOfItsList) {
  StartEditing("ModalResult");
  std::string before = Editor()->Text();
  // The point is 10 pixels in from the editor's left edge, at half its height.
  MouseDoubleClick(Editor(), {10, Editor()->Height() / 2});
  EXPECT_NE(RowNamed(Grid, "ModalResult")->GetValue(), before);
  EXPECT_EQ(Editor()->Text(), RowNamed(Grid, "ModalResult")->GetValue());
  EXPECT_TRUE(Designer->IsModified);
}

TEST_F(TEditingTest, RefusedPendingValueIsReportedAndTheNewSelectionShown) {
  StartEditing("Width");
  TypeText(Editor(), "abc");
  TModalResponder responder;
  responder.Answer(mrOk);
  // Choosing another control while "abc" is pending makes the grid try that value first; it is
  // refused, and the selection still moves.
  Click(Button2);
  ASSERT_EQ(responder.Requests().size(), 1u);
  EXPECT_NE(responder.Requests()[0].Text.find("abc"), std::string::npos);
  EXPECT_EQ(Button1->Width(), 80);
  ASSERT_NE(Inspector->GetSelection(), nullptr);
  EXPECT_EQ(Inspector->GetSelection()->Items(0), Button2) << "the inspector follows the designer";
  // "Button2" is the caption the fixture gives Button2.
  EXPECT_EQ(RowNamed(Grid, "Caption")->GetValue(), "Button2");
}

}  // namespace
