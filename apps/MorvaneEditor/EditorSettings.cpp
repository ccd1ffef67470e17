/*
 * Gives the settings file's name, either the one set by a test or the program file's name with the
 * extension .INI, and reads the value names of the known-packages registry key of the current
 * user.
 */
#include "apps/MorvaneEditor/EditorSettings.h"

#include "platform/classes/Strings.h"
#include "platform/config/Registry.h"
#include "platform/controls/Application.h"
#include "platform/core/SysUtils.h"

const char* const KnownPackagesKey = "\\Software\\Halvard\\Studio\\3.0\\Known Packages";

namespace {
std::string ChosenSettingsFile;
}  // namespace

std::string SettingsFileName() {
  if (!ChosenSettingsFile.empty()) return ChosenSettingsFile;
  return ChangeFileExt(Application->ExeName(), ".INI");
}

void SetSettingsFileName(std::string fileName) { ChosenSettingsFile = std::move(fileName); }

void ReadKnownPackages(TStrings* packages) {
  packages->Clear();
  TRegistry registry;
  registry.SetRootKey(HKEY_CURRENT_USER);
  // A key that cannot be opened leaves the list empty, because Clear ran first.
  if (registry.OpenKeyReadOnly(KnownPackagesKey)) registry.GetValueNames(packages);
}
