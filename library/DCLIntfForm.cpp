/*
 * Implements TObjForm, the form object that TObjLibrary::CreateFormInterface hands to packages.
 * Its queries return empty strings, zero, null or false, and its commands do nothing, so a package
 * sees an empty form. GetFormDesigner is the only live link: it reads GlobalInspector, which
 * DCLIntfLibrary.cpp defines and starts as null, and returns that inspector's editor. IsActive
 * answers true.
 */
#include "library/DCLIntf.h"

// A form as packages see it: only its designer is served, the one the
// shared inspector works with.

HWND TObjForm::GetFormWindow() { return nullptr; }
std::string TObjForm::GetFileName() { return {}; }
bool TObjForm::IsModified() { return false; }
// Reports no components, which matches GetComponentAt and GetComponentNameAt returning null or
// empty for any index.
int32_t TObjForm::GetComponentCount() { return 0; }
TComponent* TObjForm::GetComponentAt(int32_t) { return nullptr; }
void TObjForm::Show() {}
void TObjForm::Hide() {}
// Returns null until GlobalInspector is set, so every caller must check the result before using
// it.
TFormDesigner* TObjForm::GetFormDesigner() {
  return GlobalInspector ? GlobalInspector->GetEditor() : nullptr;
}
void TObjForm::Focus() {}
void TObjForm::ClearSelection() {}
std::string TObjForm::GetFormName() { return {}; }
std::string TObjForm::GetFormClassName() { return {}; }
TComponent* TObjForm::FindComponent(const std::string&) { return nullptr; }
void TObjForm::DeleteComponent(const std::string&) {}
std::string TObjForm::GetAncestorName() { return {}; }
void TObjForm::Save() {}
int32_t TObjForm::GetSelectedCount() { return 0; }
TComponent* TObjForm::GetSelectedComponent(int32_t) { return nullptr; }
// Nothing is created or placed, whatever the class, parent and bounds; the caller always gets null
// back.
TComponent* TObjForm::CreateComponent(TComponentClass, TComponent*, int32_t, int32_t, int32_t,
                                      int32_t) {
  return nullptr;
}
std::string TObjForm::GetUnitName() { return {}; }
std::string TObjForm::GetComponentNameAt(int32_t) { return {}; }
int32_t TObjForm::GetPixelsPerInch() { return 0; }
std::string TObjForm::GetCaption() { return {}; }
bool TObjForm::IsInherited() { return false; }
void TObjForm::BeginUpdate() {}
uint8_t TObjForm::GetBorderStyle() { return 0; }
int32_t TObjForm::GetClientWidth() { return 0; }
// Unlike the other flags here, this one answers true, so a package that checks whether the form is
// active goes on as if it were.
bool TObjForm::IsActive() { return true; }
int32_t TObjForm::GetClientHeight() { return 0; }
std::string TObjForm::GetComponentClassName(int32_t) { return {}; }
void TObjForm::EndUpdate() {}
void TObjForm::SetCaption(const std::string&) {}
void TObjForm::SetBounds(int32_t, int32_t, int32_t, int32_t) {}
void TObjForm::SelectComponent(TComponent*) {}
void TObjForm::AddToSelection(TComponent*) {}
void TObjForm::DeselectComponent(TComponent*) {}
void TObjForm::SelectAll() {}
void TObjForm::AlignToGrid() {}
void TObjForm::BringToFront() {}
void TObjForm::SendToBack() {}
void TObjForm::Close() {}
void TObjForm::Revert() {}
void TObjForm::Refresh() {}
void TObjForm::Notify(TComponent*, TOperation) {}
