#include "platform/classes/StreamRecord.h"

#include <algorithm>

#include "platform/classes/Persistent.h"
#include "platform/core/SysUtils.h"

std::string StreamedClassName(const TPersistent& object) {
  const TStreamRecord* record = object.StreamRecord();
  return record && !record->ClassName().empty() ? record->ClassName() : object.ClassName();
}

void TStreamRecord::Keep(const std::string& path, std::string value) {
  for (TKeptProperty& kept : FKept)
    if (SameText(kept.Path, path)) {
      kept.Value = std::move(value);
      return;
    }
  FKept.push_back({path, std::move(value)});
}

const TKeptProperty* TStreamRecord::FindKept(const std::string& path) const {
  for (const TKeptProperty& kept : FKept)
    if (SameText(kept.Path, path)) return &kept;
  return nullptr;
}

void TStreamRecord::NoteStated(const std::string& path, std::string value) {
  auto [entry, added] = FStatedIndex.emplace(UpperCase(path), FStated.size());
  if (added)
    FStated.push_back({path, std::move(value)});
  else
    FStated[entry->second].Value = std::move(value);
}

const TKeptProperty* TStreamRecord::FindStated(const std::string& path) const {
  auto entry = FStatedIndex.find(UpperCase(path));
  return entry == FStatedIndex.end() ? nullptr : &FStated[entry->second];
}

void TStreamRecord::SetBaseline(const std::vector<TKeptProperty>& values) {
  FBaseline.clear();
  for (const TKeptProperty& value : values) FBaseline[UpperCase(value.Path)] = value.Value;
  FHasBaseline = true;
}

const std::string* TStreamRecord::BaselineValue(const std::string& path) const {
  auto entry = FBaseline.find(UpperCase(path));
  return entry == FBaseline.end() ? nullptr : &entry->second;
}
