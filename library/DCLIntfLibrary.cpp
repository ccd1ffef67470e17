/*
 * Implements TObjLibrary, the component library service, and defines GlobalInspector, the shared
 * inspector pointer that TObjForm also reads. RegisterWindow adds a form to the designer that
 * ActiveDesignerRef points to. UnregisterWindow removes it through the form's own designer.
 * Reading the selection goes through GlobalInspector, while setting it goes straight to the
 * designer passed in. Every call to CreateFormInterface allocates a new TObjForm.
 */
#include "library/DCLIntf.h"
#include "platform/design/ComponentList.h"

// The component library service: the palette's data is not offered to
// packages (neutral answers); windows, the selection and form objects are
// served by the active designer and the shared inspector.

TObjInspector* GlobalInspector = nullptr;

void TObjLibrary::BeginUpdate() {}
int32_t TObjLibrary::GetComponentCount() { return 0; }
TComponentClass TObjLibrary::GetComponentClass(int32_t) { return nullptr; }
void TObjLibrary::EndUpdate() {}
// Answers true, so packages act as they would at design time.
bool TObjLibrary::IsDesigning() { return true; }
int32_t TObjLibrary::GetPageCount() { return 0; }
int32_t TObjLibrary::FindPage(const std::string&) { return 0; }
// Allocates a new TObjForm on each call; nothing here keeps or frees it.
TIForm* TObjLibrary::CreateFormInterface() { return new TObjForm; }
void TObjLibrary::SelectPage(int32_t) {}
int32_t TObjLibrary::GetActivePage() { return 0; }
TComponentClass TObjLibrary::FindComponentClass(const std::string&) { return nullptr; }
void TObjLibrary::RefreshPalette() {}
void* TObjLibrary::GetComponentModule(const std::string&) { return nullptr; }
uint16_t TObjLibrary::GetPaletteVersion() { return 0; }
std::string TObjLibrary::GetPageName(int32_t) { return {}; }
void TObjLibrary::SetPageName(int32_t, const std::string&) {}
int32_t TObjLibrary::GetComponentIndex(const std::string&) { return 0; }
std::string TObjLibrary::GetComponentPage(const std::string&) { return {}; }
bool TObjLibrary::IsClassRegistered(const std::string&) { return false; }
void TObjLibrary::HideComponent(const std::string&) {}
std::string TObjLibrary::GetLibraryName() { return {}; }
std::string TObjLibrary::GetLibraryPath() { return {}; }
void TObjLibrary::AddPage(const std::string&) {}
void TObjLibrary::DeletePage(const std::string&) {}
void* TObjLibrary::GetGlyph(const std::string&) { return nullptr; }
int32_t TObjLibrary::GetDesignerCount() { return 0; }
void TObjLibrary::NotifyComponentChange(TComponent*) {}
void TObjLibrary::BeginDesign() {}
void TObjLibrary::EndDesign() {}

void TObjLibrary::RegisterWindow(TForm* Window) {
  // ActiveDesignerRef points to the active designer's pointer, so either level may be null. With
  // no active designer, or a null window, the form is not added.
  TObjEditor* designer = ActiveDesignerRef ? *ActiveDesignerRef : nullptr;
  if (designer && Window) designer->AddForm(Window);
}

void TObjLibrary::AddModuleNotifier(TInterface*) {}
void TObjLibrary::RemoveModuleNotifier(TInterface*) {}
void TObjLibrary::ShowHelp(const std::string&) {}
void TObjLibrary::ShowComponentPalette(bool) {}

void TObjLibrary::GetSelections(TComponentList* List) {
  // Fills List only when both the inspector and the list exist; otherwise List is left unchanged.
  if (GlobalInspector && List) GlobalInspector->GetSelections(List);
}

// The component argument is ignored. The list goes to the designer passed in, not to the inspector
// that GetSelections reads.
void TObjLibrary::SetSelections(TFormDesigner* Designer, TComponent*, TComponentList* List) {
  if (!Designer) return;
  // A form on its way out has nothing left to select.
  if (Designer->Form && Designer->Form->ComponentState().Contains(csDestroying)) return;
  Designer->SetSelections(List);
}

void TObjLibrary::UnregisterWindow(TForm* Window) {
  if (!Window) return;
  // Uses the window's own Designer() rather than ActiveDesignerRef, so removal does not depend on
  // which designer is active. If the designer is not a TObjEditor, dynamic_cast gives null and
  // nothing is removed.
  if (auto* designer = dynamic_cast<TObjEditor*>(Window->Designer())) designer->RemoveForm(Window);
}

void TObjLibrary::CancelModes() {}

void TObjLibrary::NotifySelectionChanged(TComponentList*) {}
void TObjLibrary::NotifyModified() {}
