/*
 * Checks how string and draw grids paint and how they stream. Two tests take a snapshot of a shown
 * grid and test single pixels against system colours, with and without an OnDrawCell handler. The
 * pixel positions follow from the layout that the geometry test's CellRect checks pin down: cells
 * 40 by 20 with one-pixel lines, so column 1 covers x 41 to 80 and row 3 covers y 63 to 82. The
 * streaming tests round-trip a form through binary and text, load grid blocks cut out of form
 * files, and check that impossible sizes are refused.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "GridsTestSupport.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/graphics/Colors.h"
#include "tests/support/FormFolders.h"

namespace {

// Writes the component tree of root in binary form and copies the stream's bytes out, so that two
// trees can be compared byte for byte.
std::vector<uint8_t> Binary(TComponent* root) {
  TMemoryStream stream;
  WriteComponent(stream, root);
  auto* bytes = static_cast<const uint8_t*>(stream.Memory());
  return {bytes, bytes + stream.Size()};
}

// The grid blocks of a form file, without their event bindings (the
// handlers belong to the file's own form class).
std::vector<std::string> FileGrids(const std::string& file) {
  QFile f(QString::fromStdString(file));
  // A file that cannot be opened gives no grids rather than an error.
  if (!f.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromLatin1(f.readAll());
  // Matches from an object line of a string or draw grid up to the end line with exactly the same
  // indent, through the \1 backreference. The lazy .*? stops at the first such end, so nested
  // objects with deeper indent stay inside the match. Objects written as inherited are not
  // matched.
  QRegularExpression block(R"(( *)object \w+: T(String|Draw)Grid\r?\n.*?\r?\n\1end)",
                           QRegularExpression::DotMatchesEverythingOption);
  std::vector<std::string> grids;
  for (auto it = block.globalMatch(text); it.hasNext();) {
    QString grid = it.next().captured(0);
    // Drops each line that binds an event to a handler name, such as OnDrawCell = Grid1DrawCell,
    // because the loading form has no such method.
    grid.remove(QRegularExpression(R"(\n *On\w+ = \w+\r?)"));
    grids.push_back(grid.toStdString());
  }
  return grids;
}

}  // namespace

TEST(GridLook, FixedCellsLinesAndSelectionHaveThePlatformsColours) {
  TShownGrid g;
  g.Grid->SetSelection({1, 1, 2, 2});
  g.Grid->SetCells(3, 3, "Wide text");
  QImage image = Snapshot(g.Grid);
  EXPECT_EQ(PixelAt(image, 20, 10), ColorToRGB(clBtnFace));       // fixed cell
  // x 40 is the line right of fixed column 0; x 122 is the line between column 2 (82 to 121) and
  // column 3, inside row 3.
  EXPECT_EQ(PixelAt(image, 40, 30), ColorToRGB(clBlack));         // line beside a fixed cell
  EXPECT_EQ(PixelAt(image, 122, 70), ColorToRGB(clSilver));       // line between cells
  EXPECT_EQ(PixelAt(image, 100, 50), ColorToRGB(clHighlight));    // selected, not current
  EXPECT_EQ(PixelAt(image, 60, 30), ColorToRGB(clWindow));        // current: not highlighted
  EXPECT_EQ(PixelAt(image, 39, 19), ColorToRGB(clBtnShadow));     // raised fixed cell edge
  // The text of cell (3, 3), which covers x 123 to 162 and y 63 to 82, must change at least one
  // pixel from the window colour inside the scanned area.
  bool text = false;
  for (int x = 125; x < 160 && !text; ++x)
    for (int y = 65; y < 80 && !text; ++y) text = PixelAt(image, x, y) != ColorToRGB(clWindow);
  EXPECT_TRUE(text);
}

TEST(GridLook, OnDrawCellPaintsWithTheStateOfEachCell) {
  TShownGrid g;
  // With default drawing off only the handler paints, so the lime pixel at (20, 10) shows that the
  // handler ran for fixed cell (0, 0).
  g.Grid->SetDefaultDrawing(false);
  g.Grid->SetSelection({1, 1, 2, 1});
  std::map<std::pair<int, int>, TGridDrawState> states;
  g.Grid->OnDrawCell = [&](TObject*, int32_t col, int32_t row, TRect rect, TGridDrawState state) {
    states[{col, row}] = state;
    g.Grid->Canvas()->Brush()->SetColor(clLime);
    g.Grid->Canvas()->FillRect(rect);
  };
  QImage image = Snapshot(g.Grid);
  EXPECT_EQ(states[(std::pair{0, 0})], (TGridDrawState{gdFixed}));
  // Cell (2, 1) is selected but is not the current cell (1, 1), so its state holds only
  // gdSelected.
  EXPECT_EQ(states[(std::pair{2, 1})], (TGridDrawState{gdSelected}));
  // Cell (3, 3) is not fixed, not selected and not current, so its state is empty.
  EXPECT_EQ(states[(std::pair{3, 3})], TGridDrawState());
  EXPECT_FALSE(states.contains(std::pair{1, 8}));  // not shown
  EXPECT_EQ(PixelAt(image, 20, 10), ColorToRGB(clLime));
}

TEST(GridStreaming, GridsStreamThroughBinaryAndTextUnchanged) {
  TShownGrid g;
  TForm* form = g.Shown.Form;
  form->SetName("GridForm");
  // Each setting below differs from its default, so it has to be written to survive the round
  // trip; the cell text is set to show that cell contents are not streamed.
  g.Grid->SetColWidths(1, 77);
  g.Grid->SetRowHeights(3, 33);
  g.Grid->SetOptions(TGridOptions{goFixedVertLine, goEditing, goTabs, goColSizing});
  g.Grid->SetFixedCols(0);
  g.Grid->SetScrollBars(ssVertical);
  g.Grid->SetCells(1, 1, "not streamed");
  auto* draw = new TDrawGrid(form);
  draw->SetName("Draw1");
  draw->SetParent(form);
  draw->SetRowCount(2);
  draw->SetFixedRows(0);
  draw->SetGridLineWidth(2);
  draw->SetDefaultDrawing(false);
  std::vector<uint8_t> bytes = Binary(form);
  auto* copy = new TForm(nullptr);
  TMemoryStream in;
  in.Write(bytes.data(), static_cast<int64_t>(bytes.size()));
  in.SetPosition(0);
  ReadComponent(in, copy);
  // Writing the copy that was read back must give the very same bytes as the original.
  EXPECT_EQ(Binary(copy), bytes);
  auto* grid = ObjectAs<TStringGrid>(copy->FindComponent("Grid1"));
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->ColWidths(1), 77);
  EXPECT_EQ(grid->RowHeights(3), 33);
  EXPECT_EQ(grid->FixedCols(), 0);
  EXPECT_EQ(grid->Cells(1, 1), "");
  std::string text = ComponentToText(form);
  // The options come out in one fixed order, not in the order they were given to SetOptions.
  EXPECT_NE(text.find("Options = [goFixedVertLine, goColSizing, goEditing, goTabs]"), std::string::npos);
  // The column widths are written as a list of every width, the default 40 of column 0 included,
  // one value per line at the nested indent.
  EXPECT_NE(text.find("ColWidths = (\n      40\n      77"), std::string::npos) << text;
  EXPECT_NE(text.find("GridLineWidth = 2"), std::string::npos);
  EXPECT_EQ(text.find("ParentColor"), std::string::npos);  // equal to the default
  auto* fromText = new TForm(nullptr);
  TextToComponent(text, fromText);
  EXPECT_EQ(ComponentToText(fromText), text);
  copy->Free();
  fromText->Free();
}

// Loads every grid of the files; the count of grids loaded.
int LoadGrids(const std::string& folder, std::initializer_list<const char*> files) {
  InitializeGrids();  // the classes must be known when this test runs alone
  int loaded = 0;
  for (const char* file : files) {
    for (const std::string& grid : FileGrids(folder + "/" + file)) {
      // Wraps the grid text in a form object, so that TextToComponent has a root to load into.
      std::string form = "object CorpusForm: TForm\n" + grid + "\nend\n";
      auto* root = new TForm(nullptr);
      EXPECT_NO_THROW(TextToComponent(form, root)) << file << '\n' << grid;
      ++loaded;
      root->Free();
    }
  }
  return loaded;
}

TEST(GridStreaming, CorpusGridsLoad) {
  SKIP_WITHOUT_CORPUS(MORVANE_CORPUS_DIR);
  // At least three grids in all must load across the listed files. A file missing from the corpus
  // adds no grids, because FileGrids returns nothing for it.
  EXPECT_GE(LoadGrids(MORVANE_CORPUS_DIR, {"005_Unit1.dfm", "021_U_EightQueens_Wirth2.dfm", "025_U_Akerue4.dfm",
                                           "042_FastMMUsageTracker.dfm", "026_U_Keno2.dfm", "032_U_MensaTiles.dfm"}),
            3);
}

TEST(GridStreaming, GridsOfTheProjectsFormsLoadAndBadSizesAreRefusedCleanly) {
  EXPECT_EQ(LoadGrids(std::string(MORVANE_SOURCE_DIR) + "/tests/data/forms", {"Controls.dfm"}), 2);
  auto* root = new TForm(nullptr);
  // A grid whose fixed columns take up all of its columns is refused while the text is read.
  EXPECT_THROW(TextToComponent("object F: TForm\n object G: TStringGrid\n  ColCount = 3\n  FixedCols = 3\n end\nend\n",
                               root),
               EInvalidGridOperation);
  root->Free();
  // A size list longer than the grid is read and its extra values dropped.
  root = new TForm(nullptr);
  TextToComponent("object F: TForm\n object G: TDrawGrid\n  ColCount = 2\n  ColWidths = (\n   10\n   20\n   30)\n end\nend\n",
                  root);
  auto* grid = ObjectAs<TDrawGrid>(root->FindComponent("G"));
  EXPECT_EQ(grid->ColWidths(0), 10);
  EXPECT_EQ(grid->ColWidths(1), 20);
  root->Free();
}
