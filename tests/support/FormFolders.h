#pragma once
// Where tests find form files. The project's own test forms (tests/data/forms)
// are always there. The real-world corpus sits beside a checkout only on the
// project's own machines (../shared/corpus/dfm); tests over it are an extra
// that skips, saying why, wherever it is absent.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// The .dfm and .lfm files of a folder, sorted by name; none when the folder
// is absent.
inline std::vector<std::filesystem::path> FormFilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string ext = entry.path().extension().string();
    if (ext == ".dfm" || ext == ".lfm") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

inline std::string NoCorpusMessage(const std::filesystem::path& corpus) {
  return "the form corpus is not beside this checkout (" + corpus.lexically_normal().string() +
         "); the project's own forms in tests/data/forms are tested instead";
}

// Skips the running test when the corpus folder is absent.
#define SKIP_WITHOUT_CORPUS(corpus)                                        \
  do {                                                                     \
    std::error_code skipError;                                             \
    if (!std::filesystem::is_directory((corpus), skipError))               \
      GTEST_SKIP() << NoCorpusMessage(corpus);                             \
  } while (false)
