// The "Alignment" and "Size" dialogs, answered through the modal responder
// with real clicks and keys on their buttons and boxes.

#include <gtest/gtest.h>

#include "EditorsTestSupport.h"
#include "designer/AlignmentCodes.h"
#include "editors/ObjAlign.h"
#include "editors/ObjSize.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/CheckBox.h"
#include "platform/controls/stdctrls/Edit.h"
#include "platform/core/Exceptions.h"

namespace {

// One row of the parameterised align test. Clicks holds component names looked up with
// FindComponent on the dialog and clicked in order, and Result is how the responder closes it.
// Horz and Vert are the expected outputs, 99 where the variable must stay untouched.
struct TAlignAnswer {
  const char* Name;
  std::vector<const char*> Clicks;
  TModalResult Result;
  uint8_t Horz;
  uint8_t Vert;
};
// gtest prints a parameter through this overload in failure messages, so a failing row shows its
// Name rather than raw bytes.
void PrintTo(const TAlignAnswer& Answer, std::ostream* Out) { *Out << Answer.Name; }

struct AlignDialog : ::testing::TestWithParam<TAlignAnswer> {};

// The variables start at 99: "no change" and cancel leave them alone.
TEST_P(AlignDialog, AnswersTheCheckedCodes) {
  const TAlignAnswer& a = GetParam();
  TModalResponder responder;
  // The clicks run on the dialog's form while it is modal, before ShowAlignDialog returns, and the
  // dialog is then closed with a.Result.
  responder.Answer(a.Result, [&](TModalRequest& r) {
    for (const char* name : a.Clicks) ClickOn(ObjectAs<TControl>(r.Form->FindComponent(name)));
  });
  uint8_t horz = 99;
  uint8_t vert = 99;
  ShowAlignDialog(horz, vert);
  EXPECT_EQ(horz, a.Horz);
  EXPECT_EQ(vert, a.Vert);
}

// LastClickWins shows that the horizontal options act as one group: hSpaceEqual, clicked after
// hCenters, is the code written. BackToNoChange shows that returning to "no change" writes nothing
// even after another option was checked. Cancelled makes the same kind of clicks as
// LeftSidesAndBottoms but closes with mrCancel.
INSTANTIATE_TEST_SUITE_P(
    Answers, AlignDialog,
    ::testing::Values(
        TAlignAnswer{"Nothing", {}, mrOk, 99, 99},
        TAlignAnswer{"LeftSidesAndBottoms", {"hLeftSides", "vBottoms"}, mrOk, acLeftSides, acBottoms},
        TAlignAnswer{"LastClickWins", {"hCenters", "hSpaceEqual"}, mrOk, acHorzSpaceEqually, 99},
        TAlignAnswer{"RightSides", {"hRightSides"}, mrOk, acRightSides, 99},
        TAlignAnswer{"CenterInWindow", {"hCenterInWindow", "vCenterInWindow"}, mrOk,
                     acHorzCenterInWindow, acVertCenterInWindow},
        TAlignAnswer{"TopsAndVertCenters", {"vTops", "vCenters"}, mrOk, 99, acVertCenters},
        TAlignAnswer{"VertSpaceEqual", {"vSpaceEqual"}, mrOk, 99, acVertSpaceEqually},
        TAlignAnswer{"BackToNoChange", {"hLeftSides", "hNoChange"}, mrOk, 99, 99},
        TAlignAnswer{"Cancelled", {"hLeftSides", "vTops"}, mrCancel, 99, 99}));

// The dialog is cancelled, so only the properties read from its form resource are checked and
// nothing is written.
TEST(AlignDialogForm, IsTheAlignmentDialogOfItsResource) {
  TModalResponder responder;
  responder.Answer(mrCancel, [](TModalRequest& r) {
    auto* dialog = ObjectAs<TAlignDialog>(r.Form);
    EXPECT_EQ(r.Caption, "Alignment");
    EXPECT_EQ(dialog->ClientWidth(), 320);
    EXPECT_EQ(dialog->ClientHeight(), 191);
    EXPECT_EQ(dialog->BorderStyle(), bsDialog);
    EXPECT_EQ(dialog->Position(), poScreenCenter);
    EXPECT_TRUE(dialog->hNoChange->Checked());
    EXPECT_TRUE(dialog->vNoChange->Checked());
    EXPECT_EQ(dialog->hCenterInWindow->Caption(), "Center in &window");
    EXPECT_EQ(dialog->vNoChange->Caption(), "No chan&ge");
    EXPECT_EQ(dialog->vSpaceEqual->Caption(), "Space e&qually");
    EXPECT_EQ(dialog->OKButton->ModalResult(), mrOk);
    EXPECT_TRUE(dialog->OKButton->Default());
    EXPECT_TRUE(dialog->CancelButton->Cancel());
    EXPECT_EQ(dialog->HelpButton->Caption(), "&Help");
  });
  uint8_t horz = 0;
  uint8_t vert = 0;
  ShowAlignDialog(horz, vert);
  // Requests() keeps every modal request in order. at(0) throws if no dialog was shown, so the
  // test fails rather than reading past the end.
  EXPECT_EQ(responder.Requests().at(0).ClassName, "TAlignDialog");
}

// The starting values 99 and -1 let a test tell which of the four outputs ShowSizeDialog wrote.
struct TSizeAnswers {
  uint8_t WidthCode = 99;
  uint8_t HeightCode = 99;
  int32_t Width = -1;
  int32_t Height = -1;
  void Show() { ShowSizeDialog(WidthCode, HeightCode, Width, Height); }
};

TEST(SizeDialog, AnswersTheCodesAndTheTypedSize) {
  TModalResponder responder;
  responder.Answer(mrOk, [](TModalRequest& r) {
    auto* dialog = ObjectAs<TSizeDialog>(r.Form);
    // Checking vAbsolute enables vHeight. hWidth stays disabled because the horizontal choice is
    // Grow, not Absolute.
    EXPECT_FALSE(dialog->vHeight->Enabled()) << "stored disabled";
    ClickOn(dialog->hGrow);
    ClickOn(dialog->vAbsolute);
    EXPECT_TRUE(dialog->vHeight->Enabled()) << "editable once its option is checked";
    EXPECT_FALSE(dialog->hWidth->Enabled());
    TypeText(dialog->vHeight, "120");
  });
  TSizeAnswers answers;
  answers.Show();
  EXPECT_EQ(answers.WidthCode, scGrowToLargest);
  EXPECT_EQ(answers.HeightCode, scAbsolute);
  // Width is only written when the horizontal option is Absolute, so here it keeps -1.
  EXPECT_EQ(answers.Width, -1) << "no typed width was asked for";
  EXPECT_EQ(answers.Height, 120);
}

TEST(SizeDialog, LeavingTheAbsoluteOptionDisablesItsBoxAgain) {
  TModalResponder responder;
  responder.Answer(mrOk, [](TModalRequest& r) {
    auto* dialog = ObjectAs<TSizeDialog>(r.Form);
    // Typing 64 and then switching to Shrink disables hWidth again, and the typed width is not
    // written.
    ClickOn(dialog->hAbsolute);
    TypeText(dialog->hWidth, "64");
    ClickOn(dialog->hShrink);
    EXPECT_FALSE(dialog->hWidth->Enabled());
    ClickOn(dialog->vSameAsFirst);
  });
  TSizeAnswers answers;
  answers.Show();
  EXPECT_EQ(answers.WidthCode, scShrinkToSmallest);
  EXPECT_EQ(answers.HeightCode, scSameAsFirst);
  EXPECT_EQ(answers.Width, -1);
}

TEST(SizeDialog, CancelWritesNothing) {
  TModalResponder responder;
  responder.Answer(mrCancel, [](TModalRequest& r) {
    EXPECT_EQ(r.Caption, "Size");
    ClickOn(ObjectAs<TSizeDialog>(r.Form)->hGrow);
  });
  TSizeAnswers answers;
  answers.Show();
  EXPECT_EQ(answers.WidthCode, 99);
  EXPECT_EQ(answers.HeightCode, 99);
}

// Text that is no whole number (an empty box too) is refused with the
// conversion error, and nothing at all is written.
TEST(SizeDialog, ASizeThatIsNoNumberRaisesAndWritesNothing) {
  // "12a" has trailing letters and "" is empty. Both make Show throw EConvertError after OK. Each
  // pass builds its own responder, and SCOPED_TRACE labels any failure with the text that was
  // typed.
  for (const char* typed : {"12a", ""}) {
    SCOPED_TRACE(typed);
    TModalResponder responder;
    responder.Answer(mrOk, [typed](TModalRequest& r) {
      auto* dialog = ObjectAs<TSizeDialog>(r.Form);
      ClickOn(dialog->hGrow);
      ClickOn(dialog->vAbsolute);
      TypeText(dialog->vHeight, typed);
    });
    TSizeAnswers answers;
    EXPECT_THROW(answers.Show(), EConvertError);
    // The codes stay 99 even though hGrow and vAbsolute were checked, because the failed
    // conversion happens before anything is written.
    EXPECT_EQ(answers.WidthCode, 99);
    EXPECT_EQ(answers.HeightCode, 99);
    EXPECT_EQ(answers.Height, -1);
  }
}

}  // namespace
