#pragma once
// A designed form with a folder of its own on disk, for the tests of forms
// opened from a file whose ancestor and frame files lie beside it: form text
// as the binary stream, files written into the folder, the bytes saved.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../clipboard/AttachedDesigner.h"
#include "platform/classes/ObjectText.h"

// The binary form stream of a form's text.
inline std::string ResourceBytes(const std::string& Text) {
  TStringStream Source(Text);
  TMemoryStream Resource;
  ObjectTextToResource(Source, Resource);
  return std::string(static_cast<const char*>(Resource.Memory()), static_cast<size_t>(Resource.Size()));
}

// The text of a binary form stream.
inline std::string TextOfResource(const std::string& Bytes) {
  TStringStream Source(Bytes);
  TStringStream Text;
  ObjectResourceToText(Source, Text);
  return Text.DataString();
}

class FormFolderDesigner : public AttachedDesigner {
 protected:
  void SetUp() override {
    AttachedDesigner::SetUp();
    Folder = std::filesystem::temp_directory_path() /
             ("morvane-form-folder-" + std::to_string(::getpid()) + "-" +
              testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(Folder);
    std::filesystem::create_directories(Folder);
  }
  void TearDown() override {
    AttachedDesigner::TearDown();
    std::filesystem::remove_all(Folder);
  }

  std::filesystem::path Write(const std::string& Name, const std::string& Bytes) {
    std::ofstream(Folder / Name, std::ios::binary) << Bytes;
    return Folder / Name;
  }
  std::string SavedBytes() {
    TMemoryStream Saved;
    Designer->SaveToStream(&Saved);
    return std::string(static_cast<const char*>(Saved.Memory()), static_cast<size_t>(Saved.Size()));
  }

  std::filesystem::path Folder;
};
