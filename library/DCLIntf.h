/*
 * Declares four classes, each deriving from one platform design interface, and the GlobalInspector
 * pointer they share. TObjLibrary is the only one that adds members of its own: a defaulted public
 * constructor and two virtual notification methods. TObjForm's designer accessor and TObjLibrary's
 * selection calls are tied to GlobalInspector, so they depend on InitDesignEnvironment having made
 * it.
 */
#pragma once
// DCLIntf: the development environment's service objects as this program
// answers them. Design packages reach them through the platform's globals
// ToolServices, CompLib and StudioIDE (and form objects handed out by
// CompLib) while they register and while their editors run. Nearly every
// request gets a neutral answer (0, false, null, an empty text or nothing);
// the few that the designer and the inspector can serve are served.
//
// The implementation is split by service:
//   DCLIntfTools.cpp    TObjToolServices
//   DCLIntfLibrary.cpp  TObjLibrary and GlobalInspector
//   DCLIntfIDE.cpp      TObjIDE
//   DCLIntfForm.cpp     TObjForm

#include "designer/ObjIntf.h"
#include "platform/design/FormInterface.h"
#include "platform/design/LibraryInterface.h"
#include "platform/design/StudioInterface.h"
#include "platform/design/ToolServices.h"

// The inspector that the hosts show and the service objects consult; null
// until InitDesignEnvironment makes one.
extern TObjInspector* GlobalInspector;

// Declares no fields and only overrides TIToolServices members.
class TObjToolServices : public TIToolServices {
  MORVANE_CLASS(TObjToolServices, TIToolServices)

 public:
  bool CloseProject() override;
  bool OpenProject(const std::string& ProjectName) override;
  bool OpenProjectInfo(const std::string& ProjectName) override;
  bool SaveProject() override;
  bool CloseFile(const std::string& FileName) override;
  bool SaveFile(const std::string& FileName) override;
  bool OpenFile(const std::string& FileName) override;
  bool ReloadFile(const std::string& FileName) override;
  int32_t ShowModalDialog(const std::string& TemplateName, int32_t InitParam) override;
  bool CreateModule(const std::string& ModuleName, const std::string& Source,
                    const std::string& FormText, int32_t Flags) override;
  TInterface* CreateModuleEx(const std::string& ModuleName, const std::string& FormName,
                             const std::string& AncestorClass, int32_t Flags) override;
  HWND GetParentHandle() override;
  std::string GetProjectName() override;
  int32_t GetUnitCount() override;
  std::string GetUnitName(int32_t Index) override;
  bool IsProjectOpen() override;
  int32_t GetFormCount() override;
  std::string GetFormName(int32_t Index) override;
  std::string GetCurrentFile() override;
  bool IsFileOpen(const std::string& FileName) override;
  bool GetNewModuleName(std::string& UnitIdent, std::string& FileName) override;
  int32_t GetModuleCount() override;
  std::string GetModuleName(int32_t Index) override;
  int32_t GetComponentCount(int32_t ModuleIndex) override;
  std::string GetComponentName(int32_t ModuleIndex, int32_t ComponentIndex) override;
  bool AddNotifier(TInterface* Notifier) override;
  bool RemoveNotifier(TInterface* Notifier) override;
  TInterface* GetModuleInterface(const std::string& FileName) override;
  TInterface* GetFormModuleInterface(const std::string& FormName) override;
  TInterface* GetMainMenu() override;
  TInterface* GetFileStream(const std::string& FileName) override;
  int32_t GetPackageCount() override;
  int32_t GetPackageComponentCount(int32_t PackageIndex) override;
  bool InstallPackage(const std::string& FileName) override;
  void RaiseException(const std::string& Message) override;
  void ShowStatusText(const std::string& Text) override;
  void BeginProjectUpdate() override;
  void EndProjectUpdate() override;
  // "Studio", the program's string resource 65531.
  std::string GetEnvironmentName() override;
  TRect GetFormBounds(const std::string& FormName) override;
  bool AddNotifierEx(TInterface* Notifier) override;
  int32_t GetProjectGroupCount() override;
  int32_t GetActiveModuleIndex() override;
  int32_t GetCustomModuleCount() override;
};

// Declares no fields; its state is the one shared inspector it consults.
class TObjLibrary : public TILibrary {
  MORVANE_CLASS(TObjLibrary, TILibrary)

 public:
  // The virtual constructor: a host's subclass is made from its class reference.
  TObjLibrary() = default;

  void BeginUpdate() override;
  int32_t GetComponentCount() override;
  TComponentClass GetComponentClass(int32_t Index) override;
  void EndUpdate() override;
  bool IsDesigning() override;
  int32_t GetPageCount() override;
  int32_t FindPage(const std::string& PageName) override;
  // A new form object on every call; the caller holds its one reference.
  TIForm* CreateFormInterface() override;
  void SelectPage(int32_t Index) override;
  int32_t GetActivePage() override;
  TComponentClass FindComponentClass(const std::string& ClassName) override;
  void RefreshPalette() override;
  void* GetComponentModule(const std::string& ClassName) override;
  uint16_t GetPaletteVersion() override;
  std::string GetPageName(int32_t Index) override;
  void SetPageName(int32_t Index, const std::string& Name) override;
  int32_t GetComponentIndex(const std::string& ClassName) override;
  std::string GetComponentPage(const std::string& ClassName) override;
  bool IsClassRegistered(const std::string& ClassName) override;
  void HideComponent(const std::string& ClassName) override;
  std::string GetLibraryName() override;
  std::string GetLibraryPath() override;
  void AddPage(const std::string& PageName) override;
  void DeletePage(const std::string& PageName) override;
  void* GetGlyph(const std::string& ClassName) override;
  int32_t GetDesignerCount() override;
  void NotifyComponentChange(TComponent* Component) override;
  void BeginDesign() override;
  void EndDesign() override;
  // Hands the window to the active designer, which becomes its designer.
  void RegisterWindow(TForm* Window) override;
  void AddModuleNotifier(TInterface* Notifier) override;
  void RemoveModuleNotifier(TInterface* Notifier) override;
  void ShowHelp(const std::string& Keyword) override;
  void ShowComponentPalette(bool Visible) override;
  // The inspector's selection.
  void GetSelections(TComponentList* List) override;
  void SetSelections(TFormDesigner* Designer, TComponent* Reserved, TComponentList* List) override;
  // The window's designer lets it go.
  void UnregisterWindow(TForm* Window) override;
  void CancelModes() override;

  // Bound to OnSelectionChanged and OnDesignModified at start-up.
  virtual void NotifySelectionChanged(TComponentList* List);
  virtual void NotifyModified();
};

// Declares no fields and only overrides TIStudioIDE members.
class TObjIDE : public TIStudioIDE {
  MORVANE_CLASS(TObjIDE, TIStudioIDE)

 public:
  void ShowInspector() override;
  void HideInspector() override;
  void ShowPalette() override;
  void HidePalette() override;
  HWND GetApplicationHandle() override;
  std::string GetExeName() override;
  std::string GetIDEName() override;
  HWND GetMainWindow() override;
  bool IsRunning() override;
  int32_t GetEditorCount() override;
  bool IsInspectorVisible() override;
  void BringToFront() override;
  // (0, 0) to (300, 200).
  TRect GetMainWindowBounds() override;
  TFormDesigner* GetActiveDesigner() override;
  void SetStatusText(const std::string& Text) override;
  void ClearStatusText() override;
  void BeginWait() override;
  void EndWait() override;
  void RefreshInspector() override;
  void RefreshPalette() override;
  void ShowMessageView() override;
  void HideMessageView() override;
  void AddMessage(const std::string& Text) override;
  void ClearMessages() override;
  TIToolServices* GetToolServices() override;
  void ProcessMessages() override;
  int32_t GetMessageCount() override;
  std::string GetMessage(int32_t Index) override;
  bool IsDebugging() override;
  int32_t GetVersionNumber() override;
};

// Declares no fields and only overrides TIForm members; each object comes from
// TObjLibrary::CreateFormInterface.
class TObjForm : public TIForm {
  MORVANE_CLASS(TObjForm, TIForm)

 public:
  HWND GetFormWindow() override;
  std::string GetFileName() override;
  bool IsModified() override;
  int32_t GetComponentCount() override;
  TComponent* GetComponentAt(int32_t Index) override;
  void Show() override;
  void Hide() override;
  // The designer of GlobalInspector; null when there is no inspector.
  TFormDesigner* GetFormDesigner() override;
  void Focus() override;
  void ClearSelection() override;
  std::string GetFormName() override;
  std::string GetFormClassName() override;
  TComponent* FindComponent(const std::string& Name) override;
  void DeleteComponent(const std::string& Name) override;
  std::string GetAncestorName() override;
  void Save() override;
  int32_t GetSelectedCount() override;
  TComponent* GetSelectedComponent(int32_t Index) override;
  TComponent* CreateComponent(TComponentClass ComponentClass, TComponent* Parent, int32_t Left,
                              int32_t Top, int32_t Width, int32_t Height) override;
  std::string GetUnitName() override;
  std::string GetComponentNameAt(int32_t Index) override;
  int32_t GetPixelsPerInch() override;
  std::string GetCaption() override;
  bool IsInherited() override;
  void BeginUpdate() override;
  uint8_t GetBorderStyle() override;
  int32_t GetClientWidth() override;
  bool IsActive() override;
  int32_t GetClientHeight() override;
  std::string GetComponentClassName(int32_t Index) override;
  void EndUpdate() override;
  void SetCaption(const std::string& Caption) override;
  void SetBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height) override;
  void SelectComponent(TComponent* Component) override;
  void AddToSelection(TComponent* Component) override;
  void DeselectComponent(TComponent* Component) override;
  void SelectAll() override;
  void AlignToGrid() override;
  void BringToFront() override;
  void SendToBack() override;
  void Close() override;
  void Revert() override;
  void Refresh() override;
  void Notify(TComponent* Component, TOperation Operation) override;
};
