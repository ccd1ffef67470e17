/*
 * Splits form-file edit masks into their fields and translates them either into Qt's input-mask
 * terms or into a list of places. SplitEditMask feeds both of the others: it cuts on unescaped
 * semicolons into at most three fields and keeps each backslash pair intact, so an escaped
 * semicolon stays in the mask. EditMaskToQtInputMask maps each mask character to Qt's equivalent
 * and appends the blank. EditMaskPlaces and EditMaskPlaceAccepts let an edit check typed
 * characters place by place.
 */
#include "platform/controls/stdctrls/EditMasks.h"

#include <cstring>

TEditMaskParts SplitEditMask(const std::string& editMask) {
  std::vector<std::string> fields(1);
  for (size_t i = 0; i < editMask.size(); ++i) {
    char c = editMask[i];
    if (c == '\\' && i + 1 < editMask.size()) {
      fields.back() += c;
      fields.back() += editMask[++i];
    } else if (c == ';' && fields.size() < 3) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  TEditMaskParts parts;
  parts.Mask = fields[0];
  // A missing or empty field keeps the defaults: literals are saved and '_' is the blank.
  if (fields.size() > 1 && !fields[1].empty()) parts.SaveLiterals = fields[1][0] != '0';
  if (fields.size() > 2 && !fields[2].empty()) parts.Blank = fields[2][0];
  return parts;
}

std::string EditMaskToQtInputMask(const std::string& editMask) {
  TEditMaskParts parts = SplitEditMask(editMask);
  if (parts.Mask.empty()) return {};
  // Characters that mean something to Qt must be escaped to stay literals.
  const char* qtSpecial = "AaNnXx90DdHhBb#<>![]{}\\";
  std::string qt;
  const std::string& m = parts.Mask;
  for (size_t i = 0; i < m.size(); ++i) {
    char c = m[i];
    switch (c) {
      case 'L': qt += 'A'; break;
      case 'l': qt += 'a'; break;
      case 'A': qt += 'N'; break;
      case 'a': qt += 'n'; break;
      case 'C': qt += 'X'; break;
      case 'c': qt += 'x'; break;
      // The two digit characters swap meaning here: in these masks 0 is required and 9 optional,
      // the reverse of Qt's.
      case '0': qt += '9'; break;
      case '9': qt += '0'; break;
      case '#': qt += '#'; break;
      case '!': break;
      case '_': qt += ' '; break;
      case '>': qt += '>'; break;
      case '<':
        if (i + 1 < m.size() && m[i + 1] == '>') {
          qt += '!';
          ++i;
        } else {
          qt += '<';
        }
        break;
      case '\\':
        if (i + 1 < m.size()) c = m[++i];
        [[fallthrough]];
      default:
        if (std::strchr(qtSpecial, c)) qt += '\\';
        qt += c;
    }
  }
  // Example: "!99/99/00;1;_" gives "00/00/99;_", since '!' is dropped, each 9 becomes 0, each 0
  // becomes 9 and '/' passes through.
  return qt + ';' + parts.Blank;
}

std::vector<TEditMaskPlace> EditMaskPlaces(const std::string& editMask) {
  const std::string mask = SplitEditMask(editMask).Mask;
  std::vector<TEditMaskPlace> places;
  for (size_t i = 0; i < mask.size(); ++i) {
    char c = mask[i];
    if (c == '!' || c == '>' || c == '<') continue;
    if (c == '\\' && i + 1 < mask.size()) {
      places.push_back({true, mask[++i]});
    } else if (c == '_') {
      places.push_back({true, ' '});
    } else {
      // Any character outside the typed kinds becomes a literal place.
      places.push_back({std::strchr("LlAaCc09#", c) == nullptr, c});
    }
  }
  return places;
}

bool EditMaskPlaceAccepts(char kind, char32_t character) {
  bool digit = character >= '0' && character <= '9';
  bool letter = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
  switch (kind) {
    case 'L':
    case 'l': return letter;
    case 'A':
    case 'a': return letter || digit;
    case '0':
    case '9': return digit;
    case '#': return digit || character == '+' || character == '-';
    // Any other kind, which includes C and c, takes every character from space upwards.
    default: return character >= ' ';
  }
}
