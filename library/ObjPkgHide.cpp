#include "library/ObjPkg.h"
#include "platform/core/SysUtils.h"

// Removing whole pages and single classes, as the host's settings ask.

namespace {
// The item of List that starts at Pos, up to the next ";" or the end,
// without surrounding blanks and control characters; Pos moves past the ";".
std::string NextListItem(const std::string& List, size_t& Pos) {
  size_t end = List.find(';', Pos);
  if (end == std::string::npos) end = List.size();
  std::string item = Trim(List.substr(Pos, end - Pos));
  Pos = end + 1;
  return item;
}
}  // namespace

void HideComponentPage(const std::string& PageName) { ComponentPages->DeletePage(PageName, true); }

void HideComponents(const std::string& PageName, const std::string& ClassNames) {
  TComponentPage* page = ComponentPages->FindPage(PageName, false);
  if (!page) return;
  size_t pos = 0;
  while (pos <= ClassNames.size()) {
    const std::string item = NextListItem(ClassNames, pos);
    if (item.empty()) continue;
    // Removing the page's last class takes the page with it; what the list
    // names after that is ignored.
    const bool last = page->Count() == 1 && page->IndexOf(item) == 0;
    page->DeleteComponent(item, true);
    if (last) return;
  }
}
