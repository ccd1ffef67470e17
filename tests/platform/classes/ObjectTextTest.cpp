// The text form <-> binary stream conversion, one value or object form at a
// time, against the exact bytes the classic converter writes.

#include <gtest/gtest.h>

#include <string>

#include "platform/classes/ObjectText.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Streams.h"

namespace {

// Writes each byte as two uppercase hex digits, high nibble first, with one space between bytes,
// so "TP" becomes "54 50" and an empty string gives "". Bytes go through unsigned char so that
// 0xE9 yields "E9" and not a negative shift.
std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string s;
  for (unsigned char c : bytes) {
    if (!s.empty()) s += ' ';
    s += kDigits[c >> 4];
    s += kDigits[c & 15];
  }
  return s;
}

// Runs one text form through the converter using memory streams and returns every byte written.
// One call converts one object, as the paste-loop test below shows.
std::string TextToBinary(const std::string& text) {
  TStringStream input(text), output;
  ObjectTextToBinary(input, output);
  return output.DataString();
}

// The reverse direction, with the same stream setup; the binary must begin with the signature, or
// EReadError is raised.
std::string BinaryToText(const std::string& binary) {
  TStringStream input(binary), output;
  ObjectBinaryToText(input, output);
  return output.DataString();
}

// Wraps a single property value in a one-object form, so that the encoded text and the expected
// text-back are built the same way and can be compared as whole strings.
std::string FormWithValue(const std::string& value) { return "object A: TA\n  P = " + value + "\nend\n"; }

// "TPF0", class TA, name A, property P, the value, end of properties, end of children.
std::string StreamWithValue(const std::string& valueHex) {
  // Returns hex in Hex's format, so a test compares text and a mismatch prints readable bytes;
  // valueHex must hold the value's whole encoding, lead byte included.
  return "54 50 46 30 02 54 41 01 41 01 50 " + valueHex + " 00 00";
}

struct ValueCase {
  const char* text;
  const char* valueHex;
  const char* textBack;  // nullptr: the text comes back as it was
};

class ValueTest : public testing::TestWithParam<ValueCase> {};

// Checks both directions from the same binary. The second check uses textBack where the input is
// not the form the writer emits, e.g. "$FF" comes back as "255" and "1.5" as
// "1.500000000000000000".
TEST_P(ValueTest, ConvertsToExactBytesAndBack) {
  const ValueCase& c = GetParam();
  std::string binary = TextToBinary(FormWithValue(c.text));
  EXPECT_EQ(Hex(binary), StreamWithValue(c.valueHex));
  EXPECT_EQ(BinaryToText(binary), FormWithValue(c.textBack ? c.textBack : c.text));
}

// Integers are tried at the edges of each width: -128 and 127 still take two bytes, 128 takes
// three and -32769 five. Strings cover quotes written as #39, control codes, joined pieces, 8-bit
// bytes and codes beyond ASCII, which switch to a different string encoding.
INSTANTIATE_TEST_SUITE_P(
    Values, ValueTest,
    testing::Values(
        ValueCase{"0", "02 00", nullptr}, ValueCase{"-128", "02 80", nullptr}, ValueCase{"127", "02 7F", nullptr},
        ValueCase{"128", "03 80 00", nullptr}, ValueCase{"-32769", "04 FF 7F FF FF", nullptr},
        ValueCase{"2147483648", "13 00 00 00 80 00 00 00 00", nullptr}, ValueCase{"$FF", "03 FF 00", "255"},
        ValueCase{"1.500000000000000000", "05 00 00 00 00 00 00 00 C0 FF 3F", nullptr},
        ValueCase{"-0.050000000000000000", "05 CD CC CC CC CC CC CC CC FA BF", nullptr},
        ValueCase{"1.5", "05 00 00 00 00 00 00 00 C0 FF 3F", "1.500000000000000000"},
        ValueCase{"-1E-30", "05 32 FC 14 5E F7 5F 42 A2 9B BF", nullptr},
        ValueCase{"1.25E20", "05 00 80 7A 17 B7 26 D7 D8 41 40", "1.25E20"},
        ValueCase{"1.5s", "0F 00 00 C0 3F", nullptr}, ValueCase{"15000c", "10 98 3A 00 00 00 00 00 00", nullptr},
        ValueCase{"1.5d", "11 00 00 00 00 00 00 F8 3F", nullptr}, ValueCase{"''", "06 00", nullptr},
        ValueCase{"'abc'", "06 03 61 62 63", nullptr}, ValueCase{"'it'#39's'", "06 04 69 74 27 73", nullptr},
        ValueCase{"'a'#13#10'b'", "06 04 61 0D 0A 62", nullptr},
        ValueCase{"'ab' +\n    'cd'", "06 04 61 62 63 64", "'abcd'"},
        // 8-bit strings keep their bytes; #nnn beyond ASCII makes a Unicode string.
        ValueCase{"'\xE9t\xE9'", "06 03 E9 74 E9", nullptr},
        ValueCase{"'C'#233'g'", "14 04 00 00 00 43 C3 A9 67", nullptr},
        ValueCase{"#1055#1088", "12 02 00 00 00 1F 04 40 04", nullptr},
        ValueCase{"#55357#56832", "12 02 00 00 00 3D D8 00 DE", nullptr},
        ValueCase{"Foo", "07 03 46 6F 6F", nullptr}, ValueCase{"Form2.Button1", "07 0D 46 6F 72 6D 32 2E 42 75 74 74 6F 6E 31", nullptr},
        ValueCase{"False", "08", nullptr}, ValueCase{"True", "09", nullptr}, ValueCase{"nil", "0D", nullptr},
        ValueCase{"true", "09", "True"}, ValueCase{"[]", "0B 00", nullptr},
        ValueCase{"[fsBold, fsItalic]", "0B 06 66 73 42 6F 6C 64 08 66 73 49 74 61 6C 69 63 00", nullptr},
        // A set of a number range names its elements by number.
        ValueCase{"[0, 15]", "0B 01 30 02 31 35 00", nullptr},
        ValueCase{"(\n    1\n    'a')", "01 02 01 06 01 61 00", nullptr}, ValueCase{"()", "01 00", nullptr},
        ValueCase{"{\n    0AFF}", "0A 02 00 00 00 0A FF", nullptr}, ValueCase{"{}", "0A 00 00 00 00", nullptr},
        ValueCase{"<>", "0E 00", nullptr},
        ValueCase{"<\n    item\n      W = 5\n    end>", "0E 01 01 57 02 05 00 00", nullptr},
        ValueCase{"<\n    item [3]\n      W = 5\n    end>", "0E 02 03 01 01 57 02 05 00 00", nullptr}));

// The first piece holds exactly 64 characters, so the writer must break there and carry "456" on
// the next piece. In the list item, 63 characters plus #13 also make 64, so #10 moves to its own
// piece: a #nn code counts as one character.
TEST(ObjectTextTest, LongStringsSplitIntoPiecesOf64) {
  const std::string text =
      "object A: TA\n"
      "  P = \n"
      "    '0123456789012345678901234567890123456789012345678901234567890123' +\n"
      "    '456'#13#10'x'\n"
      "  L = (\n"
      "    \n"
      "      '012345678901234567890123456789012345678901234567890123456789012'#13 +\n"
      "      #10)\n"
      "end\n";
  // A round trip must reproduce the layout exactly, including the value starting on the line after
  // "P =" and the indent of each piece.
  EXPECT_EQ(BinaryToText(TextToBinary(text)), text);
}

TEST(ObjectTextTest, BinaryDataTakes32BytesPerLine) {
  // 80 hex digits are 40 bytes; the first line takes 64 digits (32 bytes) and the second the
  // remaining 16 digits.
  std::string hex(80, 'A');  // 40 bytes
  const std::string text = "object A: TA\n  D = {\n    " + hex.substr(0, 64) + "\n    " + hex.substr(64) + "}\nend\n";
  std::string binary = TextToBinary(text);
  // Sums to 58: 4 for the signature, 3 for the class name with its length byte, 2 for the object
  // name, 2 for property D, 1 and 4 for the value's lead bytes, 40 of data, and 2 for the two end
  // markers.
  EXPECT_EQ(binary.size(), 4u + 3 + 2 + 2 + 1 + 4 + 40 + 2);
  EXPECT_EQ(BinaryToText(binary), text);
}

struct ObjectCase {
  const char* text;
  const char* hex;
};

class ObjectHeaderTest : public testing::TestWithParam<ObjectCase> {};

// Checks the exact bytes, then that they convert back to the very same text.
TEST_P(ObjectHeaderTest, WritesPrefixAndNames) {
  EXPECT_EQ(Hex(TextToBinary(GetParam().text)), GetParam().hex);
  EXPECT_EQ(BinaryToText(TextToBinary(GetParam().text)), GetParam().text);
}

// The forms with inherited, inline or an index in brackets each add bytes before the class name;
// index 300 takes one byte more than index 2. A form with no name writes only the class name. A
// child object's bytes sit between its parent's properties and the parent's final end marker.
INSTANTIATE_TEST_SUITE_P(
    Headers, ObjectHeaderTest,
    testing::Values(ObjectCase{"object A: TA\nend\n", "54 50 46 30 02 54 41 01 41 00 00"},
                    ObjectCase{"object TA\nend\n", "54 50 46 30 02 54 41 00 00 00"},
                    ObjectCase{"inherited A: TA\nend\n", "54 50 46 30 F1 02 54 41 01 41 00 00"},
                    ObjectCase{"inline A: TA\nend\n", "54 50 46 30 F4 02 54 41 01 41 00 00"},
                    ObjectCase{"object A: TA [2]\nend\n", "54 50 46 30 F2 02 02 02 54 41 01 41 00 00"},
                    ObjectCase{"inherited A: TA [300]\nend\n", "54 50 46 30 F3 03 2C 01 02 54 41 01 41 00 00"},
                    ObjectCase{"object A: TA\n  object B: TB\n    X = 1\n  end\nend\n",
                               "54 50 46 30 02 54 41 01 41 00 02 54 42 01 42 01 58 02 01 00 00 00"}));

// The text begins with a UTF-8 byte order mark and has a non-ASCII object name; the round trip
// must keep the mark in front of the text.
TEST(ObjectTextTest, NonAsciiNamesGetAByteOrderMark) {
  const std::string text = "\xEF\xBB\xBFobject B\xC3\xB6rse: TLabel\n  Caption = 'B'#246'rse'\nend\n";
  EXPECT_EQ(BinaryToText(TextToBinary(text)), text);
}

// The first call must stop at the second object: the first form is 17 characters, and the two
// spaces of indent bring the position to 19.
TEST(ObjectTextTest, ConvertsOneObjectPerCallAsAPasteLoopNeeds) {
  TStringStream input("object A: TA\nend\n  object B: TB\nend\n");
  TStringStream first, second;
  ObjectTextToBinary(input, first);
  EXPECT_EQ(input.Position(), 19);  // at the second object
  ObjectTextToBinary(input, second);
  EXPECT_EQ(input.Position(), input.Size());
  EXPECT_EQ(BinaryToText(second.DataString()), "object B: TB\nend\n");

  TStringStream binaries(first.DataString() + second.DataString()), text;
  ObjectBinaryToText(binaries, text);
  // The binary reader must likewise stop right after the first object's bytes, so that the second
  // call starts on the next signature.
  EXPECT_EQ(binaries.Position(), static_cast<int64_t>(first.DataString().size()));
  ObjectBinaryToText(binaries, text);
  // Both calls append to the same output stream, so the two texts follow one another.
  EXPECT_EQ(text.DataString(), "object A: TA\nend\nobject B: TB\nend\n");
}

// The expected line number and full message of one malformed text.
struct TextErrorCase {
  const char* text;
  int line;
  const char* message;
};

class TextErrorTest : public testing::TestWithParam<TextErrorCase> {};

// The output stream starts as "untouched", so the last check fails if the converter wrote anything
// before it failed.
TEST_P(TextErrorTest, RaisesParserErrorWithLineAndWritesNothing) {
  TStringStream input(GetParam().text), output("untouched");
  try {
    ObjectTextToBinary(input, output);
    FAIL() << "no error for " << GetParam().text;
  } catch (const EParserError& e) {
    EXPECT_EQ(e.Line(), GetParam().line);
    EXPECT_EQ(e.Message(), GetParam().message);
  }
  EXPECT_EQ(output.DataString(), "untouched");
}

INSTANTIATE_TEST_SUITE_P(
    Errors, TextErrorTest,
    testing::Values(TextErrorCase{"objekt A: TA\nend\n", 1, "OBJECT expected on line 1"},
                    TextErrorCase{"object A: TA\n  P = =\nend\n", 2, "Invalid property value on line 2"},
                    TextErrorCase{"object A: TA\n  P 1\nend\n", 2, "'=' expected on line 2"},
                    TextErrorCase{"object A: TA\n  P = 'abc\nend\n", 2, "Unterminated string on line 2"},
                    TextErrorCase{"object A: TA\n  P = {0G}\nend\n", 2, "Invalid binary value on line 2"},
                    TextErrorCase{"object A: TA\n  P = {\n 0A\n 0}\nend\n", 4, "Invalid binary value on line 4"},
                    TextErrorCase{"object A: TA\n  P = [a b]\nend\n", 2, "',' expected on line 2"},
                    TextErrorCase{"object A: TA\n  P = <x>\nend\n", 2, "item expected on line 2"},
                    TextErrorCase{"object A: TA\n  P = 'a' + 1\nend\n", 2, "String expected on line 2"},
                    TextErrorCase{"object A: TA\n  P = 99999999999999999999\nend\n", 2,
                                  "'99999999999999999999' is not a valid integer value on line 2"},
                    TextErrorCase{"object A: TA\n  P = #70000\nend\n", 2, "Character code out of range on line 2"},
                    TextErrorCase{"object A: TA\n  P = (1 2\n", 3, "')' expected on line 3"},
                    TextErrorCase{"object A: TA\n", 2, "Identifier expected on line 2"},
                    TextErrorCase{"object A: TA\n  P = (\n  null)\nend\n", 3, "Null cannot be an item of a list on line 3"},
                    TextErrorCase{"object : TA\nend\n", 1, "Identifier expected on line 1"},
                    TextErrorCase{"object\n A: T" "2345678901234567890123456789012345678901234567890123456789012345678901234567890"
                                  "1234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890"
                                  "1234567890123456789012345678901234567890123456789012345678901\nend\n", 2,
                                  "Class name longer than 239 characters on line 2"},
                    TextErrorCase{"object A: TA [x]\nend\n", 1, "Number expected on line 1"},
                    // Set elements the binary form could not carry as names.
                    TextErrorCase{"object A: TA\n  OnClose = [-5]\nend\n", 2,
                                  "Set element '-5' is neither an identifier nor an unsigned number on line 2"},
                    TextErrorCase{"object A: TA\n  P = [a, $1F]\nend\n", 2,
                                  "Set element '$1F' is neither an identifier nor an unsigned number on line 2"},
                    TextErrorCase{"object A: TA\n  P = [+3]\nend\n", 2,
                                  "Set element '+3' is neither an identifier nor an unsigned number on line 2"}));

// 5000 opening brackets must raise EParserError instead of recursing without limit, and the output
// must stay empty.
TEST(ObjectTextTest, RefusesTextNestedTooDeeply) {
  std::string text = "object A: TA\n  P = " + std::string(5000, '(') + "\nend\n";
  TStringStream input(text), output;
  EXPECT_THROW(ObjectTextToBinary(input, output), EParserError);
  EXPECT_EQ(output.Size(), 0);
}

// Holds bytes as std::string so that cases can contain NUL bytes.
struct BinaryErrorCase {
  std::string bytes;
  const char* message;  // a part of the message
};

class BinaryErrorTest : public testing::TestWithParam<BinaryErrorCase> {};

// The output must stay empty when reading fails partway through.
TEST_P(BinaryErrorTest, RaisesReadErrorAndWritesNothing) {
  TStringStream input(GetParam().bytes), output;
  try {
    ObjectBinaryToText(input, output);
    FAIL() << "no error";
  } catch (const EReadError& e) {
    // Matches only a part of the message, since the full text carries more context; the message is
    // printed if the match fails.
    EXPECT_NE(e.Message().find(GetParam().message), std::string::npos) << e.Message();
  }
  EXPECT_EQ(output.Size(), 0);
}

// The explicit length and the split literals are needed: a \x escape takes every hex digit that
// follows, so "\x01A" would be a single byte. The header ends after the name of property P, 11
// bytes in.
const std::string kHeader("TPF0\x02TA\x01" "A\x01P", 11);

// Offsets in the messages count from the start of the stream: in the last two cases, offset 11 is
// the first byte after kHeader, where the value starts. Cases with NUL bytes use
// std::string(pointer, length), since a plain literal would stop at the first NUL.
INSTANTIATE_TEST_SUITE_P(
    Errors, BinaryErrorTest,
    testing::Values(BinaryErrorCase{"", "Invalid stream format"}, BinaryErrorCase{"TPF1\x02TA\x01" "A", "Invalid stream format"},
                    BinaryErrorCase{"TPF0\x02TA", "unexpected end of stream"},
                    BinaryErrorCase{kHeader + "\x20", "unknown value type 32"},
                    BinaryErrorCase{std::string("TPF0\x03T A\x00\x00\x00", 10), "name 'T A' before offset 8 is not an identifier"},
                    BinaryErrorCase{kHeader + std::string("\x0C\xFF\xFF\xFF\x7F", 5), "runs past the end"},
                    BinaryErrorCase{kHeader + std::string("\x12\xFF\xFF\xFF\x3F", 5), "runs past the end"},
                    BinaryErrorCase{kHeader + std::string("\x0A\x00\x00\x00\x40", 5), "runs past the end"},
                    BinaryErrorCase{kHeader + std::string("\x0C\x00\x00\x00\x80", 5), "negative length"},
                    BinaryErrorCase{kHeader + std::string(3000, '\x01'), "nested deeper than 1000"},
                    BinaryErrorCase{kHeader + "\x06\x05" "abc", "runs past the end"},
                    // Names the text form cannot carry: they would read back as something else.
                    BinaryErrorCase{kHeader + std::string("\x01\x07\x00\x00", 4), "name '' before offset 14"},
                    BinaryErrorCase{kHeader + std::string("\x07\x02" "5a", 4), "name '5a' before offset 15"},
                    BinaryErrorCase{kHeader + std::string("\x07\x03" "A..", 5), "name 'A..' before offset 16"},
                    BinaryErrorCase{kHeader + std::string("\x0B\x02-5\x00", 5), "name '-5' before offset 15"},
                    BinaryErrorCase{std::string("TPF0\x02TA\x01" "A\x03" "end\x02\x01\x00\x00", 17),
                                    "name 'end' before offset 13"},
                    BinaryErrorCase{std::string("TPF0\x02TA\x01" "A\x01P\x0E\x01\x04" "ITEM\x02\x01\x00\x00\x00\x00", 24),
                                    "name 'ITEM' before offset 18"},
                    BinaryErrorCase{std::string("TPF0\x00\x01" "A\x00\x00", 9), "name '' before offset 5"},
                    // A NaN or an infinity has no text that reads back as a number.
                    BinaryErrorCase{kHeader + std::string("\x05\x00\x00\x00\x00\x00\x00\x00\xC0\xFF\x7F", 11),
                                    "value at offset 11 is not a finite number"},
                    BinaryErrorCase{kHeader + std::string("\x11\x00\x00\x00\x00\x00\x00\xF0\xFF", 9),
                                    "value at offset 11 is not a finite number"}));

}  // namespace
