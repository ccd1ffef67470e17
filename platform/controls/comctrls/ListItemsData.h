#pragma once
// The list view's items in form files: the binary property Items.Data, a
// header (the whole size, the count) and for each item its image, state
// and overlay indexes, its count of sub-items, a pointer's four bytes (0)
// and its caption, followed by its sub-items, each text a short string (a
// length byte and at most 255 bytes).

#include <cstdint>
#include <string>
#include <vector>

struct TListItemData {
  std::string Caption;
  int32_t ImageIndex = -1;
  int32_t StateIndex = -1;
  int32_t OverlayIndex = -1;
  std::vector<std::string> SubItems;
};

// Texts longer than a short string holds are cut at 255 bytes, on a
// character's edge.
std::vector<uint8_t> ListItemsToData(const std::vector<TListItemData>& items);
// Raises EReadError naming what is wrong with bytes that are not such data.
std::vector<TListItemData> ListItemsFromData(const std::vector<uint8_t>& data);
