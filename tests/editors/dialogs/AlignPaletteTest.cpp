// The floating "Align" palette: one alignment per click on the active
// designer's selection, and its popup menu.

#include <gtest/gtest.h>

#include "EditorsTestSupport.h"
#include "editors/ObjAPal.h"
#include "platform/controls/extctrls/SpeedButton.h"
#include "platform/controls/menus/MenuItem.h"
#include "platform/controls/menus/PopupMenu.h"
#include "platform/controls/stdctrls/Button.h"

namespace {

// Members are built in declaration order, so the inspector outlives the designed form and A and B
// exist before the constructor body runs.
struct TPaletteFixture : ::testing::Test {
  TRecordingInspector Inspector;
  TDesignedForm Designed{400, 300};
  TForm* Form = Designed.Form;
  TButton* A = AddControl<TButton>(Form, Form, "A", 40, 10, 50, 20);
  TButton* B = AddControl<TButton>(Form, Form, "B", 10, 60, 30, 20);
  TObjectEditor* Designer = nullptr;

  // The designer is created only after the shown form has processed its events; both buttons are
  // then selected, A first.
  TPaletteFixture() {
    ProcessEvents();
    Designer = CreateDesigner(Form, &Inspector);
    Designer->AddToSelection(A, false);
    Designer->AddToSelection(B, false);
    ShowAlignPalette();
    ProcessEvents();
  }
  // The palette is shared by the whole program, so it is hidden and the designer detached to keep
  // one test's state out of the next.
  ~TPaletteFixture() override {
    if (Designer) Designer->SetEditControl(nullptr);
    AlignPalette()->Hide();
  }
  TSpeedButton* Button(const char* Name) const {
    return ObjectAs<TSpeedButton>(AlignPalette()->FindComponent(Name));
  }
};

// Each Tag holds the alignment code; buttons are 30 pixels square in two rows of five, so lefts
// run 0 to 120 and tops are 0 or 30.
TEST_F(TPaletteFixture, TenButtonsInTwoRowsWithTheirCodesAndHints) {
  TAlignPalette* palette = AlignPalette();
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(palette->Owner(), Application);
  EXPECT_EQ(palette->Caption(), "Align");
  EXPECT_EQ(palette->ClientWidth(), 151);
  EXPECT_EQ(palette->ClientHeight(), 60);
  EXPECT_EQ(palette->BorderStyle(), bsToolWindow);
  EXPECT_TRUE(palette->ShowHint());
  const struct {
    const char* Name;
    int32_t Code, Left, Top;
    const char* Hint;
  } buttons[] = {
      {"btnLeft", 1, 0, 0, "Align left edges"},
      {"bnHCenter", 2, 30, 0, "Align horizontal centers"},
      {"bnHWinCenter", 5, 60, 0, "Center horizontally in window"},
      {"bnHSpace", 4, 90, 0, "Space equally, horizontally"},
      {"bnRight", 3, 120, 0, "Align right edges"},
      {"bnTop", 6, 0, 30, "Align tops"},
      {"bnVCenter", 7, 30, 30, "Align vertical centers"},
      {"bnVWinCenter", 10, 60, 30, "Center vertically in window"},
      {"bnVSpace", 9, 90, 30, "Space equally, vertically"},
      {"bnBottom", 8, 120, 30, "Align bottoms"},
  };
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.Name);
    TSpeedButton* button = Button(b.Name);
    EXPECT_EQ(button->Tag(), b.Code);
    EXPECT_EQ(button->BoundsRect(), Bounds(b.Left, b.Top, 30, 30));
    EXPECT_EQ(button->Hint(), b.Hint);
    EXPECT_EQ(button->NumGlyphs(), 3);
  }
}

// A is at (40, 10) with size 50 x 20 and B at (10, 60) with size 30 x 20: aligning left moves B to
// A's left, 40, and aligning bottoms puts B's bottom at A's 30, so B's top becomes 10.
TEST_F(TPaletteFixture, AClickAlignsTheActiveDesignersSelection) {
  ClickOn(Button("btnLeft"));
  EXPECT_EQ(B->Left(), 40);
  ClickOn(Button("bnBottom"));
  EXPECT_EQ(B->Top(), 10);
  EXPECT_TRUE(Designer->IsModified);

  // With the edit control cleared there is no active designer, and the click must do nothing.
  Designer->SetEditControl(nullptr);
  Designer = nullptr;
  ASSERT_EQ(ActiveDesigner(), nullptr);
  ClickOn(Button("btnLeft"));  // nothing to align: nothing happens
}

TEST_F(TPaletteFixture, ARightClickOpensTheMenuInsteadOfAligning) {
  TModalResponder responder;
  // The responder cancels the popup menu the right click opens.
  responder.Answer(mrCancel);
  TSpeedButton* right = Button("bnRight");
  MousePress(right, {10, 10}, Qt::NoModifier, Qt::RightButton);
  MouseRelease(right, {10, 10}, Qt::NoModifier, Qt::RightButton);
  ProcessEvents();
  ASSERT_EQ(responder.Requests().size(), 1u);
  EXPECT_EQ(responder.Requests()[0].Kind, mrkMenu);
  // The menu's captions arrive joined by '|'.
  EXPECT_EQ(responder.Requests()[0].Text, "&Stay on top|Sho&w Hints|&Hide|Help");
  EXPECT_EQ(B->Left(), 10);
  EXPECT_FALSE(Designer->IsModified);
}

// Stay on top and hints are kept while the palette is hidden and shown again.
TEST_F(TPaletteFixture, ItsMenuKeepsItOnTopSwitchesHintsAndHidesIt) {
  TAlignPalette* palette = AlignPalette();
  TSpeedButton* button = Button("bnTop");
  // Each call uses its own responder, which picks the given caption in the next menu the right
  // click opens.
  auto choose = [button](const char* caption) {
    TModalResponder responder;
    responder.Choose({caption});
    MousePress(button, {10, 10}, Qt::NoModifier, Qt::RightButton);
    MouseRelease(button, {10, 10}, Qt::NoModifier, Qt::RightButton);
    ProcessEvents();
  };
  // Help is disabled from the start.
  EXPECT_FALSE(palette->Help->Enabled());
  choose("&Stay on top");
  EXPECT_TRUE(palette->miStayontop->Checked());
  EXPECT_EQ(palette->FormStyle(), fsStayOnTop);
  choose("Sho&w Hints");
  EXPECT_FALSE(palette->ShowHintsItem->Checked());
  EXPECT_FALSE(palette->ShowHint());
  choose("&Hide");
  EXPECT_FALSE(palette->Visible());

  // Showing again gives back the same palette, with the stay-on-top and hint settings kept.
  ShowAlignPalette();
  EXPECT_EQ(AlignPalette(), palette) << "one palette per program";
  EXPECT_TRUE(palette->Visible());
  EXPECT_EQ(palette->FormStyle(), fsStayOnTop);
  EXPECT_FALSE(palette->ShowHint());

  // Choosing each item a second time switches it back.
  choose("&Stay on top");
  choose("Sho&w Hints");
  EXPECT_EQ(palette->FormStyle(), fsNormal);
  EXPECT_TRUE(palette->ShowHint());
  // B keeps the top of 60 that the fixture gave it.
  EXPECT_EQ(B->Top(), 60) << "the menu's clicks align nothing";
}

}  // namespace
