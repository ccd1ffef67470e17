#include "library/ObjPkg.h"

#include "designer/EditContainer.h"
#include "library/ObjCPal.h"
#include "platform/windows/Modules.h"

TComponentPages* ComponentPages = nullptr;
TObjectList* ComponentRegs = nullptr;
HMODULE CurrentModule = nullptr;
TRegisterComponentsProc OnRegisterComponents;
TStringList* LoadedPackages = nullptr;

// ---- TObjectList -----------------------------------------------------------------

TObjectList::~TObjectList() {
  Destroying = true;
  ClearObjects();
}

void TObjectList::ClearObjects() {
  // Freeing an object may take its own entry out of this list (a
  // registration leaves ComponentRegs), so the index is checked each time.
  for (int32_t i = Count() - 1; i >= 0; --i) {
    if (i >= Count()) continue;
    delete Objects(i);
  }
  Clear();
}

void TObjectList::RemoveObject(const TObject* Object) {
  const int32_t index = IndexOfObject(Object);
  if (index >= 0) Delete(index);
}

// ---- TComponentPage --------------------------------------------------------------

TComponentPage::TComponentPage(const std::string& AName) : FName(AName) {
  ComponentPages->AddObject(AName, this);
}

TComponentPage::~TComponentPage() {
  if (ComponentPages) ComponentPages->RemovePage(this);
  // Done here rather than left to the base: freeing a registration calls back
  // into this page, which must still be whole then.
  Destroying = true;
  ClearObjects();
}

TComponentReg* TComponentPage::Regs(int32_t Index) const {
  return static_cast<TComponentReg*>(Objects(Index));
}

void TComponentPage::AddComponentReg(TComponentReg* Reg) {
  AddObject(Reg->ComponentClass->ClassName(), Reg);
}

void TComponentPage::RemoveComponentReg(TComponentReg* Reg) {
  RemoveObject(Reg);
  if (Count() == 0 && !Destroying) delete this;
}

void TComponentPage::DeleteComponent(const std::string& ClassName, bool FreeIt) {
  const int32_t index = IndexOf(ClassName);
  if (index < 0) return;
  TComponentReg* reg = Regs(index);
  if (FreeIt) {
    delete reg;  // unlinks itself, and may take this page with it
  } else {
    Delete(index);
  }
}

// ---- TComponentPages ---------------------------------------------------------------

TComponentPages::~TComponentPages() {
  Destroying = true;
  ClearObjects();
}

TComponentPage* TComponentPages::Pages(int32_t Index) const {
  return static_cast<TComponentPage*>(Objects(Index));
}

TComponentPage* TComponentPages::FindPage(const std::string& Name, bool CanCreate) {
  const int32_t index = IndexOf(Name);
  if (index >= 0) return Pages(index);
  return CanCreate ? new TComponentPage(Name) : nullptr;
}

void TComponentPages::DeletePage(const std::string& Name, bool FreeIt) {
  const int32_t index = IndexOf(Name);
  if (index < 0) return;
  TComponentPage* page = Pages(index);
  Delete(index);
  if (FreeIt) delete page;
}

void TComponentPages::RemovePage(TComponentPage* Page) { RemoveObject(Page); }

// ---- TComponentReg -----------------------------------------------------------------

TComponentReg::TComponentReg(HMODULE AModule, TComponentClass AClass, TComponentPage* APage)
    : ComponentClass(AClass), Module(AModule), Page(APage) {
  ComponentRegs->AddObject(AClass->ClassName(), this);
  Page->AddComponentReg(this);
}

TComponentReg::~TComponentReg() {
  // A palette button still showing it must not reach back to it.
  if (Button) Button->ForgetReg();
  if (ComponentRegs) ComponentRegs->RemoveObject(this);
  Page->RemoveComponentReg(this);
  if (OwnsBitmap) delete Bitmap;
}

// ---- unit start and end ------------------------------------------------------------

void InitializeObjPkg() {
  CurrentModule = HInstance();
  GetComponentBitmapProc = GetComponentBitmap;
  ComponentRegs = new TObjectList;
  ComponentPages = new TComponentPages;
  LoadedPackages = new TStringList;
}

void FinalizeObjPkg() {
  delete LoadedPackages;
  LoadedPackages = nullptr;
  ComponentRegs->ClearObjects();
  delete ComponentRegs;
  ComponentRegs = nullptr;
  delete ComponentPages;
  ComponentPages = nullptr;
  OnRegisterComponents = nullptr;
  GetComponentBitmapProc = GetDesignerComponentBitmap;
}
