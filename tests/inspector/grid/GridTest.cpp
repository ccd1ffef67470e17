// The rows of the Properties grid and the grid's mouse: several selected
// controls, truth values and their check buttons, sub-properties expanded
// and collapsed, the property filter, the splitter, and refreshing values.

#include "InspectorTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QWidget>

#include "platform/controls/extctrls/Panel.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/Edit.h"
#include "platform/design/IdentEditors.h"
#include "platform/design/PropertyRegistry.h"
#include "platform/design/TextEditors.h"
#include "platform/windows/QtWindows.h"
#include "platform/windows/Windows.h"

namespace {

// Collects what a window repaints. It watches the application's events,
// ahead of the message pump, which takes the paint events.
struct TPaintRecorder : QObject {
  // The filter is installed on the application, so the recorder sees the window's paint events
  // before the message pump takes them.
  explicit TPaintRecorder(QWidget* widget) : Widget(widget) { qApp->installEventFilter(this); }
  ~TPaintRecorder() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* object, QEvent* event) override {
    // Paint events of other objects are ignored; Region is the union of every area repainted since
    // construction.
    if (object == Widget && event->type() == QEvent::Paint)
      Region += static_cast<QPaintEvent*>(event)->region();
    // Returning false lets each event go on to its widget, so painting itself is not disturbed.
    return false;
  }
  QWidget* Widget;
  QRegion Region;
};

// A colour editor of its own for panels: a descendant gets no swatch.
class TPanelColorProperty : public TColorProperty {
  MORVANE_CLASS(TPanelColorProperty, TColorProperty)

 public:
  // The class adds nothing to TColorProperty; the test registers it for TPanel's Color so that
  // only the editor class differs between the two cases.
  TPanelColorProperty() = default;
};

struct TGridTest : TInspectorFixture {
  // The grid as it is painted now.
  QImage Picture() const {
    // Pending events are handled first, so the grab shows the latest paint.
    ProcessEvents();
    return WindowWidget(Grid->Handle())->grab().toImage();
  }
  TPropGrid* Grid = Inspector->PropGrid;
  // Clicks the expand marker of the row with this caption.
  void ClickMarker(const std::string& caption) {
    int32_t row = RowOf(Grid, caption);
    ASSERT_GE(row, 0) << caption;
    // Column 0 at 4 pixels past the row's indent, which is where the expand marker is clicked for
    // rows at any depth.
    ClickCell(Grid, 0, row, Grid->VisibleRow(row)->Indent + 4);
  }
  // The captions of the rows listed directly after the row, count of them.
  std::string Following(const std::string& caption, int32_t count) {
    std::string names;
    int32_t row = RowOf(Grid, caption);
    // The bound on VisibleCount means fewer than count names come back near the end of the list.
    for (int32_t i = row + 1; i <= row + count && i < Grid->VisibleCount(); ++i)
      names += (names.empty() ? "" : ",") + Grid->VisibleRow(i)->Caption;
    return names;
  }
};

TEST_F(TGridTest, TwoSelectedControlsShowOnlyTheirCommonProperties) {
  Click(Button1);
  // Shift adds Edit1 to the selection instead of replacing Button1.
  Click(Edit1, {5, 5}, Qt::ShiftModifier);
  ASSERT_EQ(Inspector->GetSelection()->Count(), 2);
  EXPECT_GE(RowOf(Grid, "Width"), 0);
  EXPECT_GE(RowOf(Grid, "Font"), 0);
  EXPECT_LT(RowOf(Grid, "Caption"), 0) << "an edit has no caption";
  EXPECT_LT(RowOf(Grid, "Text"), 0) << "a button has no text";
  // With two objects selected, the selector shows no single name.
  EXPECT_EQ(Inspector->Selector->Text(), "");
  SelectRow(Grid, "Width");
  Editor()->SelectAll();
  TypeText(Editor(), "77");
  TypeKey(Editor(), Qt::Key_Return, "\r");
  EXPECT_EQ(Button1->Width(), 77);
  // One Enter sets the width on every selected control.
  EXPECT_EQ(Edit1->Width(), 77);
}

TEST_F(TGridTest, TruthValuesAreCheckButtonsButTextsNeverAre) {
  // This caption reads like a truth value, to check that a row is judged by its type, not by its
  // text.
  Button1->SetCaption("False");
  Click(Button1);
  EXPECT_TRUE(RowNamed(Grid, "Default")->IsBoolean);
  EXPECT_TRUE(RowNamed(Grid, "Enabled")->IsBoolean);
  EXPECT_FALSE(RowNamed(Grid, "Caption")->IsBoolean) << "a caption reading False is text";
  EXPECT_FALSE(RowNamed(Grid, "Width")->IsBoolean);
  SelectRow(Grid, "Default");
  EXPECT_FALSE(Editor()->Visible()) << "a truth value changes only through its check button";
}

TEST_F(TGridTest, CheckButtonTogglesOnlyWhenReleasedOnIt) {
  Click(Button1);
  int32_t row = RowOf(Grid, "Default");
  SelectRow(Grid, "Default");
  QPoint on = CellPoint(Grid, 1, row, 2 + 10);
  // Both points are in the value cell: 12 pixels in lies on the check button, 62 lies past it.
  QPoint off = CellPoint(Grid, 1, row, 2 + 60);
  MousePress(Grid, on);
  EXPECT_TRUE(Grid->CheckPressed);
  MouseMoveTo(Grid, off, Qt::LeftButton);
  EXPECT_FALSE(Grid->CheckPressed) << "moved off the button, it springs back";
  MouseMoveTo(Grid, on, Qt::LeftButton);
  EXPECT_TRUE(Grid->CheckPressed) << "back on it, it is held down again";
  MouseMoveTo(Grid, off, Qt::LeftButton);
  MouseRelease(Grid, off);
  // Releasing off the button leaves Default as it was and the designer unmodified.
  EXPECT_FALSE(Button1->Default());
  EXPECT_FALSE(Designer->IsModified);

  MousePress(Grid, on);
  MouseRelease(Grid, on);
  EXPECT_TRUE(Button1->Default());
  EXPECT_TRUE(Designer->IsModified);
  EXPECT_FALSE(Grid->CheckPressed);
}

TEST_F(TGridTest, ExpandingFontListsItsSubPropertiesAndTheyEditTheFont) {
  Click(Button1);
  int32_t rows = Grid->VisibleCount();
  TPropObject* font = RowNamed(Grid, "Font");
  ASSERT_NE(font, nullptr);
  ClickMarker("Font");
  EXPECT_TRUE(font->Expanded);
  // Expanding inserts one row per child, no more.
  EXPECT_EQ(Grid->VisibleCount(), rows + font->Children->Count());
  EXPECT_EQ(Grid->RowCount(), Grid->VisibleCount());
  TPropObject* size = RowNamed(Grid, "Size");
  ASSERT_NE(size, nullptr);
  // One level down is one SubRowIndent; fsBold below shows that two levels give twice that.
  EXPECT_EQ(size->Indent, SubRowIndent);
  SelectRow(Grid, "Size");
  Editor()->SelectAll();
  TypeText(Editor(), "14");
  TypeKey(Editor(), Qt::Key_Return, "\r");
  EXPECT_EQ(Button1->Font()->Size(), 14);
  ClickMarker("Font");
  EXPECT_EQ(Grid->VisibleCount(), rows);
  EXPECT_LT(RowOf(Grid, "Size"), 0);
}

TEST_F(TGridTest, CollapsedRowsComeBackWithTheirOwnExpansion) {
  Click(Button1);
  ClickMarker("Font");
  ClickMarker("Style");
  std::string expanded = Captions(Grid);
  // Style's set members follow it directly once it is expanded.
  EXPECT_EQ(Following("Style", 2), "fsBold,fsItalic");
  EXPECT_EQ(RowNamed(Grid, "fsBold")->Indent, 2 * SubRowIndent);
  ClickMarker("Font");
  EXPECT_LT(RowOf(Grid, "fsBold"), 0);
  ClickMarker("Font");
  // Collapsing Font keeps Style's own expansion, so re-expanding Font gives back the same list of
  // captions.
  EXPECT_EQ(Captions(Grid), expanded);
}

TEST_F(TGridTest, MarkerOfARowWithoutSubPropertiesChangesNothing) {
  Click(Button1);
  std::string before = Captions(Grid);
  ClickMarker("Width");
  EXPECT_EQ(Captions(Grid), before);
}

TEST_F(TGridTest, DoubleClickOnANameTogglesTheRow) {
  Click(Button1);
  int32_t row = RowOf(Grid, "Font");
  // 60 pixels in is on the name, past the marker at the indent.
  MouseDoubleClick(Grid, CellPoint(Grid, 0, row, 60));
  EXPECT_TRUE(RowNamed(Grid, "Font")->Expanded);
  EXPECT_EQ(Grid->Row(), row);
  EXPECT_EQ(Grid->Col(), 1) << "only the value column becomes current";
}

TEST_F(TGridTest, ExpandingNearTheBottomScrollsTheLastSubRowIntoView) {
  // Room for the row and all its sub-rows, not for the rows above them.
  Inspector->SetHeight(300);
  ProcessEvents();
  Click(Button1);
  int32_t font = RowOf(Grid, "Font");
  // The top row is chosen so that Font is the last visible row, clamped at 0; for example, Font at
  // row 20 with 12 visible rows gives top row 9, and row 20 at the bottom.
  Grid->SetTopRow(std::max(0, font - Grid->VisibleRowCount() + 1));
  ProcessEvents();
  ClickMarker("Font");
  int32_t last = font + RowNamed(Grid, "Font")->Children->Count();
  // After expanding, the grid scrolls just far enough for the last sub-row to be the bottom
  // visible row.
  EXPECT_EQ(Grid->TopRow() + Grid->VisibleRowCount() - 1, last);
}

TEST_F(TGridTest, FilterDropsAndRelabelsPropertiesAtEveryLevel) {
  std::vector<std::string> components;
  Inspector->OnFilterProperty = [&](TPersistent* component, TPropertyEditor* editor, std::string& name,
                                    bool& accept) {
    // Sub-properties are asked about with the object they belong to
    // (a control's Margins ...); the components are what this test follows.
    if (auto* asked = dynamic_cast<TComponent*>(component)) components.push_back(asked->Name());
    // Rows are dropped by the editor's property name and relabelled through the name argument,
    // which the handler can change.
    if (editor->GetName() == "Font") accept = false;
    if (name == "Width") name = "Width (pixels)";
  };
  Click(Button1);
  Click(Edit1, {5, 5}, Qt::ShiftModifier);
  EXPECT_LT(RowOf(Grid, "Font"), 0);
  // Dropping Font also drops its sub-properties, such as Size.
  EXPECT_LT(RowOf(Grid, "Size"), 0);
  for (const std::string& name : components) EXPECT_TRUE(name == "Button1" || name == "Edit1") << name;
  // The last component asked about must be Button1, the first one selected.
  EXPECT_EQ(components.back(), "Button1") << "the first selected object is the component asked about";
  SelectRow(Grid, "Width (pixels)");
  Editor()->SelectAll();
  TypeText(Editor(), "90");
  TypeKey(Editor(), Qt::Key_Return, "\r");
  // A relabelled row still edits its property on every selected control.
  EXPECT_EQ(Edit1->Width(), 90);
}

TEST_F(TGridTest, SplitterStopsAtBothLimitsAndFitsTheValueColumn) {
  Click(Button1);
  int32_t border = Grid->ColWidths(0);
  int32_t y = CellPoint(Grid, 0, 0).y();
  MouseDrag(Grid, {border, y}, {0, y});
  EXPECT_FALSE(Grid->Sizing);
  // A drag to x 0 stops at the name column's minimum of 32 + 1 = 33.
  EXPECT_EQ(Grid->ColWidths(0), 32 + 1);
  MouseDrag(Grid, {Grid->ColWidths(0), y}, {Grid->Width() + 50, y});
  // A drag past the right edge stops where the value column keeps 32 pixels: Width() - 32 + 1.
  EXPECT_EQ(Grid->ColWidths(0), Grid->Width() - 32 + 1);
  // A vertical scroll bar takes room only when there are more rows than fit.
  int32_t scrollBar = Grid->VisibleRowCount() < Grid->RowCount() ? GetSystemMetrics(SM_CXVSCROLL) : 0;
  EXPECT_EQ(Grid->ColWidths(1),
            std::max(0, Grid->Width() - Grid->ColWidths(0) - 2 * GetSystemMetrics(SM_CXBORDER) - 3 - scrollBar));
}

TEST_F(TGridTest, RefreshRepaintsOnlyTheValueCellsThatChanged) {
  Click(Button1);
  ProcessEvents();
  TPaintRecorder painted(WindowWidget(Grid->Handle()));
  Button1->SetLeft(30);
  // Designer->Modified() makes the inspector refresh the listed values from the controls.
  Designer->Modified();
  ProcessEvents();
  EXPECT_EQ(RowNamed(Grid, "Left")->ValueText, "30");
  TRect cell = Grid->CellRect(1, RowOf(Grid, "Left"));
  // One pixel of margin is allowed on every side of the Left value cell.
  QRect changed = QRect(cell.Left, cell.Top, cell.Width(), cell.Height()).adjusted(-1, -1, 1, 1);
  ASSERT_FALSE(painted.Region.isEmpty());
  // The bounding box of everything repainted must fit inside that cell, so no other row was
  // redrawn.
  EXPECT_TRUE(changed.contains(painted.Region.boundingRect()))
      << "repainted " << painted.Region.boundingRect().top() << ".." << painted.Region.boundingRect().bottom();
}

TEST_F(TGridTest, TextHandedOverWhileTypingReachesOnlyAutoUpdatingProperties) {
  Click(Button1);
  int32_t width = RowOf(Grid, "Width");
  // The last argument marks text handed over while typing; Width ignores it until it is passed as
  // false.
  Grid->SetRowValue(width, "55", true);
  EXPECT_EQ(Button1->Width(), 80);
  Grid->SetRowValue(width, "55", false);
  EXPECT_EQ(Button1->Width(), 55);
  // Caption takes text while typing, so it changes at once.
  Grid->SetRowValue(RowOf(Grid, "Caption"), "Auto", true);
  EXPECT_EQ(Button1->Caption(), "Auto");
}

TEST_F(TGridTest, ColourRowsShowASwatchBeforeTheNameOnlyForTheColourEditorItself) {
  // Only TPanel's Color gets the descendant editor; Edit1's Color keeps TColorProperty.
  RegisterPropertyEditor(TypeInfoTColor(), TPanel::StaticClass(), "Color", TPanelColorProperty::StaticClass());
  Edit1->SetColor(clRed);
  Panel1->SetColor(clRed);
  struct TCase {
    TControl* Control;
    bool Swatch;
  };
  for (TCase c : {TCase{Edit1, true}, TCase{Panel1, false}}) {
    SCOPED_TRACE(c.Control->Name());
    Click(c.Control, {60, 5});
    // Scroll the colour's row to the top of the grid, whatever rows come
    // before it, then move the editor to a row below it.
    Grid->SetTopRow(RowOf(Grid, "Color"));
    // The editor is moved below the Color row, so the grid paints that value cell itself.
    SelectRow(Grid, "Cursor");
    TRect cell = Grid->CellRect(1, RowOf(Grid, "Color"));
    QImage picture = Picture();
    // The pixel is 7 pixels into the value cell at its middle height, where a swatch would be
    // drawn in red.
    QColor inside = picture.pixelColor(cell.Left + 2 + 5, (cell.Top + cell.Bottom) / 2);
    EXPECT_EQ(inside == QColor(Qt::red), c.Swatch) << inside.name().toStdString();
  }
}

TEST_F(TGridTest, TheColumnBorderShowsTheSplitCursor) {
  Click(Button1);
  // The test uses the middle of row 1, on the border between the columns.
  int32_t y = CellPoint(Grid, 0, 1).y();
  MouseMoveTo(Grid, {Grid->ColWidths(0), y});
  EXPECT_EQ(Grid->Cursor(), crHSplit);
  MouseMoveTo(Grid, {Grid->ColWidths(0) + 20, y});
  // Twenty pixels past the border, the normal cursor is back.
  EXPECT_EQ(Grid->Cursor(), crDefault);
}

TEST_F(TGridTest, DraggingAfterExpandingLeavesTheCurrentRow) {
  Click(Button1);
  SelectRow(Grid, "Width");
  int32_t width = Grid->Row();
  int32_t font = RowOf(Grid, "Font");
  QPoint marker = CellPoint(Grid, 0, font, 4);
  // Pressing on the marker expands Font on the press itself, before any release.
  MousePress(Grid, marker);
  EXPECT_TRUE(RowNamed(Grid, "Font")->Expanded);
  MouseMoveTo(Grid, CellPoint(Grid, 1, font + 3, 40), Qt::LeftButton);
  // After a press that expanded a row, moving the mouse while the button is held does not change
  // the current row.
  EXPECT_EQ(Grid->Row(), font) << "the press made the row current, the drag moves nothing";
  MouseRelease(Grid, CellPoint(Grid, 1, font + 3, 40));
  QPoint start = CellPoint(Grid, 1, width, 40);
  MousePress(Grid, start);
  MouseMoveTo(Grid, CellPoint(Grid, 1, width + 1, 40), Qt::LeftButton);
  MouseRelease(Grid, CellPoint(Grid, 1, width + 1, 40));
  // The same drag, one row down without expanding, moves the current row with the mouse.
  EXPECT_EQ(Grid->Row(), width + 1) << "without expanding, a drag moves the current row";
}

}  // namespace
