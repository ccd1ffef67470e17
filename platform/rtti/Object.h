#pragma once
// The root of the platform's classes and the metaclass records behind class
// references. Every class declares itself with MORVANE_CLASS in its body:
//
//   class TButton : public TWinControl {
//     MORVANE_CLASS(TButton, TWinControl)
//    public:
//     ...
//   };
//
// which gives it StaticClass(), an overridden ClassType() and a virtual
// constructor through its class reference (TClass->Create(owner)), because the
// system creates objects from class references everywhere. Published
// properties and methods come from an optional static member
//   static void Publish(TPublisher<TButton>& p);
// (see Published.h).

#include <cstdint>
#include <new>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/rtti/Published.h"
#include "platform/rtti/TypeData.h"

// Facts a family of classes learns from each class's own declarations at
// compile time, as bits (components: whether the class has a Notification of
// its own). The family specializes this for its classes; MORVANE_CLASS
// befriends it so that protected members can be looked at.
template <class T>
struct TClassFacts {
  static constexpr uint32_t Value = 0;
};

// The metaclass record of one class. TClass points to it; there is exactly one
// per class, so class references compare by pointer.
struct TClassInfo {
  using TConstructProc = TObject* (*)(TObject* arg);
  using TPublishedProc = const TPublishedTable& (*)();

  TClassInfo(const char* name, TClass parent, TConstructProc construct, TPublishedProc published,
             uint32_t facts = 0, const std::type_info* type = nullptr);
  TClassInfo(const TClassInfo&) = delete;
  TClassInfo& operator=(const TClassInfo&) = delete;

  const std::string& ClassName() const { return FTypeInfo.Name; }
  TClass ClassParent() const { return FParent; }
  bool InheritsFrom(TClass other) const;
  // The class's type information (kind tkClass).
  PTypeInfo ClassInfo() const { return &FTypeInfo; }
  // Published properties and methods, inherited first.
  const TPublishedTable& Published() const { return FPublished(); }
  // Whether the virtual constructor can create instances (not abstract).
  bool Creatable() const { return FConstruct != nullptr; }
  // The virtual constructor. arg is the constructor's argument of the class
  // family (the owner of a component, the collection of an item); classes
  // constructed without one ignore it. Raises EAbstractError for classes that
  // cannot be instantiated.
  TObject* Create(TObject* arg = nullptr) const;

  // The published method table: a handler's code by name (case-insensitive,
  // inherited included) and back; nullptr / "" when absent.
  void* MethodAddress(const std::string& name) const;
  std::string MethodName(const void* code) const;

  // The family's facts about this class (TClassFacts).
  uint32_t Facts() const { return FFacts; }
  // The C++ type the record was made for; an object whose type differs is of a
  // subclass declared without MORVANE_CLASS, which the facts do not describe.
  bool Describes(const TObject& object) const;

 private:
  TClass FParent;
  TConstructProc FConstruct;
  TPublishedProc FPublished;
  uint32_t FFacts;
  const std::type_info* FType;
  TTypeInfo FTypeInfo;
};

class TObject {
 public:
  // The argument the virtual constructor passes on; families of classes with
  // constructor arguments (components, collection items) redeclare it.
  using TConstructorArg = void;

  TObject() = default;
  virtual ~TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;

  static TClass StaticClass();
  virtual TClass ClassType() const { return StaticClass(); }
  const std::string& ClassName() const { return ClassType()->ClassName(); }
  TClass ClassParent() const { return ClassType()->ClassParent(); }
  bool InheritsFrom(TClass cls) const { return ClassType()->InheritsFrom(cls); }
  void* MethodAddress(const std::string& name) const { return ClassType()->MethodAddress(name); }
  std::string MethodName(const void* code) const { return ClassType()->MethodName(code); }

  // Frees the object the platform's way; the same as a plain delete.
  void Free() { delete this; }
  virtual void BeforeDestruction() {}

  // Every delete of an object runs BeforeDestruction first, while the whole
  // object still exists, so that overrides called from it (a form's
  // Notification as its components go, a designer dropping a selected
  // control) are the derived ones. Host code frees components with a plain
  // delete as often as with Free; both must leave the same world behind.
  static void operator delete(TObject* object, std::destroying_delete_t) {
    void* whole = dynamic_cast<void*>(object);
    object->BeforeDestruction();
    object->~TObject();
    ::operator delete(whole);
  }
};

// The virtual constructor of T, or nullptr when T cannot be created from its
// class reference (abstract, or no constructor taking the family's argument).
template <class T>
TObject* MorvaneConstruct(TObject* arg) {
  using TArg = typename T::TConstructorArg;
  if constexpr (std::is_void_v<TArg>) {
    (void)arg;
    return new T();
  } else {
    return new T(dynamic_cast<TArg>(arg));
  }
}

template <class T>
constexpr TClassInfo::TConstructProc MorvaneConstructorOf() {
  using TArg = typename T::TConstructorArg;
  if constexpr (std::is_abstract_v<T>) {
    return nullptr;
  } else if constexpr (std::is_void_v<TArg>) {
    if constexpr (std::is_default_constructible_v<T>) return &MorvaneConstruct<T>;
    else return nullptr;
  } else {
    if constexpr (std::is_constructible_v<T, TArg>) return &MorvaneConstruct<T>;
    else return nullptr;
  }
}

#define MORVANE_CLASS(Name, Parent)                                                    \
 public:                                                                               \
  using inherited = Parent;                                                            \
  static TClass StaticClass() {                                                        \
    static const TClassInfo info(#Name, Parent::StaticClass(),                         \
                                 MorvaneConstructorOf<Name>(), &MorvanePublishedTable<Name>, \
                                 TClassFacts<Name>::Value, &typeid(Name));             \
    return &info;                                                                      \
  }                                                                                    \
  TClass ClassType() const override { return StaticClass(); }                          \
  template <class>                                                                     \
  friend const TPublishedTable& MorvanePublishedTable();                               \
  template <class>                                                                     \
  friend struct ::TClassFacts;                                                         \
                                                                                       \
 private:

// The class reference of T, e.g. ClassOf<TButton>().
template <class T>
TClass ClassOf() {
  return T::StaticClass();
}

// A checked downcast: nullptr stays nullptr, a wrong class raises EInvalidCast.
template <class T>
T* ObjectAs(TObject* object) {
  if (!object) return nullptr;
  if (auto* result = dynamic_cast<T*>(object)) return result;
  ThrowInvalidCast(object->ClassName(), T::StaticClass()->ClassName());
}
