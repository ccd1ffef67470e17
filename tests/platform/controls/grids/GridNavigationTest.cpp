/*
 * Checks grid geometry, keys, mouse clicks and drags, scrolling and drops on a shown grid. Every
 * test relies on the same default layout, fixed by the first two tests. Columns are 40 wide and
 * rows 20 high, with one-pixel lines. There is one fixed column and one fixed row, six columns (0
 * to 5) and ten rows (0 to 9), and six rows that are fully visible. The coordinates used later are
 * derived from that layout.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>

#include "GridsTestSupport.h"

TEST(GridGeometry, CellRectAndMouseCoordAgreeAroundLinesAndScrolling) {
  TShownGrid g;
  g.Grid->SetColWidths(2, 60);
  EXPECT_EQ(g.Grid->CellRect(0, 0), Rect(0, 0, 40, 20));
  // With column 2 widened to 60, column 1 covers 41 to 80 and its line sits at 81, so column 2
  // spans 82 to 142. Row 1 starts after row 0 and its line, at 21.
  EXPECT_EQ(g.Grid->CellRect(2, 1), Rect(82, 21, 142, 41));
  EXPECT_EQ(g.Grid->CellRect(3, 1), Rect(143, 21, 183, 41));
  struct Case {
    int x, y;
    TGridCoord cell;
  } cases[] = {{0, 0, {0, 0}},    {39, 19, {0, 0}},    {41, 21, {1, 1}},  {141, 40, {2, 1}},
               {143, 41, {3, 1}}, {290, 10, {-1, 0}},  {10, 149, {0, 7}}, {-1, 5, {-1, 0}}};
  // A point left of the grid or past column 5 (225 to 264) gives column -1 while its row is still
  // found. y 149 falls in row 7, which covers 147 to 166.
  for (const Case& c : cases) EXPECT_EQ(g.Grid->MouseCoord(c.x, c.y), c.cell) << c.x << ',' << c.y;
  // Only rows 1 to 6 fit fully below the fixed row, ending at y 146.
  EXPECT_EQ(g.Grid->VisibleRowCount(), 6);
  g.Grid->SetTopRow(3);
  EXPECT_EQ(g.Grid->CellRect(1, 1), TRect());  // scrolled away
  // Row 3 is now drawn where row 1 was, directly under the fixed row.
  EXPECT_EQ(g.Grid->CellRect(1, 3), Rect(41, 21, 81, 41));
  EXPECT_EQ(g.Grid->MouseCoord(50, 30), (TGridCoord{1, 3}));
  g.Grid->SetTopRow(99);  // as far as the last row lets it
  // With ten rows and six visible, the top row stops at 4, so rows 4 to 9 fill the view.
  EXPECT_EQ(g.Grid->TopRow(), 4);
}

TEST(GridKeyboard, KeysMoveTheCurrentCell) {
  struct Case {
    TGridCoord start;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool tabs;
    TGridCoord expected;
  } cases[] = {
      {{1, 1}, Qt::Key_Down, Qt::NoModifier, false, {1, 2}},
      {{1, 1}, Qt::Key_Up, Qt::NoModifier, false, {1, 1}},  // fixed row is not reachable
      {{2, 3}, Qt::Key_Right, Qt::NoModifier, false, {3, 3}},
      {{2, 3}, Qt::Key_Left, Qt::NoModifier, false, {1, 3}},
      {{3, 3}, Qt::Key_Home, Qt::NoModifier, false, {1, 3}},
      {{3, 3}, Qt::Key_End, Qt::NoModifier, false, {5, 3}},
      {{3, 3}, Qt::Key_Home, Qt::ControlModifier, false, {3, 1}},
      {{3, 3}, Qt::Key_End, Qt::ControlModifier, false, {3, 9}},
      {{2, 1}, Qt::Key_PageDown, Qt::NoModifier, false, {2, 7}},
      {{2, 9}, Qt::Key_PageUp, Qt::NoModifier, false, {2, 3}},
      {{5, 2}, Qt::Key_Tab, Qt::NoModifier, true, {1, 3}},
      {{1, 2}, Qt::Key_Backtab, Qt::ShiftModifier, true, {5, 1}},
      {{5, 2}, Qt::Key_Tab, Qt::NoModifier, false, {5, 2}},
  };
  // Each case starts from a fresh grid so that earlier moves cannot carry over. PageDown and
  // PageUp move by the six visible rows (1 to 7, and 9 to 3). With goTabs, Tab wraps from column 5
  // to column 1 of the next row and Backtab wraps back; without goTabs, Tab leaves the cell alone.
  for (const Case& c : cases) {
    TShownGrid g;
    if (c.tabs) g.Grid->SetOptions(g.Grid->Options() + goTabs);
    g.Grid->SetCol(c.start.X);
    g.Grid->SetRow(c.start.Y);
    PressKey(g.Grid, c.key, c.modifiers);
    EXPECT_EQ((TGridCoord{g.Grid->Col(), g.Grid->Row()}), c.expected) << c.key << ' ' << c.start.X << ',' << c.start.Y;
  }
}

TEST(GridKeyboard, MovingPastTheLastVisibleRowScrollsAndShiftExtendsTheSelection) {
  TShownGrid g;
  // Seven presses move from row 1 to row 8. To keep row 8 in view, the top row becomes 3, so rows
  // 3 to 8 fill the six places.
  for (int i = 0; i < 7; ++i) PressKey(g.Grid, Qt::Key_Down);
  EXPECT_EQ(g.Grid->Row(), 8);
  EXPECT_EQ(g.Grid->TopRow(), 3);
  // The scroll position counts from the first non-fixed row, so top row 3 gives position 2.
  EXPECT_EQ(GetScrollPos(g.Grid->Handle(), SB_VERT), 2);  // the window's scroll state follows
  PressKey(g.Grid, Qt::Key_Right, Qt::ShiftModifier);
  PressKey(g.Grid, Qt::Key_Up, Qt::ShiftModifier);
  // The anchor stays at (1, 8) while Shift+Right and Shift+Up move the current cell to (2, 7), so
  // the selection spans columns 1 to 2 and rows 7 to 8.
  EXPECT_EQ(g.Grid->Selection(), (TGridRect{1, 7, 2, 8}));
}

TEST(GridMouse, ClicksAskOnSelectCellAndShiftClicksSelectARange) {
  TShownGrid g;
  std::vector<std::pair<int, int>> asked;
  g.Grid->OnSelectCell = [&](TObject*, int32_t col, int32_t row, bool& canSelect) {
    asked.emplace_back(col, row);
    // Refuses every cell of column 3 and accepts the rest.
    canSelect = col != 3;
  };
  int clicks = 0;
  g.Grid->OnClick = [&](TObject*) { ++clicks; };
  ClickAt(g.Grid, {150, 50});  // cell (3, 2): refused
  EXPECT_EQ((TGridCoord{g.Grid->Col(), g.Grid->Row()}), (TGridCoord{1, 1}));
  ClickAt(g.Grid, {100, 50});  // cell (2, 2)
  EXPECT_EQ((TGridCoord{g.Grid->Col(), g.Grid->Row()}), (TGridCoord{2, 2}));
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{3, 2}, {2, 2}}));
  // Only the click that was accepted raises OnClick.
  EXPECT_EQ(clicks, 1);
  QWidget* w = WidgetOf(g.Grid);
  QPoint at(200, 100);  // cell (4, 4)
  // (200, 100) lies in column 4 (184 to 223) and row 4 (84 to 103). A Shift press extends the
  // selection from the current cell (2, 2).
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(w, &press);
  SendMouse(g.Grid, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(g.Grid->Selection(), (TGridRect{2, 2, 4, 4}));
}

TEST(GridMouse, DraggingAColumnBorderInTheFixedRowSizesItWithGoColSizing) {
  for (bool sizing : {true, false}) {
    TShownGrid g;
    if (sizing) g.Grid->SetOptions(g.Grid->Options() + goColSizing);
    // x 81 is the line right of column 1, and y 10 is in the fixed row, where a drag can resize a
    // column.
    SendMouse(g.Grid, QEvent::MouseButtonPress, {81, 10}, Qt::LeftButton, Qt::LeftButton);  // right of column 1
    SendMouse(g.Grid, QEvent::MouseMove, {100, 10}, Qt::NoButton, Qt::LeftButton);
    SendMouse(g.Grid, QEvent::MouseMove, {111, 12}, Qt::NoButton, Qt::LeftButton);
    SendMouse(g.Grid, QEvent::MouseButtonRelease, {111, 12}, Qt::LeftButton, Qt::NoButton);
    // The drag ends 30 pixels right of where it began, so the width grows from 40 to 70; without
    // goColSizing the same drag changes nothing.
    EXPECT_EQ(g.Grid->ColWidths(1), sizing ? 70 : 40);
    EXPECT_EQ(g.Grid->ColWidths(2), 40);
  }
}

TEST(GridScrolling, TheRealScrollBarMovesTheTopRow) {
  TShownGrid g;
  auto* bar = WidgetOf(g.Grid)->findChild<QScrollBar*>();
  ASSERT_TRUE(bar);
  QList<QScrollBar*> bars = WidgetOf(g.Grid)->findChildren<QScrollBar*>();
  QScrollBar* vertical = nullptr;
  for (QScrollBar* b : bars)
    if (b->orientation() == Qt::Vertical) vertical = b;
  ASSERT_TRUE(vertical);
  EXPECT_TRUE(vertical->isVisible());
  // The shown vertical bar takes its width out of the grid's 300-pixel client width.
  EXPECT_EQ(g.Grid->ClientWidth(), 300 - GetSystemMetrics(SM_CXVSCROLL));
  // Top rows 1 to 4 map to bar values 0 to 3.
  EXPECT_EQ(vertical->maximum(), 3);
  // Three pixels above the bottom edge of the bar is on its down arrow; one click there scrolls by
  // one row.
  QPoint arrow(vertical->width() / 2, vertical->height() - 3);  // the down arrow
  for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, QPointF(arrow), vertical->mapToGlobal(QPointF(arrow)), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vertical, &e);
  }
  EXPECT_EQ(g.Grid->TopRow(), 2);
  // SB_BOTTOM moves the view to the last possible top row, and the bar to its maximum.
  SendMessage(g.Grid->Handle(), WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
  EXPECT_EQ(g.Grid->TopRow(), 4);
  EXPECT_EQ(vertical->value(), 3);
  // With four rows everything fits, so the bar hides and the top row returns to the first
  // non-fixed row.
  g.Grid->SetRowCount(4);  // everything fits: no bar
  EXPECT_FALSE(vertical->isVisible());
  EXPECT_EQ(g.Grid->TopRow(), 1);
}

TEST(GridMouse, AStringGridTakesADropOnACell) {
  TShownGrid g;
  auto* source = new TListBox(g.Shown.Form);
  source->SetParent(g.Shown.Form);
  source->SetBounds(8, 200, 100, 60);
  std::vector<std::string> log;
  g.Grid->OnDragOver = [&](TObject*, TObject*, int32_t x, int32_t y, TDragState, bool& accept) {
    // Accepts only over non-fixed columns, so the drop on column 0 is refused and never reaches
    // OnDragDrop.
    accept = g.Grid->MouseCoord(x, y).X >= g.Grid->FixedCols();  // not on the fixed column
  };
  g.Grid->OnDragDrop = [&](TObject* sender, TObject* from, int32_t x, int32_t y) {
    TGridCoord cell = g.Grid->MouseCoord(x, y);
    // An unexpected sender or source gets a different prefix, so such a mix-up fails the final
    // comparison.
    log.push_back((sender == g.Grid && from == source ? "cell " : "? ") + std::to_string(cell.X) + "," +
                  std::to_string(cell.Y));
  };
  // Pending events are handled first, so that the newly added list box is in place before the
  // drags start.
  QApplication::processEvents();
  for (int32_t col : {2, 0}) {
    TRect r = g.Grid->CellRect(col, 3);
    // Each drop lands 5 pixels inside cell (col, 3): first in column 2, then in fixed column 0.
    DragAndDrop(source, g.Grid, {r.Left + 5, r.Top + 5});
  }
  EXPECT_EQ(log, std::vector<std::string>{"cell 2,3"}) << "the refused fixed cell takes nothing";
}
