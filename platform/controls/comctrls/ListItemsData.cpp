/*
 * Encodes and decodes the list items' binary form. ListItemsToData appends five little-endian
 * integers and the short strings for each item after an 8-byte header. It then writes the total
 * byte size and the item count into that header, once both are known. ListItemsFromData hands the
 * bytes to TItemsReader. That reader walks them with one cursor, checks each read against the
 * bytes left, and throws EReadError through Bad on any mismatch of size, count or trailing bytes.
 */
#include "platform/controls/comctrls/ListItemsData.h"

#include "platform/core/Exceptions.h"

namespace {

constexpr size_t HeaderSize = 8;
// Four indexes and counts, the pointer, the caption's length byte.
constexpr size_t FixedItemSize = 21;

void PutInt(std::vector<uint8_t>& out, int32_t value) {
  auto bits = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(bits >> shift));
}

// A UTF-8 text cut to what a short string holds, never inside a character.
std::string ShortText(const std::string& text) {
  if (text.size() <= 255) return text;
  size_t end = 255;
  while (end > 0 && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

void PutShortString(std::vector<uint8_t>& out, const std::string& text) {
  std::string kept = ShortText(text);
  // The kept text is at most 255 bytes, so its length fits the byte.
  out.push_back(static_cast<uint8_t>(kept.size()));
  out.insert(out.end(), kept.begin(), kept.end());
}

class TItemsReader {
 public:
  explicit TItemsReader(const std::vector<uint8_t>& data) : FData(data) {}

  std::vector<TListItemData> ReadAll() {
    int32_t size = Int();
    int32_t count = Int();
    if (size < 0 || static_cast<size_t>(size) != FData.size())
      Bad("its size says " + std::to_string(size) + " bytes, it has " + std::to_string(FData.size()));
    // Every item takes its fixed fields: a larger count is broken, not a
    // reason to allocate.
    if (count < 0 || static_cast<size_t>(count) > (FData.size() - HeaderSize) / FixedItemSize)
      Bad("its count of " + std::to_string(count) + " items does not fit its size");
    std::vector<TListItemData> items(static_cast<size_t>(count));
    for (TListItemData& item : items) {
      item.ImageIndex = Int();
      item.StateIndex = Int();
      item.OverlayIndex = Int();
      int32_t subItems = Int();
      Int();  // the program's pointer, meaningless in a file
      item.Caption = ShortString();
      // Each sub-item takes at least its length byte, so more sub-items than the bytes left cannot
      // be valid.
      if (subItems < 0 || static_cast<size_t>(subItems) > FData.size() - FAt)
        Bad("an item's count of " + std::to_string(subItems) + " sub-items does not fit");
      for (int32_t i = 0; i < subItems; ++i) item.SubItems.push_back(ShortString());
    }
    // Rejects trailing bytes, so the recorded size and the items must agree exactly.
    if (FAt != FData.size()) Bad("bytes are left after the last item");
    return items;
  }

 private:
  [[noreturn]] static void Bad(const std::string& why) {
    throw EReadError("The list view's items cannot be read: " + why);
  }
  void Need(size_t bytes) const {
    if (FAt + bytes > FData.size()) Bad("they are cut short");
  }
  int32_t Int() {
    Need(4);
    uint32_t bits = 0;
    // Assembles the bytes little-endian, with byte 3 shifted in first: 01 00 00 00 gives 1.
    for (int i = 3; i >= 0; --i) bits = (bits << 8) | FData[FAt + static_cast<size_t>(i)];
    FAt += 4;
    return static_cast<int32_t>(bits);
  }
  std::string ShortString() {
    Need(1);
    size_t length = FData[FAt++];
    Need(length);
    std::string text(FData.begin() + static_cast<std::ptrdiff_t>(FAt),
                     FData.begin() + static_cast<std::ptrdiff_t>(FAt + length));
    FAt += length;
    return text;
  }
  const std::vector<uint8_t>& FData;
  size_t FAt = 0;
};

}  // namespace

std::vector<uint8_t> ListItemsToData(const std::vector<TListItemData>& items) {
  // Reserves the header as zeros; the size recorded later includes these 8 bytes, which matches
  // ReadAll's check against the whole buffer.
  std::vector<uint8_t> out(HeaderSize, 0);
  for (const TListItemData& item : items) {
    PutInt(out, item.ImageIndex);
    PutInt(out, item.StateIndex);
    PutInt(out, item.OverlayIndex);
    PutInt(out, static_cast<int32_t>(item.SubItems.size()));
    // Four zero bytes where the pointer goes; ReadAll reads them and discards them.
    PutInt(out, 0);
    PutShortString(out, item.Caption);
    for (const std::string& sub : item.SubItems) PutShortString(out, sub);
  }
  std::vector<uint8_t> header;
  PutInt(header, static_cast<int32_t>(out.size()));
  PutInt(header, static_cast<int32_t>(items.size()));
  std::copy(header.begin(), header.end(), out.begin());
  return out;
}

std::vector<TListItemData> ListItemsFromData(const std::vector<uint8_t>& data) {
  return TItemsReader(data).ReadAll();
}
