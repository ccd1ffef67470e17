#pragma once
// The form files opened or saved last, newest first, kept in the registry
// store so that File > Reopen lists them after a restart.

#include <string>
#include <vector>

// At most this many are kept.
inline constexpr size_t RecentFileLimit = 8;
// The registry key holding them, as values File1 (newest) to File8.
inline constexpr const char* RecentFilesKey = "Software\\Morvane\\MorvaneEditor\\Reopen";

std::vector<std::string> ReadRecentFiles();
// Puts FileName first; an older entry of the same name goes, and so does
// the oldest beyond the limit.
void AddRecentFile(const std::string& FileName);
void RemoveRecentFile(const std::string& FileName);
