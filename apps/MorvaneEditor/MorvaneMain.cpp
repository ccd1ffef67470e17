/*
 * Runs the editor's main strip window. It reads the settings, loads design packages into the
 * component palette, and tracks the open designed forms. FFormFiles pairs each designer with its
 * file name, which is empty for a new form. A designer's OnDestroy reaches DesignerDestroyed,
 * which drops its entry and its mark in FTextForms, the set of designers that save as text.
 * Handlers act on ActiveDesigner. UpdateEditItems runs on every idle to refresh the Undo and Redo
 * items and the structure window. Run detaches a designer from its form so that the form behaves
 * live, and Edit reattaches it. Notification frees the designer when its running form is
 * destroyed.
 */
#include "apps/MorvaneEditor/MorvaneMain.h"

#include "apps/MorvaneEditor/EditorSettings.h"
#include "apps/MorvaneEditor/FormText.h"
#include "apps/MorvaneEditor/FormTextWindow.h"
#include "apps/MorvaneEditor/RecentFiles.h"
#include "apps/MorvaneEditor/StructureWindow.h"
#include "apps/MorvaneEditor/MorvaneMainForm.h"
#include "apps/MorvaneEditor/ProgramParams.h"
#include "apps/MorvaneEditor/TestForm.h"
#include "editors/ObjAPal.h"
#include "inspector/ObjInsp.h"
#include "library/DCLIntf.h"
#include "library/ObjCPal.h"
#include "library/ObjPkg.h"
#include "library/ObjStart.h"
#include "platform/config/IniFiles.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/controls/Application.h"
#include "platform/controls/MessageDialogs.h"
#include "platform/controls/Screen.h"
#include "platform/controls/dialogs/OpenDialog.h"
#include "platform/controls/dialogs/SaveDialog.h"
#include "platform/controls/extctrls/Bevel.h"
#include "platform/controls/extctrls/Panel.h"
#include "platform/controls/extctrls/SpeedButton.h"
#include "platform/controls/extctrls/Splitter.h"
#include "platform/controls/menus/MainMenu.h"
#include "platform/controls/menus/MenuItem.h"
#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/graphics/Bitmap.h"
#include "platform/windows/Modules.h"
#include "platform/windows/Windows.h"

// Registers each handler under its method's name; renaming a method requires changing its string
// here as well.
void TAppBuilder::Publish(TPublisher<TAppBuilder>& p) {
  p.Method<&TAppBuilder::FormCreate>("FormCreate");
  p.Method<&TAppBuilder::FormDestroy>("FormDestroy");
  p.Method<&TAppBuilder::FormClose>("FormClose");
  p.Method<&TAppBuilder::btnNewClick>("btnNewClick");
  p.Method<&TAppBuilder::FileNewFormItemClick>("FileNewFormItemClick");
  p.Method<&TAppBuilder::btnOpenReportClick>("btnOpenReportClick");
  p.Method<&TAppBuilder::FileOpenItemClick>("FileOpenItemClick");
  p.Method<&TAppBuilder::btnSaveReportClick>("btnSaveReportClick");
  p.Method<&TAppBuilder::FileSaveItemClick>("FileSaveItemClick");
  p.Method<&TAppBuilder::FileSaveAsItemClick>("FileSaveAsItemClick");
  p.Method<&TAppBuilder::FileSaveAllItemClick>("FileSaveAllItemClick");
  p.Method<&TAppBuilder::FileCloseItemClick>("FileCloseItemClick");
  p.Method<&TAppBuilder::FileCloseAllItemClick>("FileCloseAllItemClick");
  p.Method<&TAppBuilder::FileExitItemClick>("FileExitItemClick");
  p.Method<&TAppBuilder::EditCutItemClick>("EditCutItemClick");
  p.Method<&TAppBuilder::EditCopyItemClick>("EditCopyItemClick");
  p.Method<&TAppBuilder::EditPasteItemClick>("EditPasteItemClick");
  p.Method<&TAppBuilder::EditDeleteItemClick>("EditDeleteItemClick");
  p.Method<&TAppBuilder::EditUndoItemClick>("EditUndoItemClick");
  p.Method<&TAppBuilder::EditRedoItemClick>("EditRedoItemClick");
  p.Method<&TAppBuilder::EditSelectAllClick>("EditSelectAllClick");
  p.Method<&TAppBuilder::ViewSwapSourceFormItemClick>("ViewSwapSourceFormItemClick");
  p.Method<&TAppBuilder::ViewStructureItemClick>("ViewStructureItemClick");
  p.Method<&TAppBuilder::ViewObjectInspectorClick>("ViewObjectInspectorClick");
  p.Method<&TAppBuilder::AdvSpeedButton1Click>("AdvSpeedButton1Click");
  p.Method<&TAppBuilder::AdvSpeedButton2Click>("AdvSpeedButton2Click");
  p.Method<&TAppBuilder::btnRunClick>("btnRunClick");
  p.Method<&TAppBuilder::btnEditClick>("btnEditClick");
}

// Only WM_GETMINMAXINFO is mapped; WMGetMinMaxInfo uses it to hold the window's height.
void TAppBuilder::Messages(TMessageMap<TAppBuilder>& map) {
  map.On<&TAppBuilder::WMGetMinMaxInfo>(WM_GETMINMAXINFO);
}

namespace {
// Finds a component owned by root by name and casts it to T through ObjectAs.
template <class T>
T* Found(TComponent* root, const char* name) {
  return ObjectAs<T>(root->FindComponent(name));
}
}  // namespace

void TAppBuilder::Loaded() {
  // The inherited load creates the components from the resource, so the lookups below must come
  // after it. LoadToolBarGlyphs must come after the lookups, because it reads the button fields.
  inherited::Loaded();
  Bevel1 = Found<TBevel>(this, "Bevel1");
  Panel1 = Found<TPanel>(this, "Panel1");
  Splitter1 = Found<TSplitter>(this, "Splitter1");
  Panel2 = Found<TPanel>(this, "Panel2");
  btnNew = Found<TSpeedButton>(this, "btnNew");
  btnOpenReport = Found<TSpeedButton>(this, "btnOpenReport");
  btnSaveReport = Found<TSpeedButton>(this, "btnSaveReport");
  AdvSpeedButton2 = Found<TSpeedButton>(this, "AdvSpeedButton2");
  AdvSpeedButton1 = Found<TSpeedButton>(this, "AdvSpeedButton1");
  btnEdit = Found<TSpeedButton>(this, "btnEdit");
  btnRun = Found<TSpeedButton>(this, "btnRun");
  MainMenu1 = Found<TMainMenu>(this, "MainMenu1");
  FileClosedFilesItem = Found<TMenuItem>(this, "FileClosedFilesItem");
  EditUndoItem = Found<TMenuItem>(this, "EditUndoItem");
  EditRedoItem = Found<TMenuItem>(this, "EditRedoItem");
  OpenFileDialog = Found<TOpenDialog>(this, "OpenFileDialog");
  SaveFileDialog = Found<TSaveDialog>(this, "SaveFileDialog");
  PackageDialog = Found<TOpenDialog>(this, "PackageDialog");
  LoadToolBarGlyphs();
}

// The glyphs are program resources rather than part of the form resource, so
// that their generator can redraw them without touching the form's text.
void TAppBuilder::LoadToolBarGlyphs() {
  // Each button is paired with the name of its glyph resource.
  const std::pair<TSpeedButton*, const char*> glyphs[] = {
      {btnNew, "NEWFORM"},           {btnOpenReport, "OPENFORM"}, {btnSaveReport, "SAVEFORM"},
      {AdvSpeedButton2, "OPENPACKAGE"}, {AdvSpeedButton1, "ALIGNPALETTE"},
      {btnEdit, "EDITFORM"},         {btnRun, "RUNFORM"},
  };
  // Each glyph is loaded from the program module's resources (HInstance) under its paired name.
  for (auto [button, name] : glyphs) button->Glyph()->LoadFromResourceName(HInstance(), name);
}

// ---- start and end ---------------------------------------------------------------

void TAppBuilder::FormCreate(TObject*) {
  // Created before the steps below: NewDesignForm and UpdateRunButtons use FFormFiles, and
  // ApplySettings may replace the default form class.
  FFormFiles = new TStringList();
  FFormClass = TTestForm::StaticClass();
  // Refreshes the Undo and Redo items whenever the application goes idle; FormDestroy clears this
  // handler.
  Application->OnIdle = [this](TObject*, bool&) { UpdateEditItems(); };

  // Made before ApplySettings, which refreshes it after the packages are loaded.
  CompPal = new TComponentPalette(this);
  CompPal->SetName("CompPal");
  CompPal->SetParent(Panel2);
  CompPal->SetAlign(alClient);

  // A failing step is shown and ends the start-up there, as the platform
  // shows any error of a form's creation; the window itself stays.
  try {
    ApplySettings();

    // The strip spans the screen's width from the top-left corner. The inspector and new forms are
    // placed below it using its Top and Height, so it is sized before they are placed.
    SetLeft(0);
    SetTop(0);
    SetWidth(Screen->Width());

    PlaceInspector();
    RebuildReopenMenu();
    // Comes last, so that the form it opens gets the settings' form class and appears below the
    // strip.
    OpenCommandLineForm();
  } catch (...) {
    Application->HandleException(this);
  }
}

void TAppBuilder::OpenCommandLineForm() {
  // The first command-line argument names a form file; with no argument, nothing is opened.
  const std::string name = ParamStr(1);
  if (name.empty()) return;
  // Later Open dialogs start in that file's folder.
  OpenFileDialog->SetInitialDir(ExtractFilePath(name));
  // A file that cannot be read leaves the empty form bound to that name.
  if (FileExists(name))
    OpenFormFile(name);
  else
    NewDesignForm(name);
}

void TAppBuilder::ApplySettings() {
  {
    // The settings file is held only for this block; CompPal->Refresh runs after it is released.
    const TIniFile settings(SettingsFileName());
    const std::string formClass = settings.ReadString("Form", "FormClass", "");
    // An empty or missing FormClass keeps TTestForm as the default form class.
    if (!formClass.empty()) FFormClass = FindClass(formClass);
    LoadSettingsPackages(settings);
    HideSettingsComponents(settings);
  }
  CompPal->Refresh();
}

void TAppBuilder::LoadSettingsPackages(const TIniFile& Settings) {
  TStringList packages;
  Settings.ReadSection("Packages", &packages);
  // An empty or absent Packages section falls back to the registry list. Each key of the section,
  // or each registry value name, is taken as a package to load.
  if (packages.Count() == 0) ReadKnownPackages(&packages);
  for (int32_t i = 0; i < packages.Count(); ++i) {
    // One package that cannot be loaded is reported by name; the others,
    // the hidden entries and the rest of the start-up still follow, so a
    // stale entry does not leave the editor without its windows.
    try {
      LoadDesignPackage(packages.Strings(i));
    } catch (const Exception&) {
      Application->HandleException(this);
    }
  }
}

void TAppBuilder::HideSettingsComponents(const TIniFile& Settings) {
  TStringList lines;
  // Each line reads page=value. For example, "Page1=ALL" hides the whole page, and "Page1=TBevel"
  // passes "TBevel" to HideComponents for that page.
  Settings.ReadSectionValues("Hide Components", &lines);
  for (int32_t i = 0; i < lines.Count(); ++i) {
    const std::string page = lines.Names(i);
    // Values answers the first line of that page, so a page named twice
    // takes the first line's value both times.
    const std::string value = Trim(lines.Values(page));
    // SameText ignores case, so "all" and "All" also hide the whole page.
    if (SameText(value, "ALL"))
      HideComponentPage(page);
    else
      HideComponents(page, value);
  }
}

void TAppBuilder::PlaceInspector() {
  if (!GlobalInspector) return;
  GlobalInspector->SetLeft(0);
  // At the left edge, directly under the strip.
  GlobalInspector->SetTop(Top() + Height());
  GlobalInspector->Show();
}

void TAppBuilder::FormDestroy(TObject*) {
  // Cleared first, so that no idle refresh reaches a window being destroyed.
  Application->OnIdle.Clear();
  // Designers outlive the window when the program ends; they must not call
  // back into it.
  for (int32_t i = 0; i < FFormFiles->Count(); ++i)
    static_cast<TObjectEditor*>(FFormFiles->Objects(i))->OnDestroy.Clear();
  delete FFormFiles;
  // Nulled because DesignerDestroyed and UpdateRunButtons check FFormFiles and must then do
  // nothing.
  FFormFiles = nullptr;
}

void TAppBuilder::FormClose(TObject*, TCloseAction& Action) {
  // A cancelled prompt, or a cancelled Save As for a new form, keeps the window open.
  if (!SaveModified(true)) Action = caNone;
}

// ---- handlers ----------------------------------------------------------------------

void TAppBuilder::btnNewClick(TObject*) { NewDesignForm(""); }
void TAppBuilder::FileNewFormItemClick(TObject*) { NewDesignForm(""); }
void TAppBuilder::btnOpenReportClick(TObject*) { OpenForm(); }
void TAppBuilder::FileOpenItemClick(TObject*) { OpenForm(); }
void TAppBuilder::btnSaveReportClick(TObject*) { SaveForm(); }
void TAppBuilder::FileSaveItemClick(TObject*) { SaveForm(); }

void TAppBuilder::FileSaveAsItemClick(TObject*) {
  std::string FileName;
  // FileName receives the chosen name, or stays empty on cancel; this handler does not use it.
  SaveFormAs(FileName);
}

// Saves every modified form without asking; an unnamed form still opens the Save As dialog.
void TAppBuilder::FileSaveAllItemClick(TObject*) { SaveModified(false); }
void TAppBuilder::FileCloseItemClick(TObject*) { CloseForm(); }
void TAppBuilder::FileCloseAllItemClick(TObject*) { CloseAllForms(); }
void TAppBuilder::FileExitItemClick(TObject*) { Close(); }

void TAppBuilder::EditCutItemClick(TObject*) {
  if (TObjectEditor* d = ActiveDesigner()) d->CutToClipboard();
}

void TAppBuilder::EditCopyItemClick(TObject*) {
  if (TObjectEditor* d = ActiveDesigner()) d->CopyToClipboard();
}

void TAppBuilder::EditPasteItemClick(TObject*) {
  if (TObjectEditor* d = ActiveDesigner()) d->PasteFromClipboard();
}

void TAppBuilder::EditDeleteItemClick(TObject*) {
  if (TObjectEditor* d = ActiveDesigner()) d->DeleteSelection();
}

void TAppBuilder::EditUndoItemClick(TObject*) {
  if (TObjectEditor* d = ActiveDesigner()) d->History.Undo();
  // Refreshed at once rather than at the next idle, so the captions already name the next step.
  UpdateEditItems();
}

void TAppBuilder::EditRedoItemClick(TObject*) {
  if (TObjectEditor* d = ActiveDesigner()) d->History.Redo();
  UpdateEditItems();
}

void TAppBuilder::EditSelectAllClick(TObject*) {
  if (TObjectEditor* d = ActiveDesigner()) d->SelectAll();
}

void TAppBuilder::ViewSwapSourceFormItemClick(TObject*) {
  // ShowFormText answers false without a window for a null or running designer; the refresh runs
  // either way.
  ShowFormText(ActiveDesigner());
  UpdateEditItems();
}

void TAppBuilder::UpdateEditItems() {
  if (!EditUndoItem || !EditRedoItem) return;
  TObjectEditor* d = ActiveDesigner();
  auto show = [](TMenuItem* Item, const std::string& Verb, const std::string& Step) {
    // Example: an undo step named "Move" gives "&Undo Move", enabled; with no step the caption is
    // "&Undo", disabled.
    const std::string caption = Step.empty() ? Verb : Verb + " " + Step;
    // A changed item rebuilds the menu bar: only what differs is set.
    if (Item->Caption() != caption) Item->SetCaption(caption);
    if (Item->Enabled() != !Step.empty()) Item->SetEnabled(!Step.empty());
  };
  show(EditUndoItem, "&Undo", d ? d->History.UndoName() : "");
  show(EditRedoItem, "&Redo", d ? d->History.RedoName() : "");
  // Synced only while shown, so a hidden structure window costs nothing on idle.
  if (FStructure && FStructure->Visible()) FStructure->Sync(d);
}

void TAppBuilder::ViewStructureItemClick(TObject*) {
  // Made on first use; after that it is only shown or hidden.
  if (!FStructure) {
    FStructure = new TStructureWindow(this);
    // Beside the inspector, below it.
    FStructure->SetLeft(0);
    // Placed 8 pixels below the inspector, or at the top when there is no inspector.
    FStructure->SetTop(GlobalInspector ? GlobalInspector->Top() + GlobalInspector->Height() + 8 : 0);
  }
  FStructure->SetVisible(!FStructure->Visible());
  UpdateEditItems();
}

void TAppBuilder::ViewObjectInspectorClick(TObject*) {
  if (GlobalInspector) GlobalInspector->SetVisible(!GlobalInspector->Visible());
}

void TAppBuilder::AdvSpeedButton1Click(TObject*) { ShowAlignPalette(); }

// Only the first of several chosen files is loaded; the package is not
// remembered in the settings file.
void TAppBuilder::AdvSpeedButton2Click(TObject*) {
  if (!PackageDialog->Execute()) return;
  LoadDesignPackage(PackageDialog->FileName());
  // Refreshed so the package's components appear on the palette.
  CompPal->Refresh();
}

void TAppBuilder::btnRunClick(TObject*) {
  TObjectEditor* d = ActiveDesigner();
  // Only one form runs at a time, and there must be an active designer.
  if (FRunForm || !d) return;
  FRunDesigner = d;
  FRunForm = d->Form;
  // Cleared before SetEditControl(nullptr) detaches the form. The designer stays in FRunDesigner
  // for btnEditClick to reattach, and FreeNotification makes Notification hear if the form is
  // destroyed while it runs.
  d->FreeOnDetach = false;
  d->SetEditControl(nullptr);
  FRunForm->FreeNotification(this);
  UpdateRunButtons();
}

void TAppBuilder::btnEditClick(TObject*) {
  if (!FRunForm || !FRunDesigner) return;
  // Reverses btnRunClick step by step: restore the flag, reattach the form, drop the notification,
  // clear both fields.
  FRunDesigner->FreeOnDetach = true;
  FRunDesigner->SetEditControl(FRunForm);
  FRunForm->RemoveFreeNotification(this);
  FRunForm = nullptr;
  FRunDesigner = nullptr;
  UpdateRunButtons();
}

void TAppBuilder::Notification(TComponent* AComponent, TOperation Operation) {
  inherited::Notification(AComponent, Operation);
  // Only the removal of the running form matters here.
  if (Operation != opRemove || !FRunForm || AComponent != FRunForm) return;
  // Nothing will put the designer back on this form: free it, which also
  // removes its entry through OnDestroy.
  TObjectEditor* designer = FRunDesigner;
  // The fields are cleared before Free, so UpdateRunButtons, reached from DesignerDestroyed during
  // the free, already sees no running form.
  FRunForm = nullptr;
  FRunDesigner = nullptr;
  designer->Free();
  UpdateRunButtons();
}

void TAppBuilder::UpdateRunButtons() {
  if (!FFormFiles) return;
  // Run needs at least one open form and nothing running; Edit is enabled only while a form runs.
  btnRun->SetEnabled(!FRunForm && FFormFiles->Count() > 0);
  btnEdit->SetEnabled(FRunForm != nullptr);
}

void TAppBuilder::WMGetMinMaxInfo(TMessage& Message) {
  // The inherited handling fills the structure first. Then the maximized height and the largest
  // tracking height are both set to the current height, so the strip cannot be made taller by
  // maximizing or dragging.
  DispatchFrom(inherited::ClassMessageTable(), Message);
  MINMAXINFO* info = reinterpret_cast<MINMAXINFO*>(Message.LParam);
  info->ptMaxSize.Y = Height();
  info->ptMaxTrackSize.Y = Height();
}

// ---- forms and files ------------------------------------------------------------------

TObjectEditor* TAppBuilder::NewDesignForm(const std::string& FileName) {
  // Owned by Application, not by this window, so a form lives independently of the strip.
  auto* form = ObjectAs<TCustomForm>(CreateComponent(FFormClass, Application));
  // Beside the inspector window, below the strip.
  form->SetBounds(GlobalInspector ? GlobalInspector->Width() : 0, Top() + Height(), 500, 400);
  // Named uniquely among Application's components, from the class's base name.
  form->SetName(UniqueComponentName(Application, ComponentBaseName(FFormClass)));
  // Shown as a form, not only as a window: the platform shows a form's
  // controls only while the form itself is Visible.
  form->Show();
  // The window system places a shown window a moment later; let that move
  // arrive before the designer watches the form, or a new form would start
  // out modified.
  Application->ProcessMessages();
  TObjectEditor* designer = CreateDesigner(form, GlobalInspector);
  designer->LiveDrag = true;
  // Lining controls up with their neighbours is what users of the editor
  // want more often than the grid.
  designer->AlignmentGuides = true;
  designer->OnDestroy.Bind<&TAppBuilder::DesignerDestroyed>(this);
  // The entry is added last, under the given name, which is empty for a new form.
  FFormFiles->AddObject(FileName, designer);
  UpdateRunButtons();
  return designer;
}

void TAppBuilder::OpenForm() {
  if (OpenFileDialog->Execute()) OpenFormFile(OpenFileDialog->FileName());
}

void TAppBuilder::OpenFormFile(std::string FileName) {
  // The comparison ignores case through UpperCase, so a source file such as "Unit1.pas" opens
  // "Unit1.DFM" beside it.
  if (UpperCase(ExtractFileExt(FileName)) == ".PAS") FileName = ChangeFileExt(FileName, ".DFM");
  TObjectEditor* designer = NewDesignForm(FileName);
  // The load comes after NewDesignForm has bound the name. LoadFormFile answers whether the file
  // was text, and that becomes the form's save format.
  SetTextForm(designer, LoadFormFile(designer, FileName));
  RememberFile(FileName);
  // Once the form is open, one message says what it holds that this program
  // keeps without understanding.
  if (!designer->LoadReport.empty()) MessageDlg(designer->LoadReport, mtInformation, TMsgDlgButtons{mbOK}, 0);
}

bool TAppBuilder::SaveForm() {
  TObjectEditor* d = ActiveDesigner();
  if (!d) return true;
  // EntryOf answers -1 for a designer not in the list; such a designer is treated like an unnamed
  // form.
  const int32_t entry = EntryOf(d);
  const std::string name = entry >= 0 ? FFormFiles->Strings(entry) : std::string();
  if (!name.empty()) {
    SaveFormFile(d, name, IsTextForm(d));
    d->ClearModified();
    RememberFile(name);
    return true;
  }
  std::string chosen;
  SaveFormAs(chosen);
  // An empty name means the dialog was cancelled, and that counts as not saved.
  return !chosen.empty();
}

void TAppBuilder::SaveFormAs(std::string& FileName) {
  FileName.clear();
  TObjectEditor* d = ActiveDesigner();
  if (!d) return;
  const int32_t entry = EntryOf(d);
  SaveFileDialog->SetFileName(entry >= 0 ? FFormFiles->Strings(entry) : std::string());
  // The filter's second entry is the text form; the dialog offers the
  // format the form has now.
  SaveFileDialog->SetFilterIndex(IsTextForm(d) ? 2 : 1);
  if (!SaveFileDialog->Execute()) return;
  const std::string chosen = SaveFileDialog->FileName();
  // The format follows the filter left selected in the dialog, not the file's extension.
  const bool text = SaveFileDialog->FilterIndex() == 2;
  SaveFormFile(d, chosen, text);
  SetTextForm(d, text);
  FileName = chosen;
  // The entry takes the new name, so a later Save writes to it without asking.
  if (entry >= 0) FFormFiles->Put(entry, chosen);
  d->ClearModified();
  RememberFile(chosen);
}

bool TAppBuilder::SaveModified(bool Ask) {
  // A detached designer writes nothing: a changed form that runs goes back
  // into design mode to be saved.
  if (FRunDesigner && FRunDesigner->IsModified) btnEditClick(this);
  for (int32_t i = 0; i < FFormFiles->Count(); ++i) {
    auto* d = static_cast<TObjectEditor*>(FFormFiles->Objects(i));
    if (!d->IsModified) continue;
    if (Ask) {
      const int32_t answer = AskSave(FFormFiles->Strings(i), d);
      // Cancel stops the whole pass; forms already saved earlier in the pass stay saved.
      if (answer == mrCancel) return false;
      if (answer == mrNo) continue;
    }
    // SaveForm acts on ActiveDesigner, so this form is made the active window first.
    ActivateDesignedForm(d);
    // A cancelled Save As for an unnamed form also stops the pass and answers false.
    if (!SaveForm()) return false;
  }
  return true;
}

int32_t TAppBuilder::AskSave(const std::string& FileName, TObjectEditor* Designer) {
  std::string label = FileName;
  // An unnamed form is labelled by its form's name, for example: New Report "Form1".
  if (label.empty()) label = "New Report \"" + FormOf(Designer)->Name() + "\"";
  return MessageDlg(label + " has been modified, save ?", mtConfirmation, mbYesNoCancel, 0);
}

void TAppBuilder::CloseForm() {
  TObjectEditor* d = ActiveDesigner();
  if (!d) return;
  // An unmodified form is released at once; a modified one is released only after SaveForm
  // succeeds.
  if (!d->IsModified || SaveForm()) d->Form->Release();
}

void TAppBuilder::CloseAllForms() {
  if (!SaveModified(true)) return;
  // Walks backward, because releasing a form can delete its entry through DesignerDestroyed.
  for (int32_t i = FFormFiles->Count() - 1; i >= 0; --i) {
    auto* d = static_cast<TObjectEditor*>(FFormFiles->Objects(i));
    // Cleared so that forms the user chose not to save are released without further questions.
    d->ClearModified();
    ActivateDesignedForm(d);
    FormOf(d)->Release();
  }
}

void TAppBuilder::DesignerDestroyed(TObject* Sender) {
  // FTextForms is cleaned even when FFormFiles is already gone during destruction.
  FTextForms.erase(static_cast<TObjectEditor*>(Sender));
  if (!FFormFiles) return;
  const int32_t entry = FFormFiles->IndexOfObject(Sender);
  if (entry >= 0) FFormFiles->Delete(entry);
  UpdateRunButtons();
}

TCustomForm* TAppBuilder::FormOf(TObjectEditor* Designer) const {
  // A running designer is detached from its form, so its form is taken from FRunForm.
  return Designer == FRunDesigner ? FRunForm : Designer->Form;
}

void TAppBuilder::ActivateDesignedForm(TObjectEditor* Designer) {
  TCustomForm* form = FormOf(Designer);
  form->BringToFront();
  // Also makes the form the active window, not just the topmost one.
  SetActiveWindow(form->Handle());
}

void TAppBuilder::SetTextForm(TObjectEditor* Designer, bool Text) {
  if (Text)
    FTextForms.insert(Designer);
  else
    FTextForms.erase(Designer);
}

void TAppBuilder::RememberFile(const std::string& FileName) {
  AddRecentFile(FileName);
  RebuildReopenMenu();
}

void TAppBuilder::RebuildReopenMenu() {
  if (!FileClosedFilesItem) return;
  // The items are made once and only hidden when unused: the item being
  // clicked may be the one whose file this rebuild drops.
  while (static_cast<size_t>(FileClosedFilesItem->Count()) < RecentFileLimit) {
    auto* item = new TMenuItem(nullptr);
    const size_t place = static_cast<size_t>(FileClosedFilesItem->Count());
    // Each item captures its position, not a file name, and reads the list again when clicked, so
    // it always opens the file now at that place.
    item->OnClick = [this, place](TObject*) {
      const std::vector<std::string> files = ReadRecentFiles();
      if (place < files.size()) ReopenFile(files[place]);
    };
    FileClosedFilesItem->Add(item);
  }
  const std::vector<std::string> files = ReadRecentFiles();
  for (size_t i = 0; i < RecentFileLimit; ++i) {
    TMenuItem* item = FileClosedFilesItem->Items(static_cast<int32_t>(i));
    item->SetVisible(i < files.size());
    // Example: the first file gets the caption "&1 Main.dfm", with 1 as its accelerator.
    if (i < files.size()) item->SetCaption("&" + std::to_string(i + 1) + " " + files[i]);
  }
  FileClosedFilesItem->SetEnabled(!files.empty());
}

void TAppBuilder::ReopenFile(std::string FileName) {
  // A file that no longer exists is taken off the list and the menu is rebuilt, instead of opening
  // it.
  if (!FileExists(FileName)) {
    MessageDlg("The file " + FileName + " no longer exists; it is taken off the Reopen list.",
               mtWarning, TMsgDlgButtons{mbOK}, 0);
    RemoveRecentFile(FileName);
    RebuildReopenMenu();
    return;
  }
  OpenFormFile(FileName);
}

int32_t TAppBuilder::EntryOf(TObjectEditor* Designer) const { return FFormFiles->IndexOfObject(Designer); }

// Registers the strip's class and TTestForm, so that FindClass and form resources can find them by
// name, and then registers the strip's form resource.
void RegisterMorvaneMain() {
  RegisterClasses({TAppBuilder::StaticClass(), TTestForm::StaticClass()});
  RegisterMorvaneMainResource();
}

void InitializeMorvaneMain() {
  // Registration happens on the first call only; the design environment is set up on every call.
  static bool registered = false;
  if (!registered) RegisterMorvaneMain();
  registered = true;
  InitDesignEnvironment(ClassOf<TObjectInspector>(), ClassOf<TObjectEditor>(), nullptr, nullptr, nullptr);
}
