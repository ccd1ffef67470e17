/*
 * Checks the static-text control. It sizes itself to its caption and border, keeps its right edge
 * when right-aligned, paints its colour, border and text, passes clicks on, and focuses its
 * FocusControl on its accelerator. A last test loads every static text found in real form files,
 * when the corpus directory exists, and streams it back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "CorpusBlocks.h"
#include "StdCtrlsTestSupport.h"

namespace {

class StaticTextTest : public ::testing::Test {
 protected:
  StaticTextTest() {
    StartStdCtrls();
    Text = new TStaticText(Shown.Form);
    Text->SetParent(Shown.Form);
    // These bounds are far smaller than any caption, so the tests see the control grow to fit its
    // text.
    Text->SetBounds(10, 10, 5, 5);
    QApplication::processEvents();
  }
  TShownForm Shown{320, 240};
  TStaticText* Text;
};

TEST_F(StaticTextTest, ItsOwnWindowFitsTheTextAndItsBorder) {
  Text->SetCaption("&Static text");
  int32_t plainWidth = Text->Width(), plainHeight = Text->Height();
  EXPECT_GT(plainWidth, 30);
  EXPECT_GT(plainHeight, 8);
  Text->SetBorderStyle(sbsSunken);
  // The sunken border adds 2 pixels on each side, hence 4 to width and height.
  EXPECT_EQ(Text->Width(), plainWidth + 4);
  EXPECT_EQ(Text->Height(), plainHeight + 4);
  // Right-aligned text keeps its right edge as it grows.
  Text->SetAlignment(taRightJustify);
  int32_t right = Text->Left() + Text->Width();
  Text->SetCaption("&Static text, longer");
  EXPECT_EQ(Text->Left() + Text->Width(), right);

  Text->SetColor(clYellow);
  QApplication::processEvents();
  QImage image = Snapshot(Text);
  // A point three pixels in from the corner lies inside the 2-pixel border, where the control's
  // colour shows.
  EXPECT_EQ(PixelAt(image, Text->Width() - 3, Text->Height() - 3), clYellow);
  EXPECT_NE(PixelAt(image, 0, 0), clYellow);  // the sunken border
  // Counts dark pixels between the top and bottom border rows; more than 20 means the caption's
  // glyphs were drawn.
  int dark = 0;
  for (int x = 0; x < image.width(); ++x)
    for (int y = 2; y < image.height() - 2; ++y)
      if (qGray(image.pixel(x, y)) < 100) ++dark;
  EXPECT_GT(dark, 20);
}

TEST_F(StaticTextTest, ClicksReachItAndItsAcceleratorFocusesItsControl) {
  int clicks = 0;
  Text->SetCaption("&Name");
  Text->OnClick = [&](TObject*) { ++clicks; };
  ClickAt(Text, QPoint(3, 3));
  EXPECT_EQ(clicks, 1);
  auto* edit = new TEdit(Shown.Form);
  edit->SetParent(Shown.Form);
  edit->SetTop(100);
  Text->SetFocusControl(edit);
  // The '&' makes 'n' the accelerator: 'x' is not handled and returns 0, while 'n' returns 1 and
  // moves the focus.
  EXPECT_EQ(Text->Perform(CM_DIALOGCHAR, 'x', 0), 0);
  EXPECT_EQ(Text->Perform(CM_DIALOGCHAR, 'n', 0), 1);
  EXPECT_TRUE(edit->Focused());
  edit->Free();
  // Freeing the focus control clears the static text's reference to it.
  EXPECT_EQ(Text->FocusControl(), nullptr);
}

TEST(StaticTextCorpus, EveryStaticTextInRealFormFilesLoadsShowsAndStreamsBack) {
  if (!std::filesystem::is_directory(MORVANE_CORPUS_DIR)) GTEST_SKIP() << "no corpus at " << MORVANE_CORPUS_DIR;
  StartStdCtrls();
  std::set<std::string> family = {"TStaticText"};
  // The check is expected to return exactly the family asked for.
  EXPECT_EQ(CheckCorpusBlocksStreamBack(CorpusBlocks(MORVANE_CORPUS_DIR, family)), family);
}

}  // namespace
