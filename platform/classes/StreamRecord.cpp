/*
 * Keeps, for each object, what a lossless read saw: property values kept unapplied, values the
 * stream stated, a baseline of what the object wrote once reading was done, and handler names an
 * ancestor gave its events. Keep and NoteStated each append a path to the shared order only when
 * the other list does not hold it yet, so a path stated and kept is listed once. Stated and
 * baseline lookups go through upper-cased keys; kept entries and inherited handlers are scanned
 * with SameText. The two free handler functions store a handler as the stream's identifier or nil
 * bytes and read it back, falling back to the ancestor's name.
 */
#include "platform/classes/StreamRecord.h"

#include <algorithm>

#include "platform/classes/Persistent.h"
#include "platform/core/SysUtils.h"

std::string StreamedClassName(const TPersistent& object) {
  const TStreamRecord* record = object.StreamRecord();
  // An empty class name in the record counts as none, so the object's own class name is used.
  return record && !record->ClassName().empty() ? record->ClassName() : object.ClassName();
}

void TStreamRecord::Keep(const std::string& path, std::string value) {
  for (TKeptProperty& kept : FKept)
    if (SameText(kept.Path, path)) {
      kept.Value = std::move(value);
      return;
    }
  // A kept path already stated keeps its place in the order rather than being listed twice.
  if (!FindStated(path)) FOrder.push_back(path);
  FKept.push_back({path, std::move(value)});
}

const TKeptProperty* TStreamRecord::FindKept(const std::string& path) const {
  for (const TKeptProperty& kept : FKept)
    if (SameText(kept.Path, path)) return &kept;
  return nullptr;
}

void TStreamRecord::RemoveKept(const std::string& path) {
  std::erase_if(FKept, [&](const TKeptProperty& kept) { return SameText(kept.Path, path); });
}

void TStreamRecord::NoteStated(const std::string& path, std::string value) {
  // A path already present, in any letter case, leaves the map as it is and returns its existing
  // index; otherwise the new entry takes FStated.size(), the slot the push below fills.
  auto [entry, added] = FStatedIndex.emplace(UpperCase(path), FStated.size());
  if (added && !FindKept(path)) FOrder.push_back(path);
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

bool TStreamRecord::MatchesBaseline(const std::vector<TKeptProperty>& values) const {
  // Unequal sizes fail at once; otherwise every value must have a baseline entry with the same
  // bytes.
  if (!FHasBaseline || values.size() != FBaseline.size()) return false;
  return std::all_of(values.begin(), values.end(), [this](const TKeptProperty& value) {
    const std::string* baseline = BaselineValue(value.Path);
    return baseline && *baseline == value.Value;
  });
}

void TStreamRecord::SetInheritedHandler(const std::string& event, const std::string& name) {
  // Dropping any earlier entry first keeps one name per event; an empty name only clears it.
  std::erase_if(FInheritedHandlers, [&](const auto& handler) { return SameText(handler.first, event); });
  if (!name.empty()) FInheritedHandlers.emplace_back(event, name);
}

std::string TStreamRecord::InheritedHandler(const std::string& event) const {
  for (const auto& [path, name] : FInheritedHandlers)
    if (SameText(path, event)) return name;
  return {};
}

namespace {
const std::string NilValue(1, static_cast<char>(vaNil));

bool IsNil(const TKeptProperty* value) { return value && value->Value == NilValue; }
}  // namespace

std::string KeptHandlerName(const TPersistent& object, const std::string& event) {
  const TStreamRecord* record = object.StreamRecord();
  if (!record) return {};
  const TKeptProperty* kept = record->FindKept(event);
  // An identifier: its value type, a length byte and the name.
  if (kept && kept->Value.size() >= 2 && kept->Value[0] == vaIdent)
    return kept->Value.substr(2, static_cast<uint8_t>(kept->Value[1]));
  // A kept value that is not an identifier, or a stated nil, means the object's stream cleared the
  // handler, so the ancestor's name is hidden.
  if (kept || IsNil(record->FindStated(event))) return {};
  return record->InheritedHandler(event);
}

void KeepHandlerName(TPersistent& object, const std::string& event, const std::string& name) {
  const std::string inherited = object.StreamRecord() ? object.StreamRecord()->InheritedHandler(event) : std::string();
  if (name.empty() && inherited.empty()) {
    if (object.StreamRecord()) object.StreamRecordForWrite().RemoveKept(event);
    return;
  }
  TStreamRecord& record = object.StreamRecordForWrite();
  // Naming the ancestor's handler again is no difference, unless the stream had cleared it with
  // nil.
  if (SameText(name, inherited) && !IsNil(record.FindStated(event))) {
    record.RemoveKept(event);
    return;
  }
  std::string value = NilValue;
  if (!name.empty()) {
    value.assign(1, static_cast<char>(vaIdent));
    // The length byte caps at 255, so a 300-character name is cut to its first 255.
    value += static_cast<char>(std::min<size_t>(name.size(), 255));
    value += name.substr(0, 255);
  }
  record.Keep(event, std::move(value));
}
