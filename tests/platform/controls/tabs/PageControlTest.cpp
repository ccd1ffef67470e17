/*
 * Checks the page control and its tab sheets. Only the active page shows and fills the display
 * area, and clicking a tab changes page unless OnChanging refuses. FindNextPage and SelectNextPage
 * go round and skip hidden tabs, while reordering and freeing pages keep the tab bar and active
 * page right. The active page's controls show in a grab of the form, and a page takes drops.
 * NewPages builds the control with named sheets owned by the form, and TabTexts reads the captions
 * back from the Qt tab bar inside it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>

#include "ControlsTestSupport.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/controls/tabs/PageControl.h"
#include "platform/controls/tabs/TabsUnit.h"
#include "platform/core/Exceptions.h"

namespace {

// The comma expression gives the bool a value, so the tab controls are registered once when the
// file's statics are set up, before any test here runs.
[[maybe_unused]] const bool Registered = (InitializeTabs(), true);

QTabBar* TabBarOf(TWinControl* control) { return WidgetOf(control)->findChild<QTabBar*>(); }

// Each sheet is owned by the form and named and captioned "Sheet" plus its number. The sheets join
// the control through SetPageControl, in order.
TPageControl* NewPages(TForm* form, int count) {
  auto* pages = new TPageControl(form);
  pages->SetName("Pages");
  pages->SetParent(form);
  for (int i = 0; i < count; ++i) {
    auto* sheet = new TTabSheet(form);
    sheet->SetName("Sheet" + std::to_string(i));
    sheet->SetCaption(sheet->Name());
    sheet->SetPageControl(pages);
  }
  return pages;
}

// Reads the Qt tab bar for each entry; a sheet whose tab is hidden has no entry here.
std::vector<std::string> TabTexts(TWinControl* control) {
  std::vector<std::string> texts;
  for (int i = 0; i < TabBarOf(control)->count(); ++i)
    texts.push_back(TabBarOf(control)->tabText(i).toStdString());
  return texts;
}

}  // namespace

TEST(PageControl, OnlyTheActivePageShowsAndFillsTheDisplayArea) {
  TShownForm shown(300, 200);
  TPageControl* pages = NewPages(shown.Form, 3);
  EXPECT_EQ(pages->ActivePage(), pages->Pages(0));  // the first page added by a program
  pages->SetActivePageIndex(2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(pages->Pages(i)->Visible(), i == 2) << i;
    EXPECT_EQ(pages->Pages(i)->BoundsRect(), pages->DisplayRect()) << i;
  }
  EXPECT_EQ(pages->TabIndex(), 2);
  EXPECT_EQ(TabBarOf(pages)->currentIndex(), 2);
  // Only indexes 0 to 2 exist.
  EXPECT_THROW(pages->Pages(3), EListError);
}

TEST(PageControl, ClickingATabBringsItsPageUnlessOnChangingRefuses) {
  // Each pass builds a fresh form. With allow false, the veto must keep Sheet0 active and fire no
  // OnChange, and in both passes the bar's current index must match TabIndex.
  for (bool allow : {true, false}) {
    TShownForm shown(300, 200);
    TPageControl* pages = NewPages(shown.Form, 3);
    pages->Pages(1)->SetTabVisible(false);  // tab 1 is now Sheet2
    int changes = 0;
    pages->OnChanging = [&](TObject*, bool& allowChange) { allowChange = allow; };
    pages->OnChange = [&](TObject*) { ++changes; };
    QTabBar* bar = TabBarOf(pages);
    QPoint at = bar->tabRect(1).center();
    // The press goes straight to the tab bar, at the middle of its second visible tab.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), bar->mapToGlobal(QPointF(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    EXPECT_EQ(pages->ActivePage()->Name(), allow ? "Sheet2" : "Sheet0");
    EXPECT_EQ(changes, allow ? 1 : 0);
    EXPECT_EQ(bar->currentIndex(), pages->TabIndex());
  }
}

TEST(PageControl, FindNextPageGoesRoundAndSkipsHiddenTabs) {
  TShownForm shown;
  TPageControl* pages = NewPages(shown.Form, 4);
  pages->Pages(2)->SetTabVisible(false);
  // Traced cases with page 2's tab hidden: forward from 1 skips 2 to reach 3, forward from 3 wraps
  // to 0, back from 0 wraps to 3, and back from 3 skips to 1. With the check off, forward from 1
  // gives 2. With no current page, forward gives the first page and back the last.
  struct Case {
    int current;  // -1: none
    bool forward;
    bool checkTabVisible;
    int expected;
  } cases[] = {{0, true, true, 1},  {1, true, true, 3},   {3, true, true, 0},  {0, false, true, 3},
               {3, false, true, 1}, {1, true, false, 2},  {-1, true, true, 0}, {-1, false, true, 3}};
  for (const Case& c : cases) {
    TTabSheet* current = c.current < 0 ? nullptr : pages->Pages(c.current);
    EXPECT_EQ(pages->FindNextPage(current, c.forward, c.checkTabVisible), pages->Pages(c.expected))
        << c.current << ' ' << c.forward << ' ' << c.checkTabVisible;
  }
  EXPECT_EQ(TabTexts(pages), (std::vector<std::string>{"Sheet0", "Sheet1", "Sheet3"}));
  pages->SetActivePageIndex(3);
  // From page 3, the next page forward wraps round to 0.
  pages->SelectNextPage(true);
  EXPECT_EQ(pages->ActivePageIndex(), 0);
  // A veto in OnChanging stops SelectNextPage too, so page 0 stays.
  pages->OnChanging = [](TObject*, bool& allow) { allow = false; };
  pages->SelectNextPage(false);
  EXPECT_EQ(pages->ActivePageIndex(), 0);
}

TEST(PageControl, CaptionsOrderAndRemovalKeepTabsAndActivePageRight) {
  TShownForm shown;
  TPageControl* pages = NewPages(shown.Form, 3);
  pages->Pages(0)->SetCaption("General");
  // Moving Sheet2 to index 0 shifts the others right, so Sheet0, still active, is now at tab 1.
  pages->Pages(2)->SetPageIndex(0);
  EXPECT_EQ(TabTexts(pages), (std::vector<std::string>{"Sheet2", "General", "Sheet1"}));
  EXPECT_EQ(pages->ActivePage()->Name(), "Sheet0");
  EXPECT_EQ(pages->TabIndex(), 1);
  pages->ActivePage()->Free();  // the next page comes forward
  EXPECT_EQ(pages->ActivePage()->Name(), "Sheet1");
  EXPECT_EQ(pages->PageCount(), 2);
  EXPECT_EQ(TabTexts(pages), (std::vector<std::string>{"Sheet2", "Sheet1"}));
  // Setting no page control takes the sheet out of the control's count.
  pages->Pages(0)->SetPageControl(nullptr);
  EXPECT_EQ(pages->PageCount(), 1);
  pages->Free();  // frees the remaining page with it
  // Sheet1 was freed with the control, so the form no longer finds it.
  EXPECT_FALSE(shown.Form->FindComponent("Sheet1"));
}

TEST(PageControl, AControlOnTheActivePageShowsInAGrabOfTheForm) {
  TShownForm shown(300, 200);
  TPageControl* pages = NewPages(shown.Form, 2);
  auto* panel = new TTestShape(shown.Form);
  panel->SetColor(clRed);
  panel->SetParent(pages->Pages(1));
  panel->SetBounds(10, 10, 30, 30);
  TRect display = pages->DisplayRect();
  // The point is 20 pixels into the display area, inside the shape's 10 to 40 range. DisplayRect
  // is in the page control's coordinates, so the control's Left and Top are added.
  QPoint inside(pages->Left() + display.Left + 20, pages->Top() + display.Top + 20);
  EXPECT_NE(PixelAt(Snapshot(shown.Form), inside.x(), inside.y()), clRed);
  pages->SetActivePageIndex(1);
  QImage image = Snapshot(shown.Form);
  EXPECT_EQ(PixelAt(image, inside.x(), inside.y()), clRed);
  // The raised frame round the display area and the tab bar's own pixels.
  EXPECT_NE(PixelAt(image, pages->Left() + display.Right + 1, pages->Top() + display.Bottom + 1),
            PixelAt(image, pages->Left() + display.Right - 5, pages->Top() + display.Bottom - 5));
  QImage bar = TabBarOf(pages)->grab().toImage();
  EXPECT_GT(bar.width(), 40);
  // Column 1 against a column a quarter across, both at mid-height, shows the bar painted in more
  // than one colour.
  EXPECT_NE(bar.pixelColor(1, bar.height() / 2), bar.pixelColor(bar.width() / 4, bar.height() / 2));
}

TEST(PageControl, APageTakesWhatIsDroppedOnIt) {
  TShownForm shown(400, 200);
  TPageControl* pages = NewPages(shown.Form, 2);
  pages->SetBounds(150, 0, 250, 200);
  auto* source = new TTestPanel(shown.Form);
  source->SetParent(shown.Form);
  source->SetBounds(8, 8, 60, 40);
  TTabSheet* page = pages->Pages(0);
  std::string seen;
  // OnDragOver accepts every drag, so the drop reaches OnDragDrop, which records the sender, the
  // source and the point.
  page->OnDragOver = [&](TObject*, TObject*, int32_t, int32_t, TDragState, bool& accept) { accept = true; };
  page->OnDragDrop = [&](TObject* sender, TObject* from, int32_t x, int32_t y) {
    seen = (sender == page && from == source ? "page " : "? ") + std::to_string(x) + "," + std::to_string(y);
  };
  QApplication::processEvents();
  // The drop point {30, 40} is given in the page's coordinates and must come back unchanged.
  DragAndDrop(source, page, {30, 40});
  EXPECT_EQ(seen, "page 30,40");
}
