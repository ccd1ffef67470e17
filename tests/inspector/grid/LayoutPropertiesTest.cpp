// The layout properties real forms set (constraints, margins, padding,
// anchors, help) listed and edited in the inspector like any other, with
// their effect on the designed form at once.

#include "InspectorTestSupport.h"

#include "platform/controls/Margins.h"
#include "platform/controls/SizeConstraints.h"
#include "platform/controls/extctrls/Panel.h"
#include "platform/controls/stdctrls/Button.h"

namespace {

struct TLayoutPropertiesTest : TInspectorFixture {
  TPropGrid* Grid = Inspector->PropGrid;
  // Double-clicks the name of a row, which expands it.
  void Expand(const std::string& caption) {
    int32_t row = RowOf(Grid, caption);
    ASSERT_GE(row, 0) << caption;
    MouseDoubleClick(Grid, CellPoint(Grid, 0, row, 60));
    ASSERT_TRUE(RowNamed(Grid, caption)->Expanded) << caption;
  }
  // The row of a sub-property under an expanded row ("Left" of Margins,
  // not the control's own Left).
  int32_t SubRowOf(const std::string& parent, const std::string& caption) {
    for (int32_t i = RowOf(Grid, parent) + 1; i < Grid->VisibleCount() && Grid->VisibleRow(i)->Indent > 0; ++i)
      if (Grid->VisibleRow(i)->Caption == caption) return i;
    return -1;
  }
  void Enter(const std::string& caption, const std::string& text) { EnterAt(RowOf(Grid, caption), text); }
  void EnterAt(int32_t row, const std::string& text) {
    ASSERT_GE(row, 0);
    ClickCell(Grid, 1, row, 40);
    Editor()->SelectAll();
    TypeText(Editor(), text);
    TypeKey(Editor(), Qt::Key_Return, "\r");
  }
};

TEST_F(TLayoutPropertiesTest, APanelListsTheLayoutAndHelpProperties) {
  Click(Panel1);
  for (const char* caption : {"Anchors", "AlignWithMargins", "Margins", "Constraints", "Padding", "BiDiMode",
                              "ParentBiDiMode", "DoubleBuffered", "HelpContext", "HelpKeyword", "HelpType"})
    EXPECT_GE(RowOf(Grid, caption), 0) << caption;
  EXPECT_EQ(RowNamed(Grid, "HelpType")->GetValue(), "htContext");
  EXPECT_GE(RowOf(Inspector->MethodGrid, "OnClick"), 0);
}

TEST_F(TLayoutPropertiesTest, AMinimumWidthTypedUnderConstraintsWidensThePanel) {
  Click(Panel1);
  Expand("Constraints");
  EnterAt(SubRowOf("Constraints", "MinWidth"), "220");
  EXPECT_EQ(Panel1->Constraints()->MinWidth(), 220);
  EXPECT_EQ(Panel1->Width(), 220);
  EXPECT_TRUE(Designer->IsModified);
  // A narrower width typed afterwards stops at the minimum.
  Enter("Width", "100");
  EXPECT_EQ(Panel1->Width(), 220);
}

TEST_F(TLayoutPropertiesTest, MarginsTypedInTheInspectorSpaceAnAlignedButton) {
  Click(Button3);
  Enter("AlignWithMargins", "True");
  Expand("Margins");
  EnterAt(SubRowOf("Margins", "Left"), "12");
  EXPECT_EQ(Button3->Margins()->Left(), 12);
  Enter("Align", "alTop");
  // Inside the panel's 1-pixel bevel, 12 from the left, 3 elsewhere.
  EXPECT_EQ(Button3->BoundsRect(), Bounds(1 + 12, 1 + 3, Panel1->ClientWidth() - 2 - 12 - 3, 24));
}

}  // namespace
