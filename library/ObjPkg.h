#pragma once
// ObjPkg: the component registry and the loading of design packages.
//
// The registry records which component classes the designer can place,
// grouped into named palette pages in the order they were first named, with
// the glyph of each class. It is filled through the platform's registration
// procedures (RegisterComponents and its kin), which ObjStart points at the
// handlers below, whether a design package or the program calls them. Name
// lookups ignore letter case and take the first match; lists keep the order
// in which entries were added.
//
// The implementation is split by concern:
//   ObjPkg.cpp          the lists, pages and registrations, unit start and end
//   ObjPkgRegister.cpp  the registration handlers and the glyph lookups
//   ObjPkgHide.cpp      removing pages and classes for the host's settings
//   ObjPkgLoading.cpp   loading design packages and calling their units

#include <cstdint>
#include <string>

#include "platform/classes/Strings.h"
#include "platform/design/ComponentRegistration.h"
#include "platform/graphics/Bitmap.h"
#include "platform/windows/WinTypes.h"

class TCompButton;
class TComponentReg;

// A string list that owns the objects attached to its strings.
class TObjectList : public TStringList {
  MORVANE_CLASS(TObjectList, TStringList)

 public:
  TObjectList() = default;
  // Sets Destroying, then ClearObjects.
  ~TObjectList() override;

  // False until the list's destruction begins.
  bool Destroying = false;
  // Frees every attached object, last entry first, then clears the list.
  void ClearObjects();
  // Takes the entry holding Object out of the list without freeing it.
  void RemoveObject(const TObject* Object);
};

// One palette page: class names with their registrations, in registration order.
class TComponentPage : public TObjectList {
  MORVANE_CLASS(TComponentPage, TObjectList)

 public:
  // Appends itself to ComponentPages under Name.
  explicit TComponentPage(const std::string& AName);
  // Leaves ComponentPages, then frees its registrations.
  ~TComponentPage() override;

  // As written by the call that made the page.
  const std::string& Name() const { return FName; }
  TComponentReg* Regs(int32_t Index) const;
  void AddComponentReg(TComponentReg* Reg);
  // Unlinks Reg; a page left empty by it is destroyed unless it is being
  // destroyed already.
  void RemoveComponentReg(TComponentReg* Reg);
  // Unlinks the registration of that class name and, when asked, frees it.
  void DeleteComponent(const std::string& ClassName, bool FreeIt);

 private:
  std::string FName;
};

// All pages, in the order of the palette's tabs.
class TComponentPages : public TObjectList {
  MORVANE_CLASS(TComponentPages, TObjectList)

 public:
  TComponentPages() = default;
  // Frees the pages while the list is still whole: each page leaves it.
  ~TComponentPages() override;

  TComponentPage* Pages(int32_t Index) const;
  // The page of that name; a new one at the end when there is none and
  // creation is allowed, else null.
  TComponentPage* FindPage(const std::string& Name, bool CanCreate);
  // Unlinks the page of that name and, when asked, frees it.
  void DeletePage(const std::string& Name, bool FreeIt);
  // Unlinks Page; nothing when it is not listed.
  void RemovePage(TComponentPage* Page);
};

// One registered class.
class TComponentReg : public TObject {
  MORVANE_CLASS(TComponentReg, TObject)

 public:
  // Appends itself to ComponentRegs, then to APage.
  TComponentReg(HMODULE AModule, TComponentClass AClass, TComponentPage* APage);
  // Leaves ComponentRegs and its page; frees the glyph it owns.
  ~TComponentReg() override;

  TComponentClass ComponentClass;
  // Where the glyph bitmap is looked for: CurrentModule at registration.
  HMODULE Module;
  TBitmap* Bitmap = nullptr;
  bool OwnsBitmap = false;
  TComponentPage* Page;
  // The palette button that shows it now; set and cleared by the palette.
  TCompButton* Button = nullptr;

  // The glyph: the module's bitmap named after the class, else the parent
  // class's glyph (borrowed). Never null; the same for the registration's life.
  TBitmap* GetBitmap();
};

extern TComponentPages* ComponentPages;
extern TObjectList* ComponentRegs;
// The module whose glyphs new registrations use: the program, except while a
// design package's registration procedures run.
extern HMODULE CurrentModule;
// Called after each registration call with its page and classes.
extern TRegisterComponentsProc OnRegisterComponents;
// Bare file names of the loaded design packages with their modules.
extern TStringList* LoadedPackages;

// The handlers of the platform's registration procedures.
void DoRegisterComponents(const std::string& Page, const TComponentClasses& ComponentClasses);
void DoRegisterNoIcon(const TComponentClasses& ComponentClasses);
void DoRegisterNonActiveX(const TComponentClasses& ComponentClasses, TActiveXRegType AxRegType);

TComponentReg* FindComponentReg(const std::string& ClassName);
// The glyph of any class, never null. A component class nobody registered is
// registered on the page "Auto Register" on the way.
TBitmap* GetComponentBitmap(TClass ComponentClass);

// The host's palette settings: a whole page ("ALL"), or the classes of a
// ";"-separated list on a page.
void HideComponentPage(const std::string& PageName);
void HideComponents(const std::string& PageName, const std::string& ClassNames);

// Loads a design package and calls its units' registration procedures.
// Answers its module, or 0 when a package of the same bare file name (letter
// case ignored) was loaded already. Raises EPackageError when the module
// cannot be loaded or its package information is damaged.
HMODULE LoadDesignPackage(const std::string& FileName);
// The start of the module's PACKAGEINFO, or null; valid while the module
// stays loaded. Size, when given, gets its length, which every reader of the
// data must respect.
const uint8_t* FindPackageInfo(HMODULE Module, uint32_t* Size = nullptr);
// Calls the unit's "Unit.Register@51F89FF7" export when the module has one.
// Raises EPackageError for a unit name too long for the 255-character
// export name rather than calling a procedure of a cut name.
void CallUnitRegister(HMODULE Module, const std::string& UnitName);

// Unit start-up and shut-down.
void InitializeObjPkg();
void FinalizeObjPkg();
