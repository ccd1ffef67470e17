/*
 * Checks the byte layout in which list view items are stored. It covers one item laid out byte by
 * byte, a long caption cut at a character boundary, damaged bytes refused with a reason, and a
 * list view whose items stream with the form as Items.Data. Damaged data in form text raises an
 * error that names the list view's items.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "ControlsTestSupport.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/classes/Strings.h"
#include "platform/controls/comctrls/ComCtrlsUnit.h"
#include "platform/controls/comctrls/ListItemsData.h"
#include "platform/controls/comctrls/ListView.h"
#include "platform/core/Exceptions.h"

namespace {

// One line per item: caption, image index, state index, and each sub-item in brackets.
std::string Describe(TListView* view) {
  std::string text;
  for (int32_t i = 0; i < view->Items()->Count(); ++i) {
    TListItem* item = view->Items()->Item(i);
    text += item->Caption() + " " + std::to_string(item->ImageIndex()) + " " + std::to_string(item->StateIndex());
    for (int32_t s = 0; s < item->SubItems()->Count(); ++s) text += " [" + (*item->SubItems())[s] + "]";
    text += "\n";
  }
  return text;
}

TEST(ListItemsData, OneItemIsLaidOutAsTheClassicItemsData) {
  std::vector<uint8_t> data = ListItemsToData({{"Ab", 3, -1, 2, {"x"}}});
  // The leading size 33 is the whole length: 8 for size and count, 12 for the three indexes, 8 for
  // the sub-item count and pointer, and 5 for the two length-prefixed strings.
  std::vector<uint8_t> expected = {33, 0, 0, 0, 1, 0, 0, 0,                           // size, count
                                   3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0,  // image, state, overlay
                                   1, 0, 0, 0, 0, 0, 0, 0,                          // sub-items, pointer
                                   2, 'A', 'b', 1, 'x'};
  EXPECT_EQ(data, expected);
  std::vector<TListItemData> back = ListItemsFromData(data);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].Caption, "Ab");
  EXPECT_EQ(back[0].OverlayIndex, 2);
  EXPECT_EQ(back[0].SubItems, std::vector<std::string>{"x"});
  // A caption too long for a short string is cut, never inside a character.
  std::string longCaption = std::string(254, 'a') + "\xC3\xA9" + "z";
  // 254 'a', then a two-byte character and z make 257 bytes. A one-byte length allows 255, which
  // would split the character, so the cut drops it and z, leaving 254.
  EXPECT_EQ(ListItemsFromData(ListItemsToData({{longCaption, -1, -1, -1, {}}}))[0].Caption, std::string(254, 'a'));
}

TEST(ListItemsData, BrokenBytesAreRefusedWithTheReason) {
  std::vector<uint8_t> good = ListItemsToData({{"Ab", 3, -1, -1, {"x", "y"}}});
  struct TCase {
    const char* Name;
    std::vector<uint8_t> Data;
    const char* Reason;
  };
  // Drops the last byte and sets the size byte to the new length, so only the shortening is wrong.
  std::vector<uint8_t> cut(good.begin(), good.end() - 1);
  cut[0] = static_cast<uint8_t>(cut.size());
  std::vector<uint8_t> hugeCount = good;
  // Sets the little-endian count to a large positive number that the bytes cannot hold.
  hugeCount[4] = 0xFF, hugeCount[5] = 0xFF, hugeCount[6] = 0xFF, hugeCount[7] = 0x7F;
  std::vector<uint8_t> wrongSize = good;
  wrongSize[0] = 99;
  std::vector<uint8_t> leftOver = good;
  leftOver.push_back(0);
  // One extra byte, counted in the size, is left after the items.
  leftOver[0] = static_cast<uint8_t>(leftOver.size());
  const TCase cases[] = {{"cut", cut, "cut short"},
                         {"huge count", hugeCount, "does not fit"},
                         {"wrong size", wrongSize, "size says 99"},
                         {"left over", leftOver, "left after"},
                         {"empty", {}, "cut short"}};
  for (const TCase& c : cases) {
    try {
      ListItemsFromData(c.Data);
      ADD_FAILURE() << c.Name << " was read";
    } catch (const EReadError& e) {
      EXPECT_NE(e.Message().find(c.Reason), std::string::npos) << c.Name << ": " << e.Message();
    }
  }
}

TEST(ListItemsData, ItemsStreamWithTheFormAndBrokenItemsAreAnError) {
  InitializeComCtrls();
  TShownForm shown;
  auto* view = new TListView(shown.Form);
  view->SetName("List1");
  view->SetParent(shown.Form);
  for (auto [name, size, image] : {std::tuple{"readme.txt", "2 KB", 0}, {"notes.md", "1 KB", 1}}) {
    TListItem* item = view->Items()->Add();
    item->SetCaption(name);
    item->SubItems()->Add(size);
    item->SetImageIndex(image);
  }
  view->Items()->Item(1)->SetStateIndex(4);
  std::string text = ComponentToText(shown.Form);
  EXPECT_NE(text.find("    Items.Data = {\n"), std::string::npos) << text;
  TShownForm copy;
  TextToComponent(text, copy.Form);
  auto* read = ObjectAs<TListView>(copy.Form->FindComponent("List1"));
  EXPECT_EQ(Describe(read), "readme.txt 0 -1 [2 KB]\nnotes.md 1 4 [1 KB]\n");
  EXPECT_EQ(ComponentToText(copy.Form), text);

  // The same form with its items' bytes cut: an error that says so.
  size_t data = text.find("Items.Data = {");
  size_t end = text.find('}', data);
  // Drops the two characters just before the closing brace, so the items' bytes no longer read
  // whole.
  std::string broken = text.substr(0, end - 2) + text.substr(end);
  TShownForm third;
  try {
    TextToComponent(broken, third.Form);
    ADD_FAILURE() << "the broken items were read";
  } catch (const EReadError& e) {
    EXPECT_NE(e.Message().find("list view's items"), std::string::npos) << e.Message();
  }
}

}  // namespace
