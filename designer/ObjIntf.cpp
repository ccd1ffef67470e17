/*
 * Supplies the neutral TObjEditor designer, the abstract TObjInspector base and the unit's shared
 * globals. A bare TObjEditor answers every designer query with an empty, null or false result, and
 * it keeps only a modified flag and a list of registered forms, which it frees when destroyed.
 * Modified is its one active path: it sets the flag, asks the attached inspector to refresh and
 * fires OnDesignModified. Every TObjInspector operation except SetSelections throws
 * EAbstractError, and SetSelections only passes the list on to OnSelectionChanged.
 */
#include "designer/ObjIntf.h"

#include <algorithm>

#include "platform/core/SysUtils.h"

TClass DesignerClass = nullptr;
TObjEditor** ActiveDesignerRef = nullptr;
TSelectionChangedEvent OnSelectionChanged;
TDesignModifiedEvent OnDesignModified;

void InitializeObjIntf() {}

// ActiveDesignerRef is left as it is here; only the class and the two event handlers are cleared.
void FinalizeObjIntf() {
  DesignerClass = nullptr;
  OnSelectionChanged.Clear();
  OnDesignModified.Clear();
}

// ---- TObjEditor: neutral answers -------------------------------------------

TObjEditor::TObjEditor() = default;

// The forms are freed while this object is still a whole TObjEditor, so a form that calls back
// into it during destruction reaches live members.
TObjEditor::~TObjEditor() { FreeForms(); }

bool TObjEditor::IsDesignMsg(TControl*, TMessage&) { return false; }

// The flag is set before the refresh and the event, so an inspector or a handler that reads
// IsModified during either one already sees true.
void TObjEditor::Modified() {
  IsModified = true;
  if (Inspector) Inspector->RefreshValues();
  if (OnDesignModified) OnDesignModified();
}

void TObjEditor::Notification(TPersistent*, TOperation) {}
void TObjEditor::BeginAction(const std::string&, THistoryScope, const void*, bool) {}
void TObjEditor::EndAction() {}
void TObjEditor::PaintGrid() {}
void TObjEditor::ValidateRename(TComponent*, const std::string&, const std::string&) {}
TMethod TObjEditor::CreateMethod(const std::string&, PTypeData) { return TMethod{}; }
// The answer is a fixed, non-empty text rather than an empty name.
std::string TObjEditor::GetMethodName(const TMethod&) { return "Notimplemented"; }
void TObjEditor::GetMethods(PTypeData, const TGetStrProc&) {}

// The directory part of the running executable's path, taken from Application when one exists.
std::string TObjEditor::GetPrivateDirectory() {
  return ExtractFilePath(Application ? Application->ExeName() : std::string());
}

void TObjEditor::GetSelections(TComponentList*) {}
bool TObjEditor::MethodExists(const std::string&) { return false; }
void TObjEditor::RenameMethod(const std::string&, const std::string&) {}
void TObjEditor::SelectComponent(TPersistent*) {}
void TObjEditor::SetSelections(TComponentList*) {}
void TObjEditor::ShowMethod(const std::string&) {}
std::string TObjEditor::UniqueName(const std::string&) { return {}; }
void TObjEditor::GetComponentNames(PTypeData, const TGetStrProc&) {}
TComponent* TObjEditor::GetComponent(const std::string&) { return nullptr; }
std::string TObjEditor::GetComponentName(TComponent*) { return {}; }
TPersistent* TObjEditor::GetObject(const std::string&) { return nullptr; }

// Only components carry a name, so any other persistent, and a null Instance, gives an empty
// string.
std::string TObjEditor::GetObjectName(TPersistent* Instance) {
  auto* component = dynamic_cast<TComponent*>(Instance);
  return component ? component->Name() : std::string();
}

void TObjEditor::GetObjectNames(PTypeData, const TGetStrProc&) {}
bool TObjEditor::MethodFromAncestor(const TMethod&) { return false; }

TComponent* TObjEditor::CreateComponent(TComponentClass, TComponent*, int32_t, int32_t, int32_t,
                                        int32_t) {
  return nullptr;
}

bool TObjEditor::IsComponentLinkable(TComponent*) { return false; }
void TObjEditor::MakeComponentLinkable(TComponent*) {}
TComponent* TObjEditor::GetRoot() { return nullptr; }
void TObjEditor::Revert(TPersistent*, PPropInfo) {}
bool TObjEditor::GetIsDormant() { return false; }
bool TObjEditor::HasInterface() { return false; }
bool TObjEditor::HasInterfaceMember(const std::string&) { return false; }
void TObjEditor::AddInterfaceMember(const std::string&) {}

void TObjEditor::AddForm(TCustomForm* AForm) {
  Forms.push_back(AForm);
  AForm->SetDesigner(this);
}

// The Designer is cleared before the lookup, so a form that was never added still loses its
// designer; only the first matching entry is erased.
void TObjEditor::RemoveForm(TCustomForm* AForm) {
  AForm->SetDesigner(nullptr);
  auto it = std::find(Forms.begin(), Forms.end(), AForm);
  if (it != Forms.end()) Forms.erase(it);
}

void TObjEditor::FreeForms() {
  // A form's destruction may reach back into this designer; take each one
  // out of the list before freeing it.
  while (!Forms.empty()) {
    TCustomForm* form = Forms.back();
    Forms.pop_back();
    form->Free();
  }
}

// ---- TObjInspector: the abstract operations ----------------------------------

namespace {
// Marked noreturn so the abstract bodies that return a value compile without a return statement.
[[noreturn]] void AbstractCall() { throw EAbstractError("Abstract Error"); }
}  // namespace

TComponent* TObjInspector::GetRoot() { AbstractCall(); }
void TObjInspector::SetRoot(TComponent*) { AbstractCall(); }
TComponentList* TObjInspector::GetSelection() { AbstractCall(); }
TObjEditor* TObjInspector::GetEditor() { AbstractCall(); }
void TObjInspector::SetEditor(TObjEditor*) { AbstractCall(); }
void TObjInspector::RefreshValues() { AbstractCall(); }
void TObjInspector::InspectObject(TPersistent*) { AbstractCall(); }

// The handler receives the same pointer that was passed in; nothing is copied here.
void TObjInspector::SetSelections(TComponentList* List) {
  if (OnSelectionChanged) OnSelectionChanged(List);
}

void TObjInspector::ClearSelection() { AbstractCall(); }
void TObjInspector::BeginUpdate() { AbstractCall(); }
void TObjInspector::EndUpdate() { AbstractCall(); }
void TObjInspector::GetSelections(TComponentList*) { AbstractCall(); }
void TObjInspector::ComponentRenamed(TComponent*, const std::string&, const std::string&) {
  AbstractCall();
}
