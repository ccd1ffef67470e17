/*
 * Implements the editors for object, component-reference and event properties on top of
 * TPropertyEditor's per-object accessors, where index 0 is the first selected object. Object
 * properties expose their value's own properties through the registry. Component references and
 * event handlers are turned to and from names by the form designer, and each falls back to an
 * empty value or does nothing when there is no designer. Event editors also keep a handler name on
 * the component when the designer yields no code for it, so the name reaches the form file.
 */
#include "platform/design/ObjectEditors.h"

#include <memory>

#include "platform/classes/StreamRecord.h"
#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/design/ComponentList.h"
#include "platform/design/DialogHooks.h"
#include "platform/design/OrdinalEditors.h"
#include "platform/design/PropertyRegistry.h"
#include "platform/graphics/Font.h"
#include "platform/rtti/TypInfo.h"

TPropertyAttributes TClassProperty::GetAttributes() {
  return {paMultiSelect, paSubProperties, paReadOnly};
}

void TClassProperty::GetProperties(const TGetPropEditProc& proc) {
  TComponentList objects;
  for (int32_t i = 0; i < PropCount(); ++i) {
    auto* object = dynamic_cast<TPersistent*>(GetObjectValueAt(i));
    // A null or non-persistent value on any selected object ends the call with no sub-properties
    // at all.
    if (!object) return;
    objects.Add(object);
  }
  GetComponentProperties(&objects, tkProperties(), Designer(), proc);
}

std::string TClassProperty::GetValue() { return "(" + GetPropType()->Name + ")"; }

void TFontProperty::Edit() {
  if (!ExecuteFontDialogProc) return;
  auto* current = dynamic_cast<TFont*>(GetObjectValue());
  auto font = std::make_unique<TFont>();
  // The dialog starts from a copy of the current font, so cancelling leaves the property
  // untouched.
  if (current) font->Assign(current);
  if (!ExecuteFontDialogProc(font.get())) return;
  // Each object copies the chosen font through its own setter.
  SetObjectValue(font.get());
}

TPropertyAttributes TFontProperty::GetAttributes() { return TClassProperty::GetAttributes() + paDialog; }

TPropertyAttributes TComponentProperty::GetAttributes() {
  return {paMultiSelect, paValueList, paSortList, paRevertable};
}

std::string TComponentProperty::GetValue() {
  auto* component = dynamic_cast<TComponent*>(GetObjectValue());
  if (!component || !Designer()) return {};
  return Designer()->GetComponentName(component);
}

void TComponentProperty::GetValues(const TGetStrProc& proc) {
  if (Designer()) Designer()->GetComponentNames(GetTypeData(GetPropType()), proc);
}

void TComponentProperty::SetValue(const std::string& value) {
  TComponent* component = nullptr;
  if (!Trim(value).empty()) {
    // Without a designer no name resolves, so any non-empty text is rejected below.
    component = Designer() ? Designer()->GetComponent(Trim(value)) : nullptr;
    if (!component || !component->InheritsFrom(GetTypeData(GetPropType())->ClassType))
      ThrowInvalidPropertyValue();
  }
  SetObjectValue(component);
}

bool TMethodProperty::AllEqual() {
  const TMethod first = GetMethodValue();
  for (int32_t i = 1; i < PropCount(); ++i)
    if (!(GetMethodValueAt(i) == first)) return false;
  return true;
}

TPropertyAttributes TMethodProperty::GetAttributes() {
  return {paMultiSelect, paValueList, paSortList, paRevertable};
}

std::string TMethodProperty::GetValue() {
  const TMethod method = GetMethodValue();
  // A handler the form file named but this program has no code for.
  if (!method.Code) return KeptHandlerName(*GetComponent(0), GetName());
  if (!Designer()) return {};
  return Designer()->GetMethodName(method);
}

void TMethodProperty::GetValues(const TGetStrProc& proc) {
  if (Designer()) Designer()->GetMethods(GetTypeData(GetPropType()), proc);
}

void TMethodProperty::SetValue(const std::string& value) {
  const std::string name = Trim(value);
  // Blank text detaches the handler and drops any kept name on every selected component.
  if (name.empty()) {
    SetMethodValue(TMethod{});
    KeepHandlerNames({});
    return;
  }
  if (!IsValidIdent(name)) throw EPropertyError(Format("'%s' is not a valid method name", {name}));
  if (!Designer()) return;
  TFormDesigner& designer = *Designer();
  const std::string current = GetMethodValue().Code ? GetValue() : std::string();
  // A handler of this event that is the form's own gets the new name;
  // otherwise the event is pointed at the handler of that name.
  if (!current.empty() && (SameText(current, name) || !designer.MethodExists(name)) &&
      !designer.MethodFromAncestor(GetMethodValue())) {
    // Example: OnClick holds Button1Click and the user types OkClick, which does not exist yet, so
    // the handler is renamed rather than a second one being created. A handler inherited from an
    // ancestor form is never renamed.
    designer.RenameMethod(current, name);
    return;
  }
  // Read before CreateMethod, which makes the method exist, so that only a freshly created handler
  // is shown.
  const bool existed = designer.MethodExists(name);
  SetMethodValue(designer.CreateMethod(name, GetTypeData(GetPropType())));
  if (!existed) designer.ShowMethod(name);
  // A designer without code keeps the name, to be written as the file's was.
  if (!GetMethodValue().Code) KeepHandlerNames(name);
}

void TMethodProperty::KeepHandlerNames(const std::string& name) {
  for (int32_t i = 0; i < PropCount(); ++i) KeepHandlerName(*GetComponent(i), GetName(), name);
  Modified();
}

void TMethodProperty::Edit() {
  std::string name = GetValue();
  if (name.empty()) {
    // With no handler yet, one is named after the component and the event and created through
    // SetValue.
    name = GetFormMethodName();
    SetValue(name);
  }
  if (Designer()) Designer()->ShowMethod(name);
}

std::string TMethodProperty::GetTrimmedEventName() {
  const std::string event = GetName();
  // The length must exceed 2, so a bare "On" is kept whole, while "OnClick" gives "Click".
  return event.size() > 2 && SameText(event.substr(0, 2), "On") ? event.substr(2) : event;
}

std::string TMethodProperty::GetFormMethodName() {
  TPersistent* component = GetComponent(0);
  std::string owner;
  // With no designer the owner part stays empty, giving just the trimmed event name.
  if (Designer() && component == Designer()->GetRoot()) owner = "Form";
  else if (Designer()) owner = Designer()->GetObjectName(component);
  // Sub-objects are named with dots ("Button1.Font"), which a method name cannot hold.
  owner = StringReplace(owner, ".", "", TReplaceFlags{rfReplaceAll});
  return owner + GetTrimmedEventName();
}
