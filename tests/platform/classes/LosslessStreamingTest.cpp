// A lossless reader keeps on each object what it could not apply and what the
// stream stated; writing the objects gives the stream back. Reading as
// before is unchanged: the record is kept only when asked for.

#include <gtest/gtest.h>

#include "StreamFixture.h"
#include "platform/classes/ObjectText.h"
#include "platform/classes/Reader.h"
#include "platform/classes/StreamRecord.h"
#include "platform/classes/Writer.h"

namespace {

// Reading this text gives four reader errors. Mood keeps mdCalm, while Gloss.Level and
// Style.Shadow are kept in the widget's record; Count is stated although it holds the default.
const char* const kWithUnknowns =
    "object Root1: TTestRoot\n"
    "  object Widget1: TWidget\n"
    "    Count = 0\n"
    "    Mood = mdSleepy\n"
    "    Gloss.Level = 3\n"
    "    Style.Shadow = True\n"
    "    Items = <\n"
    "      item\n"
    "        Caption = 'one'\n"
    "        Colour = clRed\n"
    "      end>\n"
    "  end\n"
    "end\n";

// Readers consume the binary form, so every text goes through this first.
std::string Binary(const std::string& text) {
  TStringStream source(text), binary;
  ObjectTextToBinary(source, binary);
  return binary.DataString();
}

// Written output is compared as text, because that form shows the differences readably.
std::string Text(const std::string& binary) {
  TStringStream source(binary), text;
  ObjectBinaryToText(source, text);
  return text.DataString();
}

// Reads text into a new root; lossless or not, every error handled.
std::unique_ptr<TTestRoot> ReadRoot(const std::string& text, bool lossless, std::vector<std::string>& errors) {
  auto root = std::make_unique<TTestRoot>();
  TStringStream stream(Binary(text));
  TReader reader(stream, 4096);
  reader.SetLossless(lossless);
  reader.OnError = [&](TReader&, const std::string& message, bool& handled) {
    errors.push_back(message);
    handled = true;
  };
  reader.ReadRootComponent(root.get());
  return root;
}

// The writer lives in an inner scope, so whatever it does when destroyed happens before the
// stream's contents are taken.
std::string WrittenText(TComponent* root) {
  TStringStream stream;
  {
    TWriter writer(stream, 4096);
    writer.WriteRootComponent(root);
  }
  return Text(stream.DataString());
}

class LosslessStreaming : public ::testing::Test {
 protected:
  void SetUp() override { RegisterStreamFixture(); }
};

// The output is compared with the text after one conversion round, not with the source text, so
// that only the converter's own formatting is in play.
TEST_F(LosslessStreaming, WhatCouldNotBeAppliedIsWrittenBackWhereItWas) {
  std::vector<std::string> errors;
  auto root = ReadRoot(kWithUnknowns, true, errors);
  EXPECT_EQ(errors.size(), 4u);
  auto* widget = dynamic_cast<TWidget*>(root->FindComponent("Widget1"));
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->Mood, mdCalm);
  const TStreamRecord* record = widget->StreamRecord();
  ASSERT_NE(record, nullptr);
  EXPECT_NE(record->FindKept("Gloss.Level"), nullptr);
  EXPECT_NE(record->FindKept("Style.Shadow"), nullptr);
  // Stated, though it holds the default, and not edited since: written.
  EXPECT_EQ(WrittenText(root.get()), Text(Binary(kWithUnknowns)));
}

// Count, edited after reading, is written with its new value, while the kept Gloss.Level is still
// written as it was read.
TEST_F(LosslessStreaming, AnEditedPropertyIsWrittenAsItIsNow) {
  std::vector<std::string> errors;
  auto root = ReadRoot(kWithUnknowns, true, errors);
  auto* widget = dynamic_cast<TWidget*>(root->FindComponent("Widget1"));
  widget->Count = 12;
  const std::string written = WrittenText(root.get());
  EXPECT_NE(written.find("Count = 12"), std::string::npos) << written;
  EXPECT_NE(written.find("Gloss.Level = 3"), std::string::npos) << written;
}

// Without lossless reading there are the same four errors but no record. Count holds its default
// and is not kept, so it is left out, and so is everything the reader could not apply.
TEST_F(LosslessStreaming, ReadingAsBeforeKeepsNothing) {
  std::vector<std::string> errors;
  auto root = ReadRoot(kWithUnknowns, false, errors);
  EXPECT_EQ(errors.size(), 4u);
  EXPECT_EQ(root->FindComponent("Widget1")->StreamRecord(), nullptr);
  const std::string written = WrittenText(root.get());
  EXPECT_EQ(written.find("Gloss"), std::string::npos) << written;
  EXPECT_EQ(written.find("Count"), std::string::npos) << written;
}

}  // namespace
