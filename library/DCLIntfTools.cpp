/*
 * Implements TObjToolServices, the tool services object that packages use for projects, files,
 * modules and packages. Every open, save, close, reload, create and install request answers false
 * or null, every count is zero and every name is empty. AddNotifier and RemoveNotifier report
 * success without storing anything, while AddNotifierEx reports failure. The only real data is the
 * environment name, loaded from the same string resource that TObjIDE::GetIDEName uses.
 */
#include "designer/ObjConst.h"
#include "library/DCLIntf.h"
#include "platform/windows/Modules.h"

// There are no projects, files or modules in a running program: every such
// request gets a neutral answer. Notifiers are accepted so that a package
// goes on as it would inside the development environment.

bool TObjToolServices::CloseProject() { return false; }
bool TObjToolServices::OpenProject(const std::string&) { return false; }
bool TObjToolServices::OpenProjectInfo(const std::string&) { return false; }
bool TObjToolServices::SaveProject() { return false; }
bool TObjToolServices::CloseFile(const std::string&) { return false; }
bool TObjToolServices::SaveFile(const std::string&) { return false; }
bool TObjToolServices::OpenFile(const std::string&) { return false; }
bool TObjToolServices::ReloadFile(const std::string&) { return false; }
// Returns 0 for any dialog name and argument; no dialog is shown.
int32_t TObjToolServices::ShowModalDialog(const std::string&, int32_t) { return 0; }
bool TObjToolServices::CreateModule(const std::string&, const std::string&, const std::string&,
                                    int32_t) {
  return false;
}
// Null, so a caller must check it before using a module interface.
TInterface* TObjToolServices::CreateModuleEx(const std::string&, const std::string&,
                                             const std::string&, int32_t) {
  return nullptr;
}
// No parent window: a caller that parents a dialog to this result gets null.
HWND TObjToolServices::GetParentHandle() { return nullptr; }
std::string TObjToolServices::GetProjectName() { return {}; }
int32_t TObjToolServices::GetUnitCount() { return 0; }
std::string TObjToolServices::GetUnitName(int32_t) { return {}; }
bool TObjToolServices::IsProjectOpen() { return false; }
int32_t TObjToolServices::GetFormCount() { return 0; }
std::string TObjToolServices::GetFormName(int32_t) { return {}; }
std::string TObjToolServices::GetCurrentFile() { return {}; }
bool TObjToolServices::IsFileOpen(const std::string&) { return false; }
// Returns false and leaves both output strings as the caller passed them.
bool TObjToolServices::GetNewModuleName(std::string&, std::string&) { return false; }
int32_t TObjToolServices::GetModuleCount() { return 0; }
std::string TObjToolServices::GetModuleName(int32_t) { return {}; }
int32_t TObjToolServices::GetComponentCount(int32_t) { return 0; }
std::string TObjToolServices::GetComponentName(int32_t, int32_t) { return {}; }
// Reports true but does not keep the notifier, so this object never calls it back.
bool TObjToolServices::AddNotifier(TInterface*) { return true; }
bool TObjToolServices::RemoveNotifier(TInterface*) { return true; }
TInterface* TObjToolServices::GetModuleInterface(const std::string&) { return nullptr; }
TInterface* TObjToolServices::GetFormModuleInterface(const std::string&) { return nullptr; }
TInterface* TObjToolServices::GetMainMenu() { return nullptr; }
TInterface* TObjToolServices::GetFileStream(const std::string&) { return nullptr; }
int32_t TObjToolServices::GetPackageCount() { return 0; }
int32_t TObjToolServices::GetPackageComponentCount(int32_t) { return 0; }
bool TObjToolServices::InstallPackage(const std::string&) { return false; }
// The message is discarded and control returns normally; nothing is thrown.
void TObjToolServices::RaiseException(const std::string&) {}
void TObjToolServices::ShowStatusText(const std::string&) {}
void TObjToolServices::BeginProjectUpdate() {}
void TObjToolServices::EndProjectUpdate() {}
std::string TObjToolServices::GetEnvironmentName() { return LoadStr(sEnvironmentName); }
// An all-zero rectangle for any form name, unlike the fixed 300 by 200 bounds that TObjIDE reports
// for its main window.
TRect TObjToolServices::GetFormBounds(const std::string&) { return Rect(0, 0, 0, 0); }
// Unlike AddNotifier, the extended form answers false, so a package that checks the result sees
// the registration refused.
bool TObjToolServices::AddNotifierEx(TInterface*) { return false; }
int32_t TObjToolServices::GetProjectGroupCount() { return 0; }
int32_t TObjToolServices::GetActiveModuleIndex() { return 0; }
int32_t TObjToolServices::GetCustomModuleCount() { return 0; }
