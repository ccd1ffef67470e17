#include "library/ObjStart.h"

#include "library/DCLIntf.h"
#include "library/ObjPkg.h"
#include "platform/core/Exceptions.h"

namespace {

// A class that is not a T is refused before anything is made.
template <class T>
void CheckClass(TClass Class) {
  if (Class && !Class->InheritsFrom(T::StaticClass()))
    throw EInvalidCast("'" + Class->ClassName() + "' is not a " + T::StaticClass()->ClassName());
}

// An instance of Class, or of Fallback when Class is null.
template <class T>
T* CreateService(TClass Class, TClass Fallback) {
  return static_cast<T*>((Class ? Class : Fallback)->Create());
}

}  // namespace

void InitDesignEnvironment(TClass InspectorClass, TClass ADesignerClass,
                           TClass ToolServicesClass, TClass LibraryClass, TClass IDEClass) {
  CheckClass<TObjInspector>(InspectorClass);
  CheckClass<TObjEditor>(ADesignerClass);
  CheckClass<TIToolServices>(ToolServicesClass);
  CheckClass<TObjLibrary>(LibraryClass);
  CheckClass<TIStudioIDE>(IDEClass);
  DesignerClass = ADesignerClass;
  if (InspectorClass) GlobalInspector = static_cast<TObjInspector*>(InspectorClass->Create(nullptr));
  ToolServices = CreateService<TIToolServices>(ToolServicesClass, TObjToolServices::StaticClass());
  auto* library = CreateService<TObjLibrary>(LibraryClass, TObjLibrary::StaticClass());
  CompLib = library;
  StudioIDE = CreateService<TIStudioIDE>(IDEClass, TObjIDE::StaticClass());
  OnSelectionChanged = [library](TComponentList* List) { library->NotifySelectionChanged(List); };
  OnDesignModified = [library] { library->NotifyModified(); };
}

void InitializeObjStart() {
  RegisterComponentsProc = DoRegisterComponents;
  RegisterNonActiveXProc = DoRegisterNonActiveX;
  RegisterNoIconProc = DoRegisterNoIcon;
}

void FinalizeObjStart() {
  // Nothing may register into the registry once it is gone: a late call
  // raises the platform's error instead.
  RegisterComponentsProc = nullptr;
  RegisterNonActiveXProc = nullptr;
  RegisterNoIconProc = nullptr;
  // The events point at the library service, which goes now.
  OnSelectionChanged.Clear();
  OnDesignModified.Clear();
  if (ToolServices) ToolServices->Free();
  if (CompLib) CompLib->Free();
  if (StudioIDE) StudioIDE->Free();
  ToolServices = nullptr;
  CompLib = nullptr;
  StudioIDE = nullptr;
  if (GlobalInspector) GlobalInspector->Free();
  GlobalInspector = nullptr;
}
