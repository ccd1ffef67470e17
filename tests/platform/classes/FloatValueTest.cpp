// Float values keep every bit through the text form: binary -> text ->
// binary gives the same bytes, and text -> binary keeps all 64 bits of an
// extended mantissa. Each value is printed as the classic converter prints
// it when that reads back to the same value, in exponent form otherwise.

#include <gtest/gtest.h>

#include <string>

#include "platform/classes/ObjectText.h"
#include "platform/core/Streams.h"

namespace {

std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (size_t i = 0; i < hex.size(); i += 3) bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

// "TPF0", class TA, name A, property P, the value, end of properties, end of children.
std::string StreamWithValue(const std::string& valueHex) {
  return std::string("TPF0\x02TA\x01" "A\x01P", 11) + FromHex(valueHex) + std::string(2, '\0');
}

std::string FormWithValue(const std::string& value) { return "object A: TA\n  P = " + value + "\nend\n"; }

struct TFloatCase {
  const char* Text;      // what the binary value is written as
  const char* ValueHex;  // the value type and the value's bytes
};

class FloatValueTest : public testing::TestWithParam<TFloatCase> {};

TEST_P(FloatValueTest, BinaryToTextToBinaryKeepsEveryByte) {
  const std::string binary = StreamWithValue(GetParam().ValueHex);
  TStringStream binaryIn(binary), text;
  ObjectBinaryToText(binaryIn, text);
  EXPECT_EQ(text.DataString(), FormWithValue(GetParam().Text));

  TStringStream textIn(text.DataString()), back;
  ObjectTextToBinary(textIn, back);
  EXPECT_EQ(back.DataString(), binary);
}

INSTANTIATE_TEST_SUITE_P(
    Extended, FloatValueTest,
    testing::Values(
        TFloatCase{"1.500000000000000000", "05 00 00 00 00 00 00 00 C0 FF 3F"},
        TFloatCase{"0.100000000000000000", "05 CD CC CC CC CC CC CC CC FB 3F"},
        // Classic text down to the last decimal shown...
        TFloatCase{"0.000000000000000010", "05 49 B4 A4 36 32 AA 77 B8 C6 3F"},
        TFloatCase{"9999999999999999.000000000000000000", "05 00 FC FF 03 BF C9 1B 8E 34 40"},
        TFloatCase{"1E16", "05 00 00 00 04 BF C9 1B 8E 34 40"},
        // ... and the exponent form where 16 digits or 18 decimals lose bits.
        TFloatCase{"1.2345678901234567E16", "05 00 1C 2E AD 75 51 71 AF 34 40"},
        TFloatCase{"1.234567890123456789E19", "05 D2 0A 1F EB 8C A9 54 AB 3E 40"},
        TFloatCase{"1.234567890123456789E-1", "05 E2 F8 B2 37 BA E9 D6 FC FB 3F"},
        TFloatCase{"3.1415926535897932385E0", "05 35 C2 68 21 A2 DA 0F C9 00 40"},
        TFloatCase{"1.2345678901234567891E-5", "05 65 D0 C5 33 81 49 20 CF EE 3F"},
        TFloatCase{"1.5E-300", "05 18 15 B4 D5 91 BE 94 80 1B 3C"},
        TFloatCase{"-0E0", "05 00 00 00 00 00 00 00 00 00 80"},
        TFloatCase{"3.3621031431120935063E-4932", "05 00 00 00 00 00 00 00 80 01 00"},
        TFloatCase{"1.189731495357231765E4932", "05 FF FF FF FF FF FF FF FF FE 7F"},
        TFloatCase{"-1.189731495357231765E4932", "05 FF FF FF FF FF FF FF FF FE FF"},
        TFloatCase{"4E-4951", "05 01 00 00 00 00 00 00 00 00 00"},
        TFloatCase{"3.362103143112093506E-4932", "05 FF FF FF FF FF FF FF 7F 00 00"}));

INSTANTIATE_TEST_SUITE_P(
    Single, FloatValueTest,
    testing::Values(TFloatCase{"1.5s", "0F 00 00 C0 3F"}, TFloatCase{"0.100000001490116s", "0F CD CC CC 3D"},
                    TFloatCase{"3.40282346638529E38s", "0F FF FF 7F 7F"}, TFloatCase{"1.40129846432482E-45s", "0F 01 00 00 00"},
                    TFloatCase{"-0s", "0F 00 00 00 80"}));

INSTANTIATE_TEST_SUITE_P(
    Currency, FloatValueTest,
    testing::Values(TFloatCase{"15000c", "10 98 3A 00 00 00 00 00 00"},
                    TFloatCase{"123456789012345c", "10 79 DF 0D 86 48 70 00 00"},
                    TFloatCase{"1234567890123456c", "10 C0 BA 8A 3C D5 62 04 00"},
                    TFloatCase{"9223372036854775807c", "10 FF FF FF FF FF FF FF 7F"},
                    TFloatCase{"-9223372036854775808c", "10 00 00 00 00 00 00 00 80"}));

INSTANTIATE_TEST_SUITE_P(
    Date, FloatValueTest,
    testing::Values(TFloatCase{"1.5d", "11 00 00 00 00 00 00 F8 3F"},
                    TFloatCase{"36526.9391921296d", "11 29 A7 DC 0D DE D5 E1 40"},
                    TFloatCase{"0.30000000000000004d", "11 34 33 33 33 33 33 D3 3F"},
                    TFloatCase{"-0d", "11 00 00 00 00 00 00 00 80"}));

// Text with more digits than the classic 16 keeps them all.
TEST(FloatValueTest, TextToBinaryKeepsAllSixtyFourBitsOfTheMantissa) {
  struct {
    const char* Text;
    const char* ValueHex;
  } cases[] = {
      {"3.14159265358979323846", "05 35 C2 68 21 A2 DA 0F C9 00 40"},
      {"1.2345678901234567891E-0005", "05 65 D0 C5 33 81 49 20 CF EE 3F"},
      {"0.1234567890123456789", "05 E2 F8 B2 37 BA E9 D6 FC FB 3F"},
  };
  for (const auto& c : cases) {
    TStringStream text(FormWithValue(c.Text)), binary;
    ObjectTextToBinary(text, binary);
    EXPECT_EQ(binary.DataString(), StreamWithValue(c.ValueHex)) << c.Text;
  }
}

}  // namespace
