/*
 * Keeps the recent form files in the registry as values File1, File2 and so on under one key,
 * newest first. AddRecentFile and RemoveRecentFile each read the whole list, change it in memory
 * and write every slot back.
 */
#include "apps/MorvaneEditor/RecentFiles.h"

#include <algorithm>

#include "platform/config/Registry.h"

namespace {

// Index 0 maps to File1, so File1 always holds the newest entry.
std::string ValueName(size_t Index) { return "File" + std::to_string(Index + 1); }

void WriteRecentFiles(const std::vector<std::string>& Files) {
  TRegistry registry;
  registry.OpenKey(RecentFilesKey, true);
  // Every slot up to the limit is either written or deleted, so a list that shrinks from 5 entries
  // to 3 clears File4 and File5 rather than leaving them stale.
  for (size_t i = 0; i < RecentFileLimit; ++i) {
    if (i < Files.size())
      registry.WriteString(ValueName(i), Files[i]);
    else
      registry.DeleteValue(ValueName(i));
  }
}

}  // namespace

std::vector<std::string> ReadRecentFiles() {
  TRegistry registry;
  std::vector<std::string> files;
  if (!registry.OpenKeyReadOnly(RecentFilesKey)) return files;
  for (size_t i = 0; i < RecentFileLimit; ++i) {
    if (!registry.ValueExists(ValueName(i))) continue;
    // A value of the wrong type is skipped, not fatal to the editor's start.
    if (registry.GetDataType(ValueName(i)) != rdString) continue;
    std::string name = registry.ReadString(ValueName(i));
    // Empty names and repeats are dropped, so a key whose File2 equals File1 reads as one entry.
    if (!name.empty() && std::find(files.begin(), files.end(), name) == files.end())
      files.push_back(std::move(name));
  }
  return files;
}

void AddRecentFile(const std::string& FileName) {
  if (FileName.empty()) return;
  std::vector<std::string> files = ReadRecentFiles();
  files.erase(std::remove(files.begin(), files.end(), FileName), files.end());
  files.insert(files.begin(), FileName);
  // With 8 entries plus a new name the list holds 9, and the oldest is cut.
  if (files.size() > RecentFileLimit) files.resize(RecentFileLimit);
  WriteRecentFiles(files);
}

void RemoveRecentFile(const std::string& FileName) {
  std::vector<std::string> files = ReadRecentFiles();
  files.erase(std::remove(files.begin(), files.end(), FileName), files.end());
  WriteRecentFiles(files);
}
