/*
 * Metaclass records answer class questions by walking parent links and by looking up the published
 * table. TObject's record is the root, with no parent and an empty published table.
 */
#include "platform/rtti/Object.h"

#include "platform/core/Exceptions.h"

TClassInfo::TClassInfo(const char* name, TClass parent, TConstructProc construct,
                       TPublishedProc published, uint32_t facts, const std::type_info* type)
    : FParent(parent), FConstruct(construct), FPublished(published), FFacts(facts), FType(type) {
  FTypeInfo.Kind = tkClass;
  FTypeInfo.Name = name;
  FTypeInfo.Data.ClassType = this;
}

bool TClassInfo::Describes(const TObject& object) const {
  // Compares exact dynamic types, so an object of a subclass declared without MORVANE_CLASS is not
  // described. A record made without a type describes no object.
  return FType && *FType == typeid(object);
}

bool TClassInfo::InheritsFrom(TClass other) const {
  // Walks from this class up to the root, so a class counts as inheriting from itself.
  for (TClass c = this; c; c = c->FParent)
    if (c == other) return true;
  return false;
}

TObject* TClassInfo::Create(TObject* arg) const {
  // Classes whose virtual constructor is absent (abstract, or with no fitting constructor) raise
  // here.
  if (!FConstruct) throw EAbstractError("Cannot create an instance of " + ClassName());
  return FConstruct(arg);
}

void* TClassInfo::MethodAddress(const std::string& name) const {
  // The const_cast only lifts const off the table entry to fit the void* result.
  return const_cast<TMethodCode*>(Published().FindMethod(name));
}

std::string TClassInfo::MethodName(const void* code) const {
  auto* entry = Published().FindMethodByCode(static_cast<const TMethodCode*>(code));
  return entry ? entry->Name : std::string();
}

TClass TObject::StaticClass() {
  // A function-local static is built on first call, so the root record exists whenever a class's
  // record asks for its parent.
  static const TClassInfo info("TObject", nullptr, MorvaneConstructorOf<TObject>(),
                               &MorvanePublishedTable<TObject>);
  return &info;
}

template <>
const TPublishedTable& MorvanePublishedTable<TObject>() {
  static const TPublishedTable empty;
  return empty;
}

void ThrowInvalidCast(const std::string& fromClass, const std::string& toClass) {
  throw EInvalidCast("Invalid class typecast: " + fromClass + " is not a " + toClass);
}

void ThrowIncompatibleMethod() {
  throw EInvalidCast("Invalid typecast: the method does not match the event's parameters");
}
