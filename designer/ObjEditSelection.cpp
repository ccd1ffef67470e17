#include "designer/EditContainer.h"
#include "designer/ObjEdit.h"

#include <algorithm>

// The selection: which items are selected, their grab and marks, and what the
// inspector is told.

bool TObjectEditor::IsSelected(TControl* Item) const {
  return std::find(Selection.begin(), Selection.end(), Item) != Selection.end();
}

void TObjectEditor::AddToSelection(TControl* Item, bool ClearFirst) {
  if (ClearFirst) UnselectAll();
  if (!Item || IsSelected(Item)) return;
  Selection.push_back(Item);
  // Whoever frees a selected item, the designer hears of it before it goes.
  Grab->FreeNotification(Item);
  if (Selection.size() == 1) {
    Grab->SetControl(Item);
    if (DragState.Kind == dkNone) Grab->SetVisible(true);
  } else {
    if (Grab->Visible) {
      Grab->SetVisible(false);
      if (Grab->Control) DrawSelectionMarks(Grab->Control);
    }
    DrawSelectionMarks(Item);
  }
  new TEditSelector(this, Item);  // frees itself on WM_UNSELECT
}

void TObjectEditor::RemoveFromSelection(TControl* Item) {
  auto it = std::find(Selection.begin(), Selection.end(), Item);
  if (it == Selection.end()) return;
  Selection.erase(it);
  Grab->RemoveFreeNotification(Item);
  Item->Perform(WM_UNSELECT, 0, 0);
  EraseSelectionMarks(Item);
  if (Item == Grab->Control) Grab->SetControl(nullptr);
  if (Selection.size() == 1) GrabOnlyItem();
}

void TObjectEditor::SelectAll() {
  if (!EditControl || !Form) return;
  UnselectAll();
  for (int32_t i = 0; i < Form->ComponentCount(); ++i) {
    TComponent* component = Form->Components(i);
    auto* control = dynamic_cast<TControl*>(component);
    if (control && control != EditControl && EditControl->ContainsControl(control))
      AddToSelection(control, false);
    else if (!control)
      AddToSelection(ContainerFor(component), false);
  }
  NotifySelection();
}

void TObjectEditor::GrabOnlyItem() {
  TControl* remaining = Selection.front();
  // The last one's mark painter goes: one item shows handles, not marks.
  remaining->Perform(WM_UNSELECT, 0, 0);
  EraseSelectionMarks(remaining);
  if (remaining == Grab->Control)
    Grab->Reposition();
  else
    Grab->SetControl(remaining);
  if (DragState.Kind == dkNone) Grab->SetVisible(true);
}

void TObjectEditor::UnselectAll() {
  // Taken out of the list first: a painter's unhooking may reach back here.
  std::vector<TControl*> items;
  items.swap(Selection);
  for (TControl* item : items) item->Perform(WM_UNSELECT, 0, 0);
  for (TControl* item : items) EraseSelectionMarks(item);
  if (!Grab) return;
  Grab->SetControl(nullptr);
  for (TControl* item : items) Grab->RemoveFreeNotification(item);
}

namespace {
// A control freed with a plain delete of a stack object reaches its owner's
// notification as a bare component: its control parts are gone already.
bool IsWhole(TControl* item) { return dynamic_cast<TControl*>(static_cast<TComponent*>(item)) != nullptr; }
}  // namespace

void TObjectEditor::ForgetComponent(TComponent* Component) {
  if (LoadedList)
    std::erase_if(*LoadedList, [&](TControl* item) { return static_cast<TComponent*>(item) == Component; });
  auto it = std::find_if(Selection.begin(), Selection.end(),
                         [&](TControl* item) { return ComponentOf(item) == Component; });
  if (it == Selection.end()) return;
  TControl* item = *it;
  const bool whole = IsWhole(item);
  // A drag shows the selection: its outlines are erased while the item is
  // still part of it, unless the window they are drawn in went first.
  const bool dragging = DragState.Kind != dkNone;
  if (dragging) {
    if (!whole || !IsWindow(DragState.Window)) DragState.OnEnd = nullptr;
    EndTracking();
  }
  std::erase(Selection, item);
  Grab->RemoveFreeNotification(item);
  // The mark painter unhooks itself on this message, then the grab unhooks;
  // a control no longer whole has no procedure chain left to give back.
  if (whole) item->Perform(WM_UNSELECT, 1, 0);
  if (item == Grab->Control) {
    if (whole)
      Grab->SetControl(nullptr);
    else
      Grab->DropControl();
  }
  if (dragging) CancelTracking();
  if (Selection.size() == 1) GrabOnlyItem();
  if (Form && !Form->ComponentState().Contains(csDestroying)) NotifySelection();
}

void TObjectEditor::KeepSameParent(TControl* Reference) {
  if (Selection.empty()) return;
  TWinControl* parent = (Reference ? Reference : Selection.front())->Parent();
  bool removed = false;
  for (size_t i = Selection.size(); i-- > 0;) {
    if (i >= Selection.size()) continue;
    TControl* item = Selection[i];
    if (item->Parent() != parent) {
      RemoveFromSelection(item);
      removed = true;
    }
  }
  if (removed) NotifySelection();
}

void TObjectEditor::UnselectContainers() {
  for (size_t i = Selection.size(); i-- > 0;) {
    if (i >= Selection.size()) continue;
    TControl* item = Selection[i];
    if (dynamic_cast<TEditContainer*>(item)) RemoveFromSelection(item);
  }
}

void TObjectEditor::NotifySelection() {
  if (!Inspector) return;
  if (Selection.size() >= 2) {
    auto* list = new TComponentList;
    for (TControl* item : Selection) list->Add(ComponentOf(item));
    Inspector->SetSelections(list);
  } else if (Selection.size() == 1) {
    Inspector->InspectObject(ComponentOf(Grab->Control ? Grab->Control : Selection.front()));
  } else if (EditControl) {
    Inspector->InspectObject(EditControl);
  }
}

TComponent* TObjectEditor::PrimaryComponent() {
  return Grab && Grab->Visible && Grab->Control ? ComponentOf(Grab->Control) : nullptr;
}

bool TObjectEditor::IsDesignComponent(TComponent* Component) const {
  if (!Component || !Form || Component->Owner() != Form) return false;
  return dynamic_cast<TControl*>(Component) || !Component->HasParent();
}

TComponent* TObjectEditor::FindDesignComponent(TComponent* Component) const {
  while (Component && Component != Form && !IsDesignComponent(Component))
    Component = Component->GetParentComponent();
  return Component;
}

// A container of a non-visual component stands for that component; a control
// stands for itself.
TComponent* TObjectEditor::ComponentOf(TControl* Item) {
  if (auto* container = dynamic_cast<TEditContainer*>(Item)) return container->Component;
  return Item;
}

// ---- the selection side of TFormDesigner ------------------------------------------

void TObjectEditor::GetSelections(TComponentList* List) {
  if (!List) return;
  if (Inspector) {
    TComponentList* inspected = Inspector->GetSelection();
    for (int32_t i = 0; inspected && i < inspected->Count(); ++i) List->Add(inspected->Items(i));
  } else {
    for (TControl* item : Selection) List->Add(ComponentOf(item));
  }
}

namespace {
// The selection item that stands for a design component: the control
// itself, or the container of a non-visual one (null when it has none).
TControl* ItemOf(const TObjectEditor& designer, TComponent* component) {
  if (auto* control = dynamic_cast<TControl*>(component)) return control;
  return designer.FindContainer(component);
}
}  // namespace

void TObjectEditor::SelectComponent(TPersistent* Instance) {
  TComponent* old = PrimaryComponent();
  TComponent* found = FindDesignComponent(dynamic_cast<TComponent*>(Instance));
  if (found != old) {
    UnselectAll();
    if (found && found != Form)
      if (TControl* item = ItemOf(*this, found)) AddToSelection(item, false);
  }
  if (Inspector) Inspector->InspectObject(Instance);
}

void TObjectEditor::SetSelections(TComponentList* List) {
  const int32_t count = List ? List->Count() : 0;
  TComponent* found =
      count == 1 ? FindDesignComponent(dynamic_cast<TComponent*>(List->Items(0))) : nullptr;
  if (count != 1 || !found || found == Form) {
    UnselectAll();
  } else if (found != PrimaryComponent()) {
    if (TControl* item = ItemOf(*this, found)) AddToSelection(item, true);
  }
  if (Inspector) {
    auto* copy = new TComponentList;
    for (int32_t i = 0; i < count; ++i) copy->Add(List->Items(i));
    Inspector->SetSelections(copy);
  }
}
