/*
 * Tests a check-list box of three items on a shown form, counting OnClickCheck calls. Clicks go to
 * the centre of the check indicator that the widget's style reports for an item, sent to the
 * list's viewport. The tests check how clicks and the space key step an item's state, with and
 * without grey, and that states and enabled flags stay with their items across an added item and a
 * new window. A corpus test loads, shows and streams every check-list box found in form files, and
 * skips when no corpus exists.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <filesystem>

#include "CorpusBlocks.h"
#include "StdCtrlsTestSupport.h"
#include "platform/classes/Strings.h"

namespace {

class CheckListBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartStdCtrls();
    List = new TCheckListBox(Shown.Form);
    List->SetParent(Shown.Form);
    List->SetBounds(8, 8, 150, 120);
    List->Items()->SetText("Bread\nButter\nJam\n");
    List->OnClickCheck = [this](TObject*) { ++ClickChecks; };
    QApplication::processEvents();
  }
  // Presses and releases the mouse on the check box of an item, in the
  // list's viewport where Qt takes the press.
  void ClickCheckBox(int row) {
    auto* view = qobject_cast<QListWidget*>(WidgetOf(List));
    // An item option that has a check indicator lets the style report where that indicator falls
    // within the item's rectangle.
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.rect = view->visualItemRect(view->item(row));
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    QPoint at = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view).center();
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      // Positions are in viewport coordinates, with the global position mapped from them. The
      // press carries the left button as held, and the release carries none.
      QMouseEvent event(type, QPointF(at), view->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(view->viewport(), &event);
    }
  }
  TShownForm Shown{300, 240};
  TCheckListBox* List = nullptr;
  int ClickChecks = 0;
};

TEST_F(CheckListBoxTest, ClickingABoxOrPressingSpaceTurnsItsItem) {
  ClickCheckBox(1);
  EXPECT_TRUE(List->Checked(1));
  EXPECT_FALSE(List->Checked(0));
  EXPECT_EQ(ClickChecks, 1);
  ClickCheckBox(1);
  EXPECT_FALSE(List->Checked(1));
  List->SetItemIndex(2);
  List->SetFocus();
  PressKey(List, Qt::Key_Space);
  EXPECT_TRUE(List->Checked(2));
  // Two clicks and one space press give three OnClickCheck calls.
  EXPECT_EQ(ClickChecks, 3);

  // Grey comes between unchecked and checked when allowed.
  List->SetAllowGrayed(true);
  // This state is set in code, not clicked, so the count stays at 3 until the clicks below.
  List->SetState(0, cbChecked);
  ClickCheckBox(0);
  EXPECT_EQ(List->State(0), cbUnchecked);
  ClickCheckBox(0);
  EXPECT_EQ(List->State(0), cbGrayed);
  ClickCheckBox(0);
  EXPECT_EQ(List->State(0), cbChecked);
  // The three further clicks bring the count from 3 to 6.
  EXPECT_EQ(ClickChecks, 6);
}

TEST_F(CheckListBoxTest, StatesStayWithTheirPlacesAndSurviveANewWindow) {
  List->SetChecked(0, true);
  List->SetItemEnabled(2, false);
  List->Items()->Add("Honey");
  // The added item starts unchecked, and item 0 keeps its check.
  EXPECT_FALSE(List->Checked(3));
  EXPECT_TRUE(List->Checked(0));
  auto* view = qobject_cast<QListWidget*>(WidgetOf(List));
  EXPECT_EQ(view->item(0)->checkState(), Qt::Checked);
  EXPECT_FALSE(view->item(2)->flags() & Qt::ItemIsEnabled);
  List->SetParent(nullptr);  // the window goes
  List->SetParent(Shown.Form);
  QApplication::processEvents();
  view = qobject_cast<QListWidget*>(WidgetOf(List));
  // The check is carried into the item of the new widget.
  EXPECT_EQ(view->item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(ClickChecks, 0);  // set in code, not clicked
  // Index 9 lies past the four items, so reading it raises EListError.
  EXPECT_THROW(List->Checked(9), EListError);
}

TEST(CheckListBoxCorpus, EveryCheckListBoxInRealFormFilesLoadsShowsAndStreamsBack) {
  if (!std::filesystem::is_directory(MORVANE_CORPUS_DIR)) GTEST_SKIP() << "no corpus at " << MORVANE_CORPUS_DIR;
  StartStdCtrls();
  std::set<std::string> family = {"TCheckListBox"};
  // The returned set names the classes actually met, so an empty result fails as well.
  EXPECT_EQ(CheckCorpusBlocksStreamBack(CorpusBlocks(MORVANE_CORPUS_DIR, family)), family);
}

}  // namespace
