/*
 * Tests the resource header that can precede a form's binary stream. ReadResHeader returns the
 * header's name and leaves the stream at the "TPF0" signature. WriteResourceHeader writes the
 * header with its size still open and returns where that size sits; FixupResourceHeader fills it
 * in once the body has been written. Malformed headers raise EInvalidImage, while a size larger
 * than the stream raises EReadError.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/classes/ResourceHeader.h"
#include "platform/core/Exceptions.h"
#include "tests/support/FormFolders.h"

namespace {

void ExpectFormFileHeader(const std::string& file, const std::string& name) {
  TMemoryStream form;
  form.LoadFromFile(file);
  EXPECT_EQ(ReadResHeader(form), name);
  // The header takes 10 bytes besides the name, so for "TFILEDFORM" the stream must stand at 20,
  // right on the signature read next.
  EXPECT_EQ(form.Position(), static_cast<int64_t>(10 + name.size()));
  char signature[4];
  form.ReadBuffer(signature, 4);
  EXPECT_EQ(std::string(signature, 4), "TPF0");
}

TEST(ResourceHeaderTest, ReadsTheHeaderOfAFormFile) {
  ExpectFormFileHeader(std::string(MORVANE_SOURCE_DIR) + "/tests/data/forms/FormFile.dfm", "TFILEDFORM");
}

TEST(ResourceHeaderTest, ReadsTheHeaderOfARealFormFile) {
  SKIP_WITHOUT_CORPUS(MORVANE_CORPUS_DIR);
  ExpectFormFileHeader(std::string(MORVANE_CORPUS_DIR) + "/084_Unit2.dfm", "TFORM2");
}

TEST(ResourceHeaderTest, WritesAndFixesUpTheSize) {
  TStringStream out;
  int64_t fixup = 0;
  WriteResourceHeader(out, "TForm2", fixup);
  out.WriteString("TPF0abc");
  FixupResourceHeader(out, fixup);
  // The name is written in upper case with a NUL after it, and the size field holds 7, the length
  // of "TPF0abc": 16 header bytes plus 7 body bytes give 23.
  EXPECT_EQ(out.DataString(), std::string("\xFF\x0A\x00TFORM2\x00\x30\x10\x07\x00\x00\x00TPF0abc", 23));
  // The fixup must leave the position at the end of the stream, not at the size field.
  EXPECT_EQ(out.Position(), 23);
}

struct BadHeader {
  std::string bytes;
  const char* why;
};

class BadHeaderTest : public testing::TestWithParam<BadHeader> {};

TEST_P(BadHeaderTest, RaisesInvalidImage) {
  TStringStream in(GetParam().bytes);
  try {
    ReadResHeader(in);
    FAIL();
  } catch (const EInvalidImage& e) {
    EXPECT_NE(e.Message().find(GetParam().why), std::string::npos) << e.Message();
  }
}

// The cases reach the header's checks one at a time: no bytes at all, the wrong lead bytes, a name
// with no NUL, a name of 300 characters, and a header that ends inside its size field.
INSTANTIATE_TEST_SUITE_P(Headers, BadHeaderTest,
                         testing::Values(BadHeader{"", "truncated"}, BadHeader{"TPF0", "not FF 0A 00"},
                                         BadHeader{std::string("\xFF\x0A\x00TFORM", 8), "not terminated"},
                                         BadHeader{std::string("\xFF\x0A\x00", 3) + std::string(300, 'A'), "too long"},
                                         BadHeader{std::string("\xFF\x0A\x00X\x00\x30\x10\x01", 8), "truncated"}));

TEST(ResourceHeaderTest, RefusesASizeBeyondTheStream) {
  // The size field says 16 bytes follow, but only the 4 signature bytes are there.
  TStringStream in(std::string("\xFF\x0A\x00X\x00\x30\x10\x10\x00\x00\x00TPF0", 15));
  EXPECT_THROW(ReadResHeader(in), EReadError);
}

}  // namespace
