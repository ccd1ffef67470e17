#pragma once
// The standard package loaded as a designer loads it, its units'
// registrations run into a recording palette; the component editors it
// registers go to the platform's table, where the tests find them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SysUtils.h"
#include "platform/design/ComponentRegistration.h"
#include "platform/design/Packages.h"
#include "platform/windows/Modules.h"

struct TPageRegistration {
  std::string Page;
  TComponentClasses Classes;
  bool operator==(const TPageRegistration&) const = default;
};
using TPageRegistrations = std::vector<TPageRegistration>;

// The package file name as settings write it: upper case, in its folder.
inline std::string UpperCasePackageName() {
  return ExtractFilePath(MORVANE_PKGSTD30) + "PKGSTD30.DPL";
}

// Loads the package and runs its units' registrations into a recording
// registry, as the designer does after loading.
class StandardPackage : public ::testing::Test {
 protected:
  void SetUp() override {
    Module = LoadPackage(UpperCasePackageName());
    RegisterComponentsProc = [this](const std::string& page, const TComponentClasses& classes) {
      Palette.push_back({page, classes});
    };
    RegisterNoIconProc = [this](const TComponentClasses& classes) {
      NoIcon.insert(NoIcon.end(), classes.begin(), classes.end());
    };
    TPackageInfo info;
    ASSERT_TRUE(GetPackageInfo(Module, info));
    for (const TPackageUnit& unit : info.Contains)
      if (void* proc = GetProcAddress(Module, UnitRegisterExportName(unit.Name).c_str()))
        reinterpret_cast<void (*)()>(proc)();
  }
  void TearDown() override {
    RegisterComponentsProc = nullptr;
    RegisterNoIconProc = nullptr;
    if (Module) UnloadPackage(Module);
  }

  HMODULE Module = nullptr;
  TPageRegistrations Palette;
  TComponentClasses NoIcon;
};
