// The search box above the rows and the values drawn in bold.

#include "InspectorTestSupport.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/Edit.h"

namespace {

struct TSearchTest : TInspectorFixture {
  void Search(const std::string& Text) {
    Inspector->PropFilter->SetText("");
    if (!Text.empty()) TypeText(Inspector->PropFilter, Text);
    ProcessEvents();
  }
};

TEST_F(TSearchTest, TheBoxKeepsTheRowsWhoseNameContainsTheTypedText) {
  Click(Button1);
  const std::string all = Captions(Inspector->PropGrid);
  struct {
    const char* Typed;
    const char* Rows;
  } const cases[] = {
      {"cap", "Caption"},
      {"TOP", "Top,Margins,Left,Top,Right,Bottom,Anchors,akLeft,akTop,akRight,akBottom,TabStop"},
      // A sub-property comes with its parent row, expanded; a property of the
      // same name on the control itself is listed after it.
      {"style", "Font,Charset,Color,Height,Name,Pitch,Size,Style,Quality,Style"},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    Search(c.Typed);
    EXPECT_EQ(Captions(Inspector->PropGrid), c.Rows ? c.Rows : all);
  }
}

TEST_F(TSearchTest, TheFilterStaysWhenTheSelectionChangesAndValuesStillCommit) {
  Click(Button1);
  Search("caption");
  Click(Button2);
  EXPECT_EQ(Captions(Inspector->PropGrid), "Caption");
  SelectRow(Inspector->PropGrid, "Caption");
  Editor()->SelectAll();
  TypeText(Editor(), "Go");
  TypeKey(Editor(), Qt::Key_Return, "\r");
  EXPECT_EQ(Button2->Caption(), "Go");
}

TEST_F(TSearchTest, OnlyValuesThatDifferFromTheDefaultAreBold) {
  Button1->SetCaption("");
  Click(Button1);
  struct {
    const char* Row;
    bool Default;
  } const cases[] = {
      {"Caption", true},   // empty
      {"Enabled", true},   // True is the default
      {"Left", false},     // always written
      {"Name", false},
      {"TabStop", true},
  };
  for (const auto& c : cases) {
    TPropObject* row = RowNamed(Inspector->PropGrid, c.Row);
    ASSERT_NE(row, nullptr) << c.Row;
    EXPECT_EQ(ValueIsDefault(row->Editor), c.Default) << c.Row;
  }
  Button1->SetEnabled(false);
  EXPECT_FALSE(ValueIsDefault(RowNamed(Inspector->PropGrid, "Enabled")->Editor));
}

}  // namespace
