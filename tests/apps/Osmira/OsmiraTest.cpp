// Osmira's window in its own inspector: the memo's lines choose the rows and
// their labels, a refresh applies them, and a value typed into the inspector
// changes the window at once.

#include "InspectorTestSupport.h"
#include "apps/Osmira/OsmiraMain.h"
#include "platform/controls/Application.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/CustomMemo.h"

namespace {

class OsmiraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The static flag limits RegisterOsmiraForms to one call per process, while SetUp itself runs
    // before every test.
    static bool registered = false;
    if (!registered) RegisterOsmiraForms();
    registered = true;
    Application->CreateForm(Form1);
    Form1->Show();
    ProcessEvents();
    // Grid is read only after Show and ProcessEvents, so the inspector has already built its rows
    // from the memo when a test first looks at them.
    Grid = Form1->Inspector()->PropGrid;
  }
  void TearDown() override {
    Form1->Free();
    // Form1 is the global that CreateForm fills; clearing it after Free leaves no dangling pointer
    // for the next test's SetUp.
    Form1 = nullptr;
    ProcessEvents();
  }
  void Click(TControl* control) {
    // Press and release land at the control's centre, e.g. 40,12 for an 80 by 24 button. Draining
    // the queue afterwards makes the click's handlers finish before the test checks anything.
    const QPoint middle(control->Width() / 2, control->Height() / 2);
    MousePress(control, middle);
    MouseRelease(control, middle);
    ProcessEvents();
  }
  // The expected strings show Rows as the grid's captions in order, joined by commas.
  std::string Rows() const { return TInspectorFixture::Captions(Grid); }

  TPropGrid* Grid = nullptr;
};

TEST_F(OsmiraTest, TheInspectorShowsTheWindowWithTheMemosPropertiesAndLabels) {
  EXPECT_TRUE(Form1->Inspector()->Visible());
  // TabOrder is listed in the memo but a form does not publish it.
  EXPECT_EQ(Rows(), "Left,Top,Width (pixels),Height (pixels),Caption");
  ASSERT_NE(TInspectorFixture::RowNamed(Grid, "Caption"), nullptr);
  EXPECT_EQ(TInspectorFixture::RowNamed(Grid, "Caption")->ValueText, "Form1");
}

TEST_F(OsmiraTest, ChangedRulesShowOnlyAfterTheRefreshButton) {
  TStrings* lines = Form1->Memo1->Lines();
  // IndexOfName finds the memo line whose name part is Caption, that is the "Caption=..." rule.
  lines->Delete(lines->IndexOfName("Caption"));
  EXPECT_EQ(Rows(), "Left,Top,Width (pixels),Height (pixels),Caption") << "editing the memo alone changes nothing";
  Click(Form1->Button3);
  EXPECT_EQ(Rows(), "Left,Top,Width (pixels),Height (pixels)");
}

TEST_F(OsmiraTest, TheNameButtonAddsTheNameRowUnderItsLabel) {
  Click(Form1->Button2);
  // Button2 appends a rule pairing the Name property with the label "My name is", so the memo's
  // last line is the one checked.
  EXPECT_EQ(Form1->Memo1->Lines()->Strings(Form1->Memo1->Lines()->Count() - 1), "Name=My name is");
  Click(Form1->Button3);
  TPropObject* row = TInspectorFixture::RowNamed(Grid, "My name is");
  ASSERT_NE(row, nullptr) << Rows();
  EXPECT_EQ(row->ValueText, "Form1");
}

TEST_F(OsmiraTest, ALeftTypedIntoTheInspectorMovesTheWindowAtOnce) {
  // Column 1 is the value column; clicking it on the Left row opens the in-place editor.
  TInspectorFixture::ClickCell(Grid, 1, TInspectorFixture::RowOf(Grid, "Left"));
  ASSERT_NE(Grid->PropEditor(), nullptr);
  ASSERT_TRUE(Grid->PropEditor()->Visible());
  // Selecting everything first makes the typed text replace the old value rather than join it.
  Grid->PropEditor()->SelectAll();
  TypeText(Grid->PropEditor(), "150");
  // Return commits the edit, and the form's Left must read 150 at once, with no ProcessEvents in
  // between.
  TypeKey(Grid->PropEditor(), Qt::Key_Return, "\r");
  EXPECT_EQ(Form1->Left(), 150);
}

}  // namespace
