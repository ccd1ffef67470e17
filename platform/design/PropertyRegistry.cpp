/*
 * Keeps a process-wide list of property-editor registrations and ranks the ones that fit a
 * property. When none fits, it falls back to built-in editors chosen first by named type and then
 * by type kind. GetComponentProperties builds one editor per property of the first selected
 * object, then narrows the list against each other object and adds that object's entry to every
 * surviving editor. Editors are held in unique_ptr while the selection is walked and are released
 * to the callback only at the end, so dropped candidates are freed along the way.
 */
#include "platform/design/PropertyRegistry.h"

#include <memory>
#include <vector>

#include "platform/controls/menus/ShortCuts.h"
#include "platform/core/SysUtils.h"
#include "platform/design/ComponentList.h"
#include "platform/design/IdentEditors.h"
#include "platform/design/ObjectEditors.h"
#include "platform/design/TextEditors.h"
#include "platform/graphics/Font.h"
#include "platform/rtti/TypInfo.h"

namespace {

struct TPropertyEditorRegistration {
  PTypeInfo PropertyType;
  TClass ComponentClass;
  std::string PropertyName;
  TPropertyEditorClass EditorClass;
};

std::vector<TPropertyEditorRegistration>& Registrations() {
  static std::vector<TPropertyEditorRegistration> list;
  return list;
}

constexpr int NotRelated = -1;

// How many steps up from cls reach ancestor; NotRelated when it is none.
int ClassDistance(TClass cls, TClass ancestor) {
  int steps = 0;
  // A null cls, like running off the end of the chain, yields NotRelated.
  for (TClass c = cls; c; c = c->ClassParent(), ++steps)
    if (c == ancestor) return steps;
  return NotRelated;
}

// How far the registered type is from the property's type: 0 for the same
// type, the class distance for an ancestor class, NotRelated otherwise.
int TypeDistance(PTypeInfo propertyType, PTypeInfo registeredType) {
  if (propertyType == registeredType) return 0;
  // Only class types have ancestors; any other type must be the very same type info.
  if (propertyType->Kind == tkClass && registeredType->Kind == tkClass)
    return ClassDistance(GetTypeData(propertyType)->ClassType, GetTypeData(registeredType)->ClassType);
  return NotRelated;
}

// The editors the platform gives named types and kinds on its own.
TPropertyEditorClass StandardEditorClass(PPropInfo propInfo, TClass componentClass) {
  PTypeInfo type = propInfo->PropType;
  // Named types are tested before the kind switch, so each of them gets its own editor instead of
  // its kind's generic one.
  if (type == TypeInfoTColor()) return ClassOf<TColorProperty>();
  if (type == TypeInfoTCursor()) return ClassOf<TCursorProperty>();
  if (type == TypeInfoTFontCharset()) return ClassOf<TFontCharsetProperty>();
  if (type == TypeInfoTModalResult()) return ClassOf<TModalResultProperty>();
  if (type == TypeInfoTTabOrder()) return ClassOf<TTabOrderProperty>();
  if (type == TypeInfoTShortCut()) return ClassOf<TShortCutProperty>();
  if (type == TypeInfoTCaption()) return ClassOf<TCaptionProperty>();
  if (type == TypeInfoTFontName()) return ClassOf<TFontNameProperty>();
  if (type == TypeInfoTDate()) return ClassOf<TDateProperty>();
  if (type == TypeInfoTTime()) return ClassOf<TTimeProperty>();
  if (type == TypeInfoTDateTime()) return ClassOf<TDateTimeProperty>();
  switch (type->Kind) {
    case tkInteger:
    case tkInt64: return ClassOf<TIntegerProperty>();
    case tkChar:
    case tkWChar: return ClassOf<TCharProperty>();
    case tkEnumeration: return ClassOf<TEnumProperty>();
    case tkFloat: return ClassOf<TFloatProperty>();
    case tkString:
    case tkLString:
    case tkWString:
      // Only a component's Name property gets the naming editor; a string called Name on any other
      // class stays a plain string.
      if (SameText(propInfo->Name, "Name") && componentClass &&
          componentClass->InheritsFrom(TComponent::StaticClass()))
        return ClassOf<TComponentNameProperty>();
      return ClassOf<TStringProperty>();
    case tkSet: return ClassOf<TSetProperty>();
    case tkClass: {
      TClass cls = GetTypeData(type)->ClassType;
      // Tested in this order: component references, then fonts, then any other object.
      if (cls->InheritsFrom(TComponent::StaticClass())) return ClassOf<TComponentProperty>();
      if (cls->InheritsFrom(TFont::StaticClass())) return ClassOf<TFontProperty>();
      return ClassOf<TClassProperty>();
    }
    case tkMethod: return ClassOf<TMethodProperty>();
    default: return ClassOf<TPropertyEditor>();
  }
}

// One candidate row while the selection is walked.
struct TCandidate {
  std::unique_ptr<TPropertyEditor> Editor;
  TPropertyEditorClass EditorClass;
};

}  // namespace

void RegisterPropertyEditor(PTypeInfo PropertyType, TClass ComponentClass,
                            const std::string& PropertyName, TPropertyEditorClass EditorClass) {
  Registrations().push_back({PropertyType, ComponentClass, PropertyName, EditorClass});
}

TPropertyEditorClass GetEditorClass(PPropInfo propInfo, TClass componentClass) {
  const TPropertyEditorRegistration* best = nullptr;
  int bestClass = 0, bestType = 0;
  for (const TPropertyEditorRegistration& r : Registrations()) {
    const int typeDistance = TypeDistance(propInfo->PropType, r.PropertyType);
    if (typeDistance == NotRelated) continue;
    if (!r.PropertyName.empty() && !SameText(r.PropertyName, propInfo->Name)) continue;
    // INT32_MAX ranks an any-class registration behind every class-bound one, whose distance is at
    // least 0.
    int classDistance = INT32_MAX;  // any class: the farthest
    if (r.ComponentClass) {
      classDistance = ClassDistance(componentClass, r.ComponentClass);
      if (classDistance == NotRelated) continue;
    }
    // Later registrations win ties, hence <= all the way down.
    const bool better =
        !best || (!r.PropertyName.empty() && best->PropertyName.empty()) ||
        (r.PropertyName.empty() == best->PropertyName.empty() &&
         (classDistance < bestClass ||
          (classDistance == bestClass && typeDistance <= bestType)));
    // Example: for a property Color of class C, a registration naming Color on any class beats an
    // unnamed one on C itself, because the name test comes first. Between two unnamed
    // registrations, the one on C (distance 0) beats the one on C's parent (distance 1).
    if (better) {
      best = &r;
      bestClass = classDistance;
      bestType = typeDistance;
    }
  }
  return best ? best->EditorClass : StandardEditorClass(propInfo, componentClass);
}

void GetComponentProperties(TComponentList* Components, TTypeKinds Filter,
                            TFormDesigner* Designer, const TGetPropEditProc& Proc) {
  // A null or empty list calls Proc for nothing.
  if (!Components || Components->Count() == 0) return;
  const int32_t count = Components->Count();
  TPersistent* first = Components->Items(0);
  std::vector<TCandidate> candidates;
  for (PPropInfo prop : GetPropList(first, Filter)) {
    // Editor classes come from the first object's class; every other object must agree with them
    // below.
    TPropertyEditorClass editorClass = GetEditorClass(prop, first->ClassType());
    std::unique_ptr<TPropertyEditor> editor(CreatePropertyEditor(editorClass, Designer));
    editor->SetPropEntry(0, first, prop);
    // The continue drops the editor, which its unique_ptr frees.
    if (count > 1 && !editor->GetAttributes().Contains(paMultiSelect)) continue;
    candidates.push_back({std::move(editor), editorClass});
  }
  for (int32_t i = 1; i < count; ++i) {
    TPersistent* object = Components->Items(i);
    // erase_if destroys the editors of removed candidates. Survivors get object i at entry i, so
    // their entries line up with the list.
    std::erase_if(candidates, [&](TCandidate& c) {
      PPropInfo own = c.Editor->GetPropInfo();
      PPropInfo prop = GetPropInfo(object, own->Name);
      if (!prop || prop->PropType != own->PropType || !(Filter.Contains(prop->PropType->Kind)) ||
          GetEditorClass(prop, object->ClassType()) != c.EditorClass)
        return true;
      c.Editor->SetPropEntry(i, object, prop);
      return false;
    });
  }
  // Ownership passes to Proc only now, after every object has been checked.
  for (TCandidate& c : candidates) Proc(c.Editor.release());
}

TPropertyEditor* GetPropertyEditor(TComponentList* Components, const std::string& Name,
                                   TFormDesigner* Designer) {
  std::unique_ptr<TPropertyEditor> found;
  GetComponentProperties(Components, tkAny(), Designer, [&](TPropertyEditor* editor) {
    // Each editor is taken at once, so every one except the first whose name matches is freed.
    std::unique_ptr<TPropertyEditor> owned(editor);
    if (!found && SameText(owned->GetName(), Name)) found = std::move(owned);
  });
  return found.release();
}
