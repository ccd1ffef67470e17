#include "designer/EditContainer.h"
#include "library/ObjPkg.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Component.h"
#include "platform/windows/Modules.h"

// The handlers behind RegisterComponents and its kin, and the glyph lookups.

namespace {
// Where component classes go whose glyph was asked for although nobody
// registered them.
const char* const AutoRegisterPage = "Auto Register";

void MakeStreamable(TComponentClass ComponentClass) {
  if (!GetClass(ComponentClass->ClassName())) RegisterClass(ComponentClass);
}
}  // namespace

void DoRegisterComponents(const std::string& Page, const TComponentClasses& ComponentClasses) {
  // The page exists from now on, even when no class ends up on it.
  TComponentPage* page = ComponentPages->FindPage(Page, true);
  for (TComponentClass cls : ComponentClasses) {
    if (!cls) continue;
    MakeStreamable(cls);
    // The first registration of a class name wins, whatever page a later
    // call names.
    if (!FindComponentReg(cls->ClassName())) new TComponentReg(CurrentModule, cls, page);
  }
  if (OnRegisterComponents) OnRegisterComponents(Page, ComponentClasses);
}

void DoRegisterNoIcon(const TComponentClasses& ComponentClasses) {
  for (TComponentClass cls : ComponentClasses)
    if (cls) MakeStreamable(cls);
}

void DoRegisterNonActiveX(const TComponentClasses&, TActiveXRegType) {}

TComponentReg* FindComponentReg(const std::string& ClassName) {
  const int32_t index = ComponentRegs->IndexOf(ClassName);
  return index >= 0 ? static_cast<TComponentReg*>(ComponentRegs->Objects(index)) : nullptr;
}

TBitmap* GetComponentBitmap(TClass ComponentClass) {
  if (!ComponentClass) return DefaultComponentBitmap;
  if (TComponentReg* reg = FindComponentReg(ComponentClass->ClassName())) return reg->GetBitmap();
  if (!ComponentClass->InheritsFrom(TComponent::StaticClass())) return DefaultComponentBitmap;
  DoRegisterComponents(AutoRegisterPage, {ComponentClass});
  TComponentReg* reg = FindComponentReg(ComponentClass->ClassName());
  return reg ? reg->GetBitmap() : DefaultComponentBitmap;
}

TBitmap* TComponentReg::GetBitmap() {
  if (Bitmap) return Bitmap;
  const std::string& name = ComponentClass->ClassName();
  if (FindResource(Module, name.c_str(), RT_BITMAP)) {
    auto* loaded = new TBitmap;
    try {
      loaded->LoadFromResourceName(Module, name);
    } catch (...) {
      delete loaded;
      throw;
    }
    Bitmap = loaded;
    OwnsBitmap = true;
  } else {
    Bitmap = GetComponentBitmap(ComponentClass->ClassParent());
  }
  return Bitmap;
}
