#include <cstring>

#include "library/ObjPkg.h"
#include "platform/controls/MessageDialogs.h"
#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/design/PackageInfo.h"
#include "platform/design/Packages.h"
#include "platform/windows/Modules.h"

// Loading design packages: the module, its PACKAGEINFO and the registration
// procedure of each of its units.

namespace {

const char* const RegisterSuffix = ".Register@51F89FF7";
// The export name is built in a buffer of 256 characters with its NUL.
constexpr size_t ExportNameMax = 255;

// Gives CurrentModule back however the registrations end.
class TCurrentModuleScope {
 public:
  explicit TCurrentModuleScope(HMODULE Module) : FSaved(CurrentModule) { CurrentModule = Module; }
  ~TCurrentModuleScope() { CurrentModule = FSaved; }
  TCurrentModuleScope(const TCurrentModuleScope&) = delete;
  TCurrentModuleScope& operator=(const TCurrentModuleScope&) = delete;

 private:
  HMODULE FSaved;
};

// The units whose registrations the module offers; none when the module has
// no PACKAGEINFO or is not a package. The data is read within its size, so
// damaged data is refused instead of read past its end.
std::vector<TPackageUnit> UnitsToRegister(HMODULE Module, const std::string& FileName) {
  uint32_t size = 0;
  const uint8_t* data = FindPackageInfo(Module, &size);
  if (!data || size < 4) return {};
  int32_t flags = 0;
  std::memcpy(&flags, data, 4);
  if (flags <= 0x3FFFFFFF) return {};
  try {
    return ReadPackageInfo(data, size).Contains;
  } catch (const EPackageError& e) {
    throw EPackageError(Format("Cannot register package '%s': %s", {FileName, e.Message()}));
  }
}

}  // namespace

HMODULE LoadDesignPackage(const std::string& FileName) {
  const std::string bareName = ExtractFileName(FileName);
  if (LoadedPackages->IndexOf(bareName) >= 0) return nullptr;
  HMODULE module = LoadPackage(FileName);
  std::vector<TPackageUnit> units;
  try {
    units = UnitsToRegister(module, FileName);
  } catch (...) {
    // Nothing of a package whose unit list cannot be read is kept.
    UnloadPackage(module);
    throw;
  }
  LoadedPackages->AddObject(bareName, reinterpret_cast<TObject*>(module));
  TCurrentModuleScope scope(module);
  for (const TPackageUnit& unit : units) {
    // A failing unit is reported and the next one registers; what it
    // registered before it failed stays.
    try {
      CallUnitRegister(module, unit.Name);
    } catch (const Exception& e) {
      MessageDlg(e.Message(), mtError, TMsgDlgButtons{mbOK}, 0);
    }
  }
  return module;
}

const uint8_t* FindPackageInfo(HMODULE Module, uint32_t* Size) {
  HRSRC resource = FindResource(Module, "PACKAGEINFO", RT_RCDATA);
  if (!resource) return nullptr;
  HGLOBAL handle = LoadResource(Module, resource);
  const void* data = LockResource(handle);
  if (Size) *Size = data ? SizeofResource(Module, resource) : 0;
  FreeResource(handle);
  return static_cast<const uint8_t*>(data);
}

void CallUnitRegister(HMODULE Module, const std::string& UnitName) {
  // A cut name could find another unit's procedure; such a unit is refused.
  if (UnitName.size() + std::strlen(RegisterSuffix) > ExportNameMax)
    throw EPackageError(Format("The unit name '%s' is too long: a registration export name has at most %d characters",
                               {UnitName, static_cast<int32_t>(ExportNameMax)}));
  using TRegisterProc = void (*)();
  if (void* proc = GetProcAddress(Module, (UnitName + RegisterSuffix).c_str()))
    reinterpret_cast<TRegisterProc>(proc)();
}
