/*
 * Implements TObjIDE, the environment object that packages query. Its show, hide, refresh, message
 * and status calls do nothing, and its counts, flags and windows come back as zero, false or null.
 * Three answers carry data: the application handle and executable name come from the global
 * Application, the environment name comes from a string resource, and GetToolServices returns the
 * ToolServices pointer.
 */
#include "designer/ObjConst.h"
#include "library/DCLIntf.h"
#include "platform/controls/Application.h"
#include "platform/windows/Modules.h"

// The environment's main window as packages see it: the program's
// application window, its file name and name; nothing else is shown.

void TObjIDE::ShowInspector() {}
void TObjIDE::HideInspector() {}
void TObjIDE::ShowPalette() {}
void TObjIDE::HidePalette() {}
// Both Application reads check for a null Application, so before it exists a caller gets a null
// handle or an empty name.
HWND TObjIDE::GetApplicationHandle() { return Application ? Application->Handle() : nullptr; }
std::string TObjIDE::GetExeName() { return Application ? Application->ExeName() : std::string(); }
std::string TObjIDE::GetIDEName() { return LoadStr(sEnvironmentName); }
// Null even when GetApplicationHandle is not, so a caller looking for a parent window must use the
// application handle.
HWND TObjIDE::GetMainWindow() { return nullptr; }
bool TObjIDE::IsRunning() { return false; }
int32_t TObjIDE::GetEditorCount() { return 0; }
bool TObjIDE::IsInspectorVisible() { return false; }
void TObjIDE::BringToFront() {}
// A fixed 300 by 200 rectangle at the origin, not an empty one, so anything sized from it gets a
// nonzero area.
TRect TObjIDE::GetMainWindowBounds() { return Rect(0, 0, 300, 200); }
TFormDesigner* TObjIDE::GetActiveDesigner() { return nullptr; }
void TObjIDE::SetStatusText(const std::string&) {}
void TObjIDE::ClearStatusText() {}
void TObjIDE::BeginWait() {}
void TObjIDE::EndWait() {}
void TObjIDE::RefreshInspector() {}
void TObjIDE::RefreshPalette() {}
void TObjIDE::ShowMessageView() {}
void TObjIDE::HideMessageView() {}
void TObjIDE::AddMessage(const std::string&) {}
void TObjIDE::ClearMessages() {}
// Returns whatever ToolServices holds, which may be null; nothing here creates it.
TIToolServices* TObjIDE::GetToolServices() { return ToolServices; }
void TObjIDE::ProcessMessages() {}
int32_t TObjIDE::GetMessageCount() { return 0; }
std::string TObjIDE::GetMessage(int32_t) { return {}; }
bool TObjIDE::IsDebugging() { return false; }
int32_t TObjIDE::GetVersionNumber() { return 0; }
