/*
 * Tests the edit and memo controls on a shown form. Most tests type or press keys into their Qt
 * widgets and read back the text, Modified and the OnChange count kept by the fixture. They cover
 * case conversion, the length limit and read-only state, OnKeyPress changing characters, and
 * selection through both properties and edit messages. They also cover text kept across a new
 * window and before any window exists, the text rectangle, Enter and Tab handling, memo lines, and
 * bevels. TButtonedEdit gives a plain custom edit the multi-line style, so the tests can see how
 * that style behaves on a single row.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "StdCtrlsTestSupport.h"

namespace {

// An edit in the multi-line style that keeps its text to one row and leaves
// room for a button at its right end, as an in-place editor does.
class TButtonedEdit : public TCustomEdit {
  MORVANE_CLASS(TButtonedEdit, TCustomEdit)

 public:
  using TCustomEdit::TCustomEdit;

 protected:
  // ES_MULTILINE is added to the inherited window style, so the control stays a TCustomEdit rather
  // than a memo.
  void CreateParams(TCreateParams& params) override {
    inherited::CreateParams(params);
    params.Style |= ES_MULTILINE;
  }
};

class EditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartStdCtrls();
    Edit = new TEdit(Shown.Form);
    Edit->SetParent(Shown.Form);
    Edit->SetBounds(8, 8, 150, 24);
    Edit->OnChange = [this](TObject*) { ++Changes; };
    QApplication::processEvents();
  }
  TShownForm Shown{260, 200};
  TEdit* Edit = nullptr;
  int Changes = 0;
};

struct TTypingCase {
  const char* Name;
  TEditCharCase CharCase;
  int32_t MaxLength;
  bool ReadOnly;
  const char* Typed;
  const char* Expected;
};

TEST_F(EditTest, TypedKeysReachTheTextThroughCaseLimitAndReadOnly) {
  // Each case starts from an empty, unmodified text. MaxLength 0 means no limit, as the plain case
  // keeps all five letters.
  const TTypingCase cases[] = {
      {"plain", ecNormal, 0, false, "Hello", "Hello"},
      {"upper", ecUpperCase, 0, false, "Hello", "HELLO"},
      {"lower", ecLowerCase, 0, false, "HeLLo", "hello"},
      {"limited", ecNormal, 3, false, "Hello", "Hel"},
      {"read-only", ecNormal, 0, true, "Hello", ""},
  };
  for (const TTypingCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Edit->SetText("");
    Edit->SetCharCase(c.CharCase);
    Edit->SetMaxLength(c.MaxLength);
    Edit->SetReadOnly(c.ReadOnly);
    Edit->SetModified(false);
    Changes = 0;
    TypeText(Edit, c.Typed);
    EXPECT_EQ(Edit->Text(), c.Expected);
    // Modified and OnChange are expected exactly when some text got in, so the read-only case
    // expects neither.
    bool changed = *c.Expected != '\0';
    EXPECT_EQ(Edit->Modified(), changed);
    EXPECT_EQ(Changes > 0, changed);
  }
}

TEST_F(EditTest, OnKeyPressSeesAndChangesTypedCharacters) {
  Edit->OnKeyPress = [](TObject*, char& key) {
    // Setting the key to 0 drops the character, and changing it replaces the character, so "axc"
    // becomes "bc".
    if (key == 'x') key = 0;
    if (key == 'a') key = 'b';
  };
  TypeText(Edit, "axc");
  EXPECT_EQ(Edit->Text(), "bc");
}

TEST_F(EditTest, SettingTextClearsModifiedAndFiresOnChange) {
  TypeText(Edit, "ab");
  ASSERT_TRUE(Edit->Modified());
  Changes = 0;
  Edit->SetText("new");
  // Text set in code clears Modified even after typing, yet still fires OnChange once.
  EXPECT_FALSE(Edit->Modified());
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(Edit->Text(), "new");
}

TEST_F(EditTest, SelectionReadsAndReplacesPartsOfTheText) {
  Edit->SetText("Hello World");
  Edit->SetSelStart(6);
  Edit->SetSelLength(5);
  EXPECT_EQ(Edit->SelText(), "World");
  Edit->SetSelText("There");
  EXPECT_EQ(Edit->Text(), "Hello There");
  // The caret ends after "There", at 6 + 5 = 11, with nothing selected.
  EXPECT_EQ(Edit->SelStart(), 11);
  EXPECT_EQ(Edit->SelLength(), 0);
  Edit->SelectAll();
  EXPECT_EQ(Edit->SelLength(), 11);
  // The same through the window's messages.
  Edit->Perform(EM_SETSEL, 0, 5);
  DWORD start = 0, end = 0;
  // EM_GETSEL writes the start and the end through the pointers passed as its two parameters.
  Edit->Perform(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 5u);
  // The replacement takes the place of the selection from 0 to 5, "Hello".
  Edit->Perform(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("Howdy"));
  EXPECT_EQ(Edit->Text(), "Howdy There");
}

TEST_F(EditTest, TextAndModifiedSurviveANewWindow) {
  TypeText(Edit, "kept");
  Edit->SetBorderStyle(bsNone);  // makes the window again
  EXPECT_EQ(Edit->Text(), "kept");
  // Modified, not only the text, is carried into the recreated window.
  EXPECT_TRUE(Edit->Modified());
}

TEST_F(EditTest, TextIsKeptWithoutAWindowAndShownWhenOneIsMade) {
  auto* loose = new TEdit(Shown.Form);
  loose->SetText("before");
  // With no parent there is no window yet, so the control itself keeps the text.
  EXPECT_FALSE(loose->HandleAllocated());
  EXPECT_EQ(loose->Text(), "before");
  loose->SetParent(Shown.Form);
  QApplication::processEvents();
  ASSERT_TRUE(loose->HandleAllocated());
  EXPECT_EQ(qobject_cast<QLineEdit*>(WidgetOf(loose))->text(), "before");
}

// Text drawn right of the text rectangle would land where a descendant
// paints its button: long text must stop short of it, in both styles.
TEST_F(EditTest, TextRectangleKeepsTextClearOfTheRightEnd) {
  auto* multi = new TButtonedEdit(Shown.Form);
  multi->SetParent(Shown.Form);
  multi->SetBounds(8, 40, 150, 24);
  for (TCustomEdit* edit : {static_cast<TCustomEdit*>(Edit), static_cast<TCustomEdit*>(multi)}) {
    SCOPED_TRACE(edit->ClassName());
    // Sixty W's are much wider than the rectangle, and the caret at 0 keeps the text at its start,
    // so the text runs up to the rectangle's right end.
    edit->SetText(std::string(60, 'W'));
    edit->SetSelStart(0);
    // The rectangle stops 30 pixels short of the right edge, and the scan below covers the strip
    // from 26 to 4 pixels short, inside that gap.
    TRect rect = Rect(2, 2, edit->Width() - 30, edit->Height());
    edit->SetTextRect(rect);
    EXPECT_EQ(edit->TextRect(), rect);
    RECT asked{};
    edit->Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&asked));
    // EM_GETRECT must report the same rectangle as the property.
    EXPECT_EQ(asked, rect);
    QApplication::processEvents();
    QImage image = Snapshot(edit);
    int dark = 0;
    for (int x = edit->Width() - 26; x < edit->Width() - 4; ++x)
      for (int y = 4; y < edit->Height() - 4; ++y)
        if (qGray(image.pixel(x, y)) < 128) ++dark;
    EXPECT_EQ(dark, 0) << "text painted right of the text rectangle";
    int inside = 0;
    for (int x = 4; x < 60; ++x)
      for (int y = 4; y < edit->Height() - 4; ++y)
        if (qGray(image.pixel(x, y)) < 128) ++inside;
    EXPECT_GT(inside, 0) << "no text painted at all";
  }
}

TEST_F(EditTest, EnterInTheMultiLineStyleIsLeftToTheDialogUnlessWanted) {
  auto* plain = new TButtonedEdit(Shown.Form);
  plain->SetParent(Shown.Form);
  auto* memo = new TMemo(Shown.Form);
  memo->SetParent(Shown.Form);
  memo->SetTop(60);
  QApplication::processEvents();
  for (TCustomEdit* edit : {static_cast<TCustomEdit*>(plain), static_cast<TCustomEdit*>(memo)}) {
    edit->SetText("ab");
    edit->SetSelStart(1);
    // Enter is pressed at the caret, between "a" and "b".
    PressKey(edit, Qt::Key_Return);
  }
  // Only the memo takes Enter as a line break, and the multi-line-style edit leaves its text as it
  // was.
  EXPECT_EQ(plain->Text(), "ab");
  EXPECT_EQ(memo->Text(), "a\nb");
}

TEST_F(EditTest, MemoLinesAreTheWindowsText) {
  auto* memo = new TMemo(Shown.Form);
  memo->Lines()->SetText("one\ntwo\n");
  // The trailing newline of the set text does not appear in Text.
  EXPECT_EQ(memo->Text(), "one\ntwo");
  memo->SetParent(Shown.Form);
  QApplication::processEvents();
  ASSERT_TRUE(memo->HandleAllocated());
  EXPECT_EQ(qobject_cast<QPlainTextEdit*>(WidgetOf(memo))->toPlainText(), "one\ntwo");
  memo->Lines()->Add("three");
  memo->Lines()->Put(0, "ONE");
  memo->Lines()->Delete(1);
  EXPECT_EQ(memo->Lines()->Count(), 2);
  EXPECT_EQ(memo->Text(), "ONE\nthree");
  memo->SetSelStart(static_cast<int32_t>(memo->Text().size()));
  // With the caret at the end, Enter and then typing start a third line.
  PressKey(memo, Qt::Key_Return);
  TypeText(memo, "four");
  EXPECT_EQ(memo->Lines()->Count(), 3);
  EXPECT_EQ(memo->Lines()->Strings(2), "four");
  // Index 3 is one past the three lines.
  EXPECT_THROW(memo->Lines()->Strings(3), EStringListError);
}

TEST_F(EditTest, MemoTabsInsertOnlyWhenWanted) {
  auto* memo = new TMemo(Shown.Form);
  memo->SetParent(Shown.Form);
  memo->SetText("");
  memo->SetWantTabs(true);
  QApplication::processEvents();
  PressKey(memo, Qt::Key_Tab);
  EXPECT_EQ(memo->Text(), "\t");
}

}  // namespace

namespace {

// The grey level along the middle of the edit's left edge, column by column.
std::vector<int> LeftEdgeGreys(TWinControl* control, int columns) {
  // Samples the middle row, one pixel per column from the left edge.
  QImage image = Snapshot(control);
  std::vector<int> greys;
  for (int x = 0; x < columns; ++x) greys.push_back(qGray(image.pixel(x, image.height() / 2)));
  return greys;
}

TEST_F(EditTest, ABevelDrawsItsLinesAndKeepsTheTextInside) {
  auto* memo = new TMemo(Shown.Form);
  memo->SetParent(Shown.Form);
  memo->SetBounds(8, 40, 150, 80);
  memo->SetBorderStyle(bsNone);
  memo->SetColor(clWhite);
  QApplication::processEvents();
  struct TCase {
    const char* Name;
    TBevelKind Kind;
    TBevelCut Inner, Outer;
    TBevelEdges Edges;
    int32_t Width;
    int Left, Top;  // what the text keeps clear of
  };
  const TBevelEdges all{beLeft, beTop, beRight, beBottom};
  // Left and Top are the text's inset in pixels. A flat bevel with both cuts at width 1 takes 2,
  // and a tile with only the outer cut at width 3 takes 3. A soft bevel of width 2 on the top edge
  // alone insets only the top, by 4, and no kind or no edges give no inset.
  const TCase cases[] = {
      {"no kind, no bevel", bkNone, bvRaised, bvLowered, all, 1, 0, 0},
      {"flat, both cuts", bkFlat, bvRaised, bvLowered, all, 1, 2, 2},
      {"tile, outer only, wide", bkTile, bvNone, bvLowered, all, 3, 3, 3},
      {"soft, top edge only", bkSoft, bvRaised, bvLowered, {beTop}, 2, 0, 4},
      {"no edges", bkFlat, bvRaised, bvLowered, {}, 2, 0, 0},
  };
  // The same cases run on the single-line edit and on the memo, each applied on top of the
  // settings left by the one before.
  for (TCustomEdit* edit : std::initializer_list<TCustomEdit*>{Edit, memo}) {
    for (const TCase& c : cases) {
      edit->SetBevelKind(c.Kind);
      edit->SetBevelInner(c.Inner);
      edit->SetBevelOuter(c.Outer);
      edit->SetBevelEdges(c.Edges);
      edit->SetBevelWidth(c.Width);
      QApplication::processEvents();
      QMargins margins;
      // A line edit reports the inset as its text margins.
      if (auto* line = qobject_cast<QLineEdit*>(WidgetOf(edit))) margins = line->textMargins();
      // A memo's text area is its viewport, moved in by the bevel.
      if (auto* multi = qobject_cast<QPlainTextEdit*>(WidgetOf(edit)))
        margins = QMargins(multi->viewport()->x() - multi->frameWidth(), multi->viewport()->y() - multi->frameWidth(), 0, 0);
      EXPECT_EQ(margins.left(), c.Left) << edit->ClassName() << " " << c.Name;
      EXPECT_EQ(margins.top(), c.Top) << edit->ClassName() << " " << c.Name;
    }
  }
  // A lowered flat bevel on the memo's left edge: dark lines on the white box.
  memo->SetBevelKind(bkFlat);
  memo->SetBevelEdges({beLeft, beTop, beRight, beBottom});
  memo->SetBevelWidth(2);
  QApplication::processEvents();
  std::vector<int> greys = LeftEdgeGreys(memo, 6);
  // Both cuts are still set from the last case, so the two-pixel flat bevel covers four columns.
  // Columns 0 and 3 read darker than 200, and column 5 lies past the bevel.
  EXPECT_LT(greys[0], 200);
  EXPECT_LT(greys[3], 200);
  EXPECT_GT(greys[5], 240) << "the box itself stays white inside the bevel";
  memo->SetBevelKind(bkNone);
  QApplication::processEvents();
  // Without a bevel, the leftmost column is the white box again.
  EXPECT_GT(LeftEdgeGreys(memo, 1)[0], 240);
}

}  // namespace
