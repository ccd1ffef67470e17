/*
 * Keeps a process-wide list of component-editor registrations and, for a component, picks the
 * editor class registered nearest to its class, with TDefaultEditor as the fallback.
 * GetComponentEditor creates the editor from that class reference and fills its private component
 * and designer fields before returning it. The default editor's Edit walks the editors of every
 * property through the property registry and keeps at most one event editor, the best ranked,
 * which it then edits.
 */
#include "platform/design/ComponentEditor.h"

#include <memory>
#include <vector>

#include "platform/core/SysUtils.h"
#include "platform/design/ComponentList.h"
#include "platform/design/PropertyRegistry.h"

namespace {

struct TComponentEditorRegistration {
  TComponentClass ComponentClass;
  TComponentEditorClass EditorClass;
};

// A function-local static is built on first use, so registrations made while other units
// initialize find the list ready.
std::vector<TComponentEditorRegistration>& Registrations() {
  static std::vector<TComponentEditorRegistration> list;
  return list;
}

// The events a double-click prefers, best first.
const char* const PreferredEvents[] = {"OnCreate", "OnChange", "OnClick"};

}  // namespace

void TComponentEditor::Edit() {
  if (GetVerbCount() > 0) ExecuteVerb(0);
}

void TComponentEditor::ExecuteVerb(int32_t) {}

std::string TComponentEditor::GetVerb(int32_t) { return {}; }

int32_t TComponentEditor::GetVerbCount() { return 0; }

void TDefaultEditor::Edit() {
  TComponentList components;
  components.Add(Component());
  bool goOn = true;
  FBest = nullptr;
  // Starts one past the last rank so any listed event qualifies; EditProperty lowers it to the
  // rank it takes, so only a better event can replace the kept one.
  FBestRank = static_cast<int>(std::size(PreferredEvents));
  try {
    GetComponentProperties(&components, tkAny(), Designer(), [&](TPropertyEditor* editor) {
      std::unique_ptr<TPropertyEditor> owned(editor);
      if (!goOn) return;
      bool freeEditor = true;
      EditProperty(editor, goOn, freeEditor);
      // EditProperty kept the editor in FBest, so ownership moves there instead of being freed
      // here.
      if (!freeEditor) (void)owned.release();
    });
  } catch (...) {
    // An exception from the walk frees the kept editor before passing on.
    delete FBest;
    FBest = nullptr;
    throw;
  }
  std::unique_ptr<TPropertyEditor> best(FBest);
  FBest = nullptr;
  if (best) best->Edit();
}

void TDefaultEditor::EditProperty(TPropertyEditor* PropertyEditor, bool& Continue, bool& FreeEditor) {
  (void)Continue;
  if (PropertyEditor->GetPropType()->Kind != tkMethod) return;
  const std::string name = PropertyEditor->GetName();
  for (int rank = 0; rank < FBestRank; ++rank) {
    if (!SameText(name, PreferredEvents[rank])) continue;
    delete FBest;
    FBest = PropertyEditor;
    FBestRank = rank;
    FreeEditor = false;
    return;
  }
}

void RegisterComponentEditor(TComponentClass ComponentClass, TComponentEditorClass ComponentEditorClass) {
  Registrations().push_back({ComponentClass, ComponentEditorClass});
}

TComponentEditor* GetComponentEditor(TComponent* Component, TFormDesigner* Designer) {
  TComponentEditorClass editorClass = ClassOf<TDefaultEditor>();
  int bestDistance = INT32_MAX;
  for (const TComponentEditorRegistration& r : Registrations()) {
    int distance = 0;
    TClass c = Component->ClassType();
    while (c && c != r.ComponentClass) c = c->ClassParent(), ++distance;
    // Using <= lets a later registration at the same distance replace an earlier one. An unrelated
    // registration never matches, because c runs up the chain to null.
    if (c && distance <= bestDistance) {
      bestDistance = distance;
      editorClass = r.EditorClass;
    }
  }
  if (!editorClass->InheritsFrom(TComponentEditor::StaticClass()))
    ThrowInvalidCast(editorClass->ClassName(), "TComponentEditor");
  auto* editor = static_cast<TComponentEditor*>(editorClass->Create());
  editor->FComponent = Component;
  editor->FDesigner = Designer;
  return editor;
}
