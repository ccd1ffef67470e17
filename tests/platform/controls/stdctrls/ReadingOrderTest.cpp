// What real forms set on edits and their parents besides the text: the
// alignment and the grey hint of an edit, right-to-left reading handed down
// to the children that take their parent's, and DoubleBuffered likewise.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "StdCtrlsTestSupport.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/windows/QtWindows.h"

namespace {

QLineEdit* LineOf(TEdit* edit) { return qobject_cast<QLineEdit*>(WindowWidget(edit->Handle())); }

TEST(ReadingOrder, AnEditAlignsItsTextAndShowsItsHintWhileEmpty) {
  StartStdCtrls();
  TShownForm shown;
  auto* edit = new TEdit(shown.Form);
  edit->SetParent(shown.Form);
  const std::pair<TAlignment, Qt::Alignment> cases[] = {
      {taRightJustify, Qt::AlignRight}, {taCenter, Qt::AlignHCenter}, {taLeftJustify, Qt::AlignLeft}};
  for (auto [alignment, expected] : cases) {
    edit->SetText("typed");
    edit->SetAlignment(alignment);
    ASSERT_NE(LineOf(edit), nullptr);
    EXPECT_EQ(LineOf(edit)->alignment() & Qt::AlignHorizontal_Mask, expected) << alignment;
    EXPECT_EQ(edit->Text(), "typed") << "the text outlives the new window";
  }
  edit->SetTextHint("Search");
  EXPECT_EQ(LineOf(edit)->placeholderText(), "Search");
  edit->SetAlignment(taCenter);  // a new window keeps the hint
  EXPECT_EQ(LineOf(edit)->placeholderText(), "Search");

  edit->SetName("Edit1");
  std::string text = ComponentToText(edit);
  EXPECT_NE(text.find("  Alignment = taCenter\n"), std::string::npos);
  EXPECT_NE(text.find("  TextHint = 'Search'\n"), std::string::npos);
  auto* copy = new TEdit(nullptr);
  TextToComponent(text, copy);
  EXPECT_EQ(copy->Alignment(), taCenter);
  EXPECT_EQ(copy->TextHint(), "Search");
  copy->Free();
}

TEST(ReadingOrder, RightToLeftReachesTheChildrenThatTakeTheirParents) {
  StartStdCtrls();
  TShownForm shown;
  auto* panel = new TTestPanel(shown.Form);
  panel->SetParent(shown.Form);
  auto* follower = new TEdit(shown.Form);
  follower->SetParent(panel);
  auto* own = new TEdit(shown.Form);
  own->SetParent(panel);
  own->SetBiDiMode(bdLeftToRight);  // its own now
  EXPECT_FALSE(own->ParentBiDiMode());

  panel->SetBiDiMode(bdRightToLeft);
  EXPECT_EQ(follower->BiDiMode(), bdRightToLeft);
  EXPECT_EQ(LineOf(follower)->layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(own->BiDiMode(), bdLeftToRight);
  EXPECT_EQ(LineOf(own)->layoutDirection(), Qt::LeftToRight);
  // Taking the parent's again.
  own->SetParentBiDiMode(true);
  EXPECT_EQ(own->BiDiMode(), bdRightToLeft);
  // Only what differs from the parent is written.
  own->SetName("Own");
  EXPECT_EQ(ComponentToText(own).find("BiDiMode"), std::string::npos);

  panel->SetDoubleBuffered(true);
  EXPECT_TRUE(follower->DoubleBuffered());
  EXPECT_TRUE(follower->ParentDoubleBuffered());
  follower->SetName("Follower");
  EXPECT_EQ(ComponentToText(follower).find("DoubleBuffered"), std::string::npos);
}

}  // namespace
