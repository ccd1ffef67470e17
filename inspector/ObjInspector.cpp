// The inspector window: made from its form resource, it keeps the inspected
// components and the designer that property editors are given, refills its
// pages when the selection changes and meets the inspector contract that the
// designer calls.

#include "inspector/ObjDraw.h"
#include "inspector/ObjInsp.h"
#include "inspector/ObjInspForm.h"
#include "inspector/PopList.h"
#include "platform/classes/Strings.h"
#include "platform/controls/Application.h"
#include "platform/controls/FormResources.h"
#include "platform/controls/Screen.h"
#include "platform/controls/menus/MenuItem.h"
#include "platform/controls/menus/PopupMenu.h"
#include "platform/controls/tabs/PageControl.h"
#include "platform/core/SysUtils.h"

// Builds the inspector window from its registered form resource, links the named children found in
// it, and owns a default editor that serves as designer until a host passes another to SetEditor.
// SetRoot fills the component selector with the root and the components it owns. Choosing an
// entry, InspectObject or SetSelections replaces the owned selection list and refills the property
// and method grids. Free notifications on the root and the selected components let Notification
// drop entries, the selection and the root as they are freed. BeginUpdate and EndUpdate batch
// newly inserted components before they are listed.
void InitializeObjInspBitmaps();
void FinalizeObjInspBitmaps();

namespace {

// Looks a child up by the name it has in the form resource and converts it to T through ObjectAs;
// the fields set in the constructor depend on these strings matching those names exactly.
template <class T>
T* Found(TComponent* root, const char* name) {
  return ObjectAs<T>(root->FindComponent(name));
}

}  // namespace

// The owner argument is ignored: the window is made without an owner, using the standard editor
// class.
TObjectInspector::TObjectInspector(TComponent*) : TObjectInspector(nullptr, TObjEditor::StaticClass()) {}

// The order matters: InitInheritedComponent builds the children from the resource, so the lookups
// must follow it, and InitInspector must come after them because it places the grids on PropSheet
// and MethodSheet.
TObjectInspector::TObjectInspector(TComponent*, TClass EditorClass) : TObjInspector(nullptr) {
  // A host that did not start the unit still gets the window it expects.
  if (!FindFormResource(ClassName())) RegisterObjectInspectorResource();
  InitInheritedComponent(this, TCustomForm::StaticClass());
  PropBook = Found<TPageControl>(this, "PropBook");
  PropSheet = Found<TTabSheet>(this, "PropSheet");
  MethodSheet = Found<TTabSheet>(this, "MethodSheet");
  LocalPopupMenu = Found<TPopupMenu>(this, "LocalPopupMenu");
  Revert = Found<TMenuItem>(this, "Revert");
  Expand = Found<TMenuItem>(this, "Expand");
  Collapse = Found<TMenuItem>(this, "Collapse");
  miStayontop = Found<TMenuItem>(this, "miStayontop");
  miHide = Found<TMenuItem>(this, "miHide");
  Help1 = Found<TMenuItem>(this, "Help1");
  // Anything DoCreate sets off runs before the selector, grids and designer exist, which is why
  // FormResize checks for a missing PropBook or Selector.
  DoCreate();
  InitInspector(EditorClass);
}

TObjectInspector* TObjectInspector::CreateWithEditor(TClass EditorClass) {
  return new TObjectInspector(nullptr, EditorClass);
}

// The selection list, the default editor and the pending list belong to the window and are freed
// here; a host's editor is only unlinked, never freed.
TObjectInspector::~TObjectInspector() {
  delete Selection;
  Selection = nullptr;
  // A host's designer must not go on reporting to a window that is gone.
  if (Designer && Designer != DefaultDesigner && Designer->Inspector == this) Designer->Inspector = nullptr;
  Designer = nullptr;
  if (DefaultDesigner) DefaultDesigner->Free();
  DefaultDesigner = nullptr;
  delete PendingComponents;
  PendingComponents = nullptr;
}

// A null EditorClass falls back to the standard editor class, so DefaultDesigner always gets an
// instance.
void TObjectInspector::InitInspector(TClass EditorClass) {
  Selector = new TCompsCombo(this);
  Selector->SetParent(this);
  Selector->SetBounds(3, 3, Selector->Width(), Selector->Height());
  Selector->OnChange = [this](TObject* sender) { CompsChange(sender); };
  if (!EditorClass) EditorClass = TObjEditor::StaticClass();
  // This editor is owned by the window and freed in the destructor; editors passed to SetEditor
  // are only referenced.
  DefaultDesigner = ObjectAs<TObjEditor>(EditorClass->Create());
  DefaultDesigner->Inspector = this;
  Designer = DefaultDesigner;
  PropGrid = new TPropGrid(this, PropSheet);
  MethodGrid = new TMethodGrid(this, MethodSheet);
  PropFilter = MakeFilterBox(PropSheet, PropGrid, "PropFilter");
  MethodFilter = MakeFilterBox(MethodSheet, MethodGrid, "MethodFilter");
  // Puts the window near the bottom right of the screen; for example, a 1920 by 1080 screen and a
  // 300 by 500 window give left 1596 and top 552.
  SetLeft(Screen->Width() - Width() - 24);
  SetTop(Screen->Height() - Height() - 28);
  SortByDeclaration = false;
  // The page control goes below the selector now, not at the first resize.
  FormResize(this);
}

void TObjectInspector::FormCreate(TObject*) { PropBook->SetActivePage(PropSheet); }

void TObjectInspector::FormClose(TObject*, TCloseAction& Action) { Action = caHide; }

void TObjectInspector::miHideClick(TObject*) { Hide(); }

// The selector spans the client width less its left margin on both sides, and the page book fills
// the rest, 3 pixels below it; for example, a selector with top 3 and height 21 puts the book at
// top 27.
void TObjectInspector::FormResize(TObject*) {
  if (!PropBook) return;
  TRect r = ClientRect();
  if (Selector && Selector->Visible()) {
    Selector->SetWidth(r.Width() - 2 * Selector->Left());
    int32_t top = Selector->Top() + Selector->Height() + 3;
    PropBook->SetBounds(0, top, r.Right, r.Bottom - top);
  } else {
    PropBook->SetBounds(0, 0, r.Right, r.Bottom);
  }
}

void TObjectInspector::miStayontopClick(TObject*) {
  miStayontop->SetChecked(!miStayontop->Checked());
  SetStayOnTop(miStayontop->Checked());
}

// The active control is remembered across the change of form style and given back if it can still
// take the focus.
void TObjectInspector::SetStayOnTop(bool Value) {
  TWinControl* active = ActiveControl();
  SetFormStyle(Value ? fsStayOnTop : fsNormal);
  if (active && active->CanFocus()) SetActiveControl(active);
}

// For example, a component named Button1 of class TButton is listed as "Button1: TButton".
std::string TObjectInspector::FormatSelectorEntry(TComponent* Component, const std::string& Name) {
  return Format("%s: %s", {Name, Component->ClassName()});
}

void TObjectInspector::AddToSelector(TComponent* Component) {
  Selector->Items()->AddObject(FormatSelectorEntry(Component, Component->Name()), Component);
}

// A linear search by pointer; false when there is no selection at all.
bool TObjectInspector::Selects(TPersistent* Instance) const {
  if (!Selection) return false;
  for (int32_t i = 0; i < Selection->Count(); ++i)
    if (Selection->Items(i) == Instance) return true;
  return false;
}

// Gives -1 both for null and for an instance that the selector does not list.
int32_t TObjectInspector::SelectorIndexOf(TPersistent* Instance) const {
  return Instance ? Selector->Items()->IndexOfObject(Instance) : -1;
}

TComponent* TObjectInspector::GetRoot() { return Root; }

// Setting the same root does nothing; otherwise the old root's notifications are dropped, and the
// selection and the selector are emptied before the new root is listed first, followed by the
// components it owns in their order.
void TObjectInspector::SetRoot(TComponent* R) {
  if (R == Root) return;
  if (Root) Root->RemoveFreeNotification(this);
  Root = R;
  ClearSelection();
  Selector->Items()->Clear();
  Selector->SetText("");
  if (!R) return;
  R->FreeNotification(this);
  AddToSelector(R);
  for (int32_t i = 0; i < R->ComponentCount(); ++i) AddToSelector(R->Components(i));
}

TComponentList* TObjectInspector::GetSelection() { return Selection; }

// Appends to List without clearing it, and adds nothing when there is no selection.
void TObjectInspector::GetSelections(TComponentList* List) {
  if (!Selection) return;
  for (int32_t i = 0; i < Selection->Count(); ++i) List->Add(Selection->Items(i));
}

TObjEditor* TObjectInspector::GetEditor() { return Designer; }

// Null restores the default editor. Each editor put in place is pointed at this window, and both
// grids are refreshed for it.
void TObjectInspector::SetEditor(TObjEditor* E) {
  if (!E) E = DefaultDesigner;
  if (E == Designer) return;
  Designer = E;
  E->Inspector = this;
  RefreshAll();
}

void TObjectInspector::RefreshValues() { PropGrid->RefreshValues(); }

void TObjectInspector::RefreshAll() {
  PropGrid->RefreshValues();
  MethodGrid->RefreshValues();
}

// Takes ownership of L: it either becomes the new Selection or, when it equals the current one, it
// is freed.
void TObjectInspector::SetSelections(TComponentList* L) {
  // Passing the current list back must return early, because ClearGrids would otherwise delete the
  // list about to be stored.
  if (L == Selection) return;
  if (!L) {
    ClearSelection();
    return;
  }
  if (Selection && L && Selection->Equals(L)) {
    L->Free();
    return;
  }
  // The selector text is set from L before ClearGrids deletes the old list and clears the rows.
  UpdateSelectorText(L);
  ClearGrids();
  Selection = L;
  for (int32_t i = 0; i < L->Count(); ++i)
    if (auto* component = dynamic_cast<TComponent*>(L->Items(i))) component->FreeNotification(this);
  FillGrid(PropSheet, PropGrid, tkProperties(), TPropObject::StaticClass());
  FillGrid(MethodSheet, MethodGrid, tkMethods(), TMethodObject::StaticClass());
  // The base class hears of the selection only after both grids have been filled.
  TObjInspector::SetSelections(L);
}

// With exactly one item, its selector entry is chosen and shown; an unlisted item shows its name
// path, and selector index -1 is used. Empty or multiple selections leave the selector blank.
void TObjectInspector::UpdateSelectorText(TComponentList* L) {
  if (L && L->Count() == 1) {
    TPersistent* object = L->Items(0);
    int32_t index = SelectorIndexOf(object);
    Selector->SelectIndex(index);
    Selector->SetText(index >= 0 ? Selector->Items()->Strings(index) : object->GetNamePath());
  } else {
    Selector->SetText("");
    Selector->SetItemIndex(-1);
  }
}

// The rows are cleared first, then the owned selection list is deleted.
void TObjectInspector::ClearGrids() {
  PropGrid->ClearRows();
  MethodGrid->ClearRows();
  delete Selection;
  Selection = nullptr;
}

// The new one-item list is handed to SetSelections, which owns it from then on; the selector index
// is set afterwards, to -1 when the instance is not listed.
void TObjectInspector::InspectObject(TPersistent* Instance) {
  auto* list = new TComponentList();
  list->Add(Instance);
  SetSelections(list);
  Selector->SetItemIndex(SelectorIndexOf(Instance));
}

void TObjectInspector::ClearSelection() {
  ClearGrids();
  PropGrid->SetVisible(false);
  MethodGrid->SetVisible(false);
}

// Components inserted from now on are collected instead of listed; a pending list left from an
// earlier BeginUpdate is discarded.
void TObjectInspector::BeginUpdate() {
  Selector->Items()->BeginUpdate();
  delete PendingComponents;
  PendingComponents = new TList();
}

void TObjectInspector::EndUpdate() {
  if (PendingComponents) {
    TList* pending = PendingComponents;
    PendingComponents = nullptr;
    // PendingComponents is cleared before this loop, so inserts reported meanwhile are listed at
    // once instead of being lost with the old list.
    for (int32_t i = 0; i < pending->Count(); ++i) AddToSelector(static_cast<TComponent*>(pending->Get(i)));
    delete pending;
  }
  Selector->Items()->EndUpdate();
}

// Unlisted components are ignored; the shown text changes only when it was showing the old entry.
void TObjectInspector::ComponentRenamed(TComponent* Component, const std::string&, const std::string& NewName) {
  int32_t index = SelectorIndexOf(Component);
  if (index < 0) return;
  std::string old = Selector->Items()->Strings(index);
  std::string renamed = FormatSelectorEntry(Component, NewName);
  if (Selector->Text() == old) Selector->SetText(renamed);
  Selector->Items()->Put(index, renamed);
}

void TObjectInspector::Notification(TComponent* AComponent, TOperation Operation) {
  inherited::Notification(AComponent, Operation);
  // Nothing is done while the application itself is being destroyed.
  if (Application && Application->ComponentState().Contains(csDestroying)) return;
  // The window's own parts go first when it is freed.
  if (Operation == opRemove) {
    if (AComponent == Selector) Selector = nullptr;
    if (AComponent == PropGrid) PropGrid = nullptr;
    if (AComponent == MethodGrid) MethodGrid = nullptr;
  }
  // Once any of the window's own parts is gone, or the window is being destroyed, the rest of the
  // bookkeeping stops.
  if (!Selector || !PropGrid || !MethodGrid || ComponentState().Contains(csDestroying)) return;
  if (Operation == opRemove) {
    // Freeing any one selected component clears the whole selection, not just that item.
    if (Selects(AComponent)) {
      // A value typed for a component that is going away has nowhere to go.
      for (TPropGrid* grid : {PropGrid, static_cast<TPropGrid*>(MethodGrid)})
        if (TPropInplaceEditor* editor = grid->PropEditor()) editor->SetModified(false);
      ClearSelection();
    }
    int32_t index = SelectorIndexOf(AComponent);
    if (index >= 0) {
      // The item index is reset before the entry is deleted.
      Selector->SetItemIndex(-1);
      Selector->Items()->Delete(index);
    }
    // A component freed during an update is taken off the pending list so that EndUpdate does not
    // list it.
    if (PendingComponents) PendingComponents->Remove(AComponent);
    if (AComponent == Root) {
      Root = nullptr;
      Selector->Items()->Clear();
      Selector->SetText("");
    }
  } else if (Operation == opInsert && Root && AComponent->Owner() == Root) {
    // Only components owned by the root are added, and they are batched while an update is
    // running.
    if (PendingComponents)
      PendingComponents->Add(AComponent);
    else
      AddToSelector(AComponent);
  }
}

// A user choice: index -1 is ignored; otherwise the chosen object is inspected and the designer is
// told to select it as well.
void TObjectInspector::CompsChange(TObject*) {
  int32_t index = Selector->ItemIndex();
  if (index < 0) return;
  auto* object = dynamic_cast<TPersistent*>(Selector->Items()->Objects(index));
  InspectObject(object);
  Designer->SelectComponent(object);
}

// Registers each form handler under its own name, the name by which the form's events are bound to
// it.
void TObjectInspector::Publish(TPublisher<TObjectInspector>& p) {
  p.Method<&TObjectInspector::FormCreate>("FormCreate");
  p.Method<&TObjectInspector::FormClose>("FormClose");
  p.Method<&TObjectInspector::FormResize>("FormResize");
  p.Method<&TObjectInspector::CompsChange>("CompsChange");
  p.Method<&TObjectInspector::miStayontopClick>("miStayontopClick");
  p.Method<&TObjectInspector::miHideClick>("miHideClick");
}

// Bitmaps are set up before the form resource is registered, and FinalizeObjInsp undoes both in
// reverse order.
void InitializeObjInsp() {
  InitializeObjInspBitmaps();
  RegisterObjectInspectorResource();
}

void FinalizeObjInsp() {
  UnregisterObjectInspectorResource();
  FinalizeObjInspBitmaps();
}
