/*
 * Checks the edit-mask control and its helpers: translating an edit mask into a Qt input mask,
 * splitting a mask into its three fields, typing into a masked box, and streaming the mask with a
 * half-typed text. The fixture puts one named box on a shown form. Each test calls Start to set a
 * mask and select everything, so typed keys fill the mask from its first place.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "StdCtrlsTestSupport.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/controls/stdctrls/EditMasks.h"
#include "platform/controls/stdctrls/MaskEdit.h"

namespace {

// Each case gives the Qt mask expected. '9' and '0' swap, and '!' and the literal-saving field
// drop out. "<>" becomes '!', an '_' in the mask becomes a space, and characters Qt would read as
// mask characters are escaped. When the mask names no blank, '_' is added as the blank.
TEST(EditMasks, TranslateToQtInputMasks) {
  struct TCase {
    const char* EditMask;
    const char* Qt;
  } cases[] = {
      {"", ""},
      {"!99/99/0000;1;_", "00/00/9999;_"},
      {"LlAaCc;0;*", "AaNnXx;*"},
      {">LL<ll<>cc", ">AA<aa!xx;_"},
      {"\\A\\9-#;1; ", "\\A\\9-#; "},
      {"(000)_000", "(999) 999;_"},
      {"X[0]", "\\X\\[9\\];_"},
  };
  for (const TCase& c : cases) EXPECT_EQ(EditMaskToQtInputMask(c.EditMask), c.Qt) << c.EditMask;
  // An escaped semicolon stays part of the first field, and a second field of 0 means literals are
  // not saved.
  TEditMaskParts parts = SplitEditMask("99\\;99;0;#");
  EXPECT_EQ(parts.Mask, "99\\;99");
  EXPECT_FALSE(parts.SaveLiterals);
  EXPECT_EQ(parts.Blank, '#');
  std::string kinds;
  // '!' and '>' take no place, so "99/>L\0_" yields digit, digit, literal, letter, the escaped
  // literal and the '_' literal.
  for (TEditMaskPlace place : EditMaskPlaces("!99/>L\\0_;1;_")) kinds += place.Literal ? '=' : place.Kind;
  EXPECT_EQ(kinds, "99=L==");
}

class MaskEditTest : public ::testing::Test {
 protected:
  MaskEditTest() {
    StartStdCtrls();
    Edit = new TMaskEdit(Shown.Form);
    Edit->SetName("MaskEdit1");
    Edit->SetParent(Shown.Form);
    Edit->SetBounds(10, 10, 150, 21);
    QApplication::processEvents();
  }
  // A mask on an empty box, focused as a user tabs into it.
  void Start(const std::string& mask) {
    Edit->SetText("");
    Edit->SetEditMask(mask);
    Edit->SetFocus();
    Edit->SelectAll();
  }
  TShownForm Shown{240, 120};
  TMaskEdit* Edit;
};

TEST_F(MaskEditTest, TypedCharactersTheMaskRefusesAreNotTaken) {
  Start("!99/99/0000;1;_");
  EXPECT_EQ(Edit->EditText(), "__/__/____");
  EXPECT_EQ(Edit->Text(), "  /  /    ");
  EXPECT_FALSE(Edit->IsComplete());
  // 'x' and 'b' are refused at digit places, and the typed '/' lands on the literal, so seven keys
  // fill four digits.
  TypeText(Edit, "1x2/3b4");
  EXPECT_EQ(Edit->EditText(), "12/34/____");
  EXPECT_EQ(Edit->Text(), "12/34/    ");
  TypeText(Edit, "2024");
  EXPECT_EQ(Edit->Text(), "12/34/2024");
  EXPECT_TRUE(Edit->IsComplete());

  // Letters only where the mask wants them, upper case after '>', and the
  // literals left out of Text by the mask's second field.
  Start(">LL-000;0;_");
  // '>' raises 'a' and 'b', '1' is refused at a letter place, and 'c' is refused at a digit place.
  TypeText(Edit, "a1bc123");
  EXPECT_EQ(Edit->EditText(), "AB-123");
  EXPECT_EQ(Edit->Text(), "AB123");
}

TEST_F(MaskEditTest, WithoutAMaskItIsAPlainEdit) {
  Start("");
  TypeText(Edit, "a1-b");
  EXPECT_EQ(Edit->Text(), "a1-b");
  EXPECT_EQ(Edit->EditText(), "a1-b");
  EXPECT_TRUE(Edit->IsComplete());
}

TEST_F(MaskEditTest, TheMaskAndAHalfTypedTextStreamBack) {
  Start("!99/99/0000;1;_");
  TypeText(Edit, "12");
  std::string text = ComponentToText(Shown.Form);
  EXPECT_NE(text.find("    EditMask = '!99/99/0000;1;_'\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    Text = '12/  /    '\n"), std::string::npos) << text;
  TShownForm copy;
  TextToComponent(text, copy.Form);
  QApplication::processEvents();
  auto* edit = dynamic_cast<TMaskEdit*>(copy.Form->FindComponent("MaskEdit1"));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->EditText(), "12/__/____");
  // Writing the copy must give the first text again, so blanks read back as spaces come back as
  // the same half-typed text.
  EXPECT_EQ(ComponentToText(copy.Form), text);
}

}  // namespace
