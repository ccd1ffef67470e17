#pragma once
// The fixture of the library's tests: every test starts with an empty
// registry whose handlers receive the platform's registrations, and ends
// with the registry's and the start-up unit's shut-down, as a program ends.
// The Qt application, the platform and the designer come from the
// designer's test support.

#include <gtest/gtest.h>

#include <string>

#include "DesignerTestSupport.h"
#include "library/ObjPkg.h"
#include "library/ObjStart.h"

class LibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitializeObjPkg();
    InitializeObjStart();
  }
  void TearDown() override {
    FinalizeObjStart();
    FinalizeObjPkg();
  }

  // "Page: TClassA TClassB | Page2: ..." of the whole registry, in order.
  static std::string Palette() {
    std::string text;
    for (int32_t i = 0; i < ComponentPages->Count(); ++i) {
      TComponentPage* page = ComponentPages->Pages(i);
      text += (i ? " | " : "") + page->Name() + ":";
      for (int32_t j = 0; j < page->Count(); ++j) text += " " + page->Strings(j);
    }
    return text;
  }
};
