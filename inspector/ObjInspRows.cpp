// The rows of the two pages: making them from the property editors
// of the selection, the row lists of each grid, expanding and collapsing,
// refreshing the values shown and handing typed values to the editors.

#include "inspector/ObjInsp.h"
#include "platform/controls/Application.h"
#include "platform/controls/tabs/PageControl.h"
#include "platform/core/SysUtils.h"
#include "platform/design/ObjectEditors.h"
#include "platform/design/PropertyRegistry.h"
#include "platform/design/TextEditors.h"
#include "platform/windows/Windows.h"

TPropList::~TPropList() { Clear(); }

void TPropList::Clear() {
  std::vector<TPropObject*> rows;
  rows.reserve(static_cast<size_t>(Count()));
  for (int32_t i = 0; i < Count(); ++i) rows.push_back(Row(i));
  TList::Clear();
  for (TPropObject* row : rows) row->Free();
}

TPropObject::TPropObject() : Children(new TPropList()) {}

TPropObject::~TPropObject() {
  delete Children;
  if (Editor) Editor->Free();
}

void TPropObject::Create(TPropObject* Parent, TPropertyEditor* AEditor, const std::string& ACaption,
                         TPropGrid* AGrid) {
  Editor = AEditor;
  if (Parent) {
    Parent->Children->Add(this);
    Indent = Parent->Indent + SubRowIndent;
  } else {
    Indent = 0;
  }
  Caption = ACaption;
  Grid = AGrid;
  ValueText = GetValue();
  std::string upper = AnsiUpperCase(ValueText);
  IsBoolean = !Editor->InheritsFrom(TStringProperty::StaticClass()) && (upper == "TRUE" || upper == "FALSE");
}

std::string TPropObject::GetValue() { return Editor->GetValue(); }

namespace {
// A committed value is one design action: one undo step in a designer that
// keeps a history. A rename gets its own name there.
std::string ActionName(TPropertyEditor* Editor, const std::string& Caption) {
  return Editor->GetName() == "Name" ? "Rename" : "Set " + Caption;
}

TObjEditor* DesignerOf(TPropertyEditor* Editor) {
  return dynamic_cast<TObjEditor*>(Editor->Designer());
}
}  // namespace

void TPropObject::SetValue(const std::string& Text) {
  // The final commit of a value typed into this row: it closes the step
  // that the row's live updates opened.
  TDesignAction action(DesignerOf(Editor), ActionName(Editor, Caption), hsForm, this);
  Editor->SetValue(Text);
}

void TPropObject::EditValue() {
  TDesignAction action(DesignerOf(Editor), ActionName(Editor, Caption));
  Editor->Edit();
}

bool TPropObject::HasChildren() const { return Children->Count() > 0; }

void TPropObject::SetExpanded(bool Value) {
  if (Value == Expanded || !HasChildren()) return;
  Expanded = Value;
  if (Value)
    Grid->InsertChildRows(this);
  else
    Grid->RemoveChildRows(this);
}

bool TPropObject::UpdateValueText() {
  std::string value = GetValue();
  if (value == ValueText) return false;
  ValueText = value;
  return true;
}

bool TPropObject::IsTrue() { return AnsiUpperCase(GetValue()) == "TRUE"; }

TPropObject* TPropGrid::VisibleRow(int32_t Index) const {
  return static_cast<TPropObject*>(VisibleRows->Get(Index));
}

void TPropGrid::ClearRows() {
  // A typed value the property refuses is reported, and the rows go anyway:
  // the selection they belong to is being replaced.
  try {
    CommitEdit();
  } catch (Exception& e) {
    Application->ShowException(&e);
    if (TPropInplaceEditor* editor = PropEditor()) editor->SetModified(false);
  }
  SetRow(0);
  TopRows->Clear();
  VisibleRows->Clear();
  TGridOptions options = Options();
  options.Exclude(goEditing);
  options.Exclude(goAlwaysShowEditor);
  SetOptions(options);
  if (TPropInplaceEditor* editor = PropEditor()) {
    editor->ForgetRow();
    if (editor->HandleAllocated()) ShowWindow(editor->Handle(), SW_HIDE);
    editor->SetVisible(false);
  }
}

namespace {

int CompareDeclaration(void* item1, void* item2) {
  auto index = [](void* item) {
    PPropInfo info = static_cast<TPropObject*>(item)->Editor->GetPropInfo();
    return info ? static_cast<int>(info->NameIndex) : 0;
  };
  return index(item1) - index(item2);
}

}  // namespace

void TPropGrid::BuildVisibleRows() {
  // The rows opened by the last filter are gone with a fill, or closed again.
  FFilterOpened.clear();
  if (Inspector && Inspector->SortByDeclaration) TopRows->Sort(&CompareDeclaration);
  for (int32_t i = 0; i < TopRows->Count(); ++i)
    if (ShowsTopRow(TopRows->Row(i))) AddFilteredRow(TopRows->Row(i));
}

int32_t TPropGrid::InsertListed(TPropObject* Row, int32_t& Position) {
  int32_t inserted = 0;
  for (int32_t i = 0; i < Row->Children->Count(); ++i) {
    TPropObject* child = Row->Children->Row(i);
    VisibleRows->Insert(Position++, child);
    ++inserted;
    if (child->Expanded) inserted += InsertListed(child, Position);
  }
  return inserted;
}

void TPropGrid::InsertChildRows(TPropObject* Row) {
  Restructuring = true;
  int32_t index = VisibleRows->IndexOf(Row);
  int32_t position = index + 1;
  int32_t inserted = InsertListed(Row, position);
  int32_t p = index + 1 + inserted - TopRow();
  SetRowCount(VisibleCount());
  // The scroll bar may have come or gone with the rows.
  FitValueColumn();
  if (VisibleRowCount() <= p) SetTopRow(TopRow() + p - VisibleRowCount());
  Invalidate();
}

void TPropGrid::RemoveListed(TPropObject* Row, int32_t Position) {
  for (int32_t i = 0; i < Row->Children->Count(); ++i) {
    TPropObject* child = Row->Children->Row(i);
    VisibleRows->Delete(Position);
    if (child->Expanded) RemoveListed(child, Position);
  }
}

void TPropGrid::RemoveChildRows(TPropObject* Row) {
  Restructuring = true;
  RemoveListed(Row, VisibleRows->IndexOf(Row) + 1);
  SetRowCount(VisibleCount());
  FitValueColumn();
  Invalidate();
}

void TPropGrid::RefreshValues() {
  if (!HandleAllocated() || !IsWindowVisible(Handle())) return;
  if (TPropInplaceEditor* editor = PropEditor()) editor->SyncText();
  int32_t count = VisibleCount();
  int32_t top = std::min(TopRow(), count);
  int32_t shown = VisibleRowCount();
  if (top + shown < RowCount()) ++shown;
  int32_t last = std::min(top + shown, count);
  for (int32_t i = top; i < last; ++i)
    if (VisibleRow(i)->UpdateValueText()) InvalidateCell(1, i);
  for (int32_t i = 0; i < top; ++i) VisibleRow(i)->UpdateValueText();
  for (int32_t i = last; i < count; ++i) VisibleRow(i)->UpdateValueText();
}

void TPropGrid::SetRowValue(int32_t Index, const std::string& Text, bool AutoOnly) {
  TPropObject* row = VisibleRow(Index);
  if (AutoOnly && !row->Editor->GetAttributes().Contains(paAutoUpdate)) return;
  // A value that follows each key joins the row's open step.
  TDesignAction action(DesignerOf(row->Editor), ActionName(row->Editor, row->Caption), hsForm, row,
                       AutoOnly);
  row->SetValue(Text);
}

void TPropGrid::CommitEdit() {
  TPropInplaceEditor* editor = PropEditor();
  if (!editor || !editor->Modified()) return;
  if (Row() < VisibleCount()) SetRowValue(Row(), editor->Text(), false);
  editor->SetModified(false);
}

void TObjectInspector::FillGrid(TTabSheet* Sheet, TPropGrid* Grid, TTypeKinds Filter, TClass RowClass) {
  FFillParent = nullptr;
  FFillGrid = Grid;
  FFillRowClass = RowClass;
  GetComponentProperties(Selection, Filter, Designer,
                         [this](TPropertyEditor* editor) { AddPropertyRow(editor); });
  Grid->BuildVisibleRows();
  Grid->FinishFill(Sheet == PropBook->ActivePage());
}

void TObjectInspector::AddPropertyRow(TPropertyEditor* Editor) {
  TPersistent* component = Editor->GetComponent(0);
  std::string name = Editor->GetName();
  bool accept = true;
  try {
    if (OnFilterProperty) OnFilterProperty(component, Editor, name, accept);
  } catch (...) {
    Editor->Free();
    throw;
  }
  if (!accept) {
    Editor->Free();
    return;
  }
  auto* row = ObjectAs<TPropObject>(FFillRowClass->Create());
  try {
    row->Create(FFillParent, Editor, name, FFillGrid);
  } catch (...) {
    // A sub-row belongs to its parent already; a top-level one to no list yet.
    if (!FFillParent) row->Free();
    throw;
  }
  if (!FFillParent) FFillGrid->TopRows->Add(row);
  if (!Editor->GetAttributes().Contains(paSubProperties)) return;
  if (Editor->InheritsFrom(TClassProperty::StaticClass())) {
    TObject* object = Editor->GetObjectValue();
    if (!object || !object->ClassType()->ClassInfo()) return;
  }
  TPropObject* parent = FFillParent;
  FFillParent = row;
  try {
    Editor->GetProperties([this](TPropertyEditor* editor) { AddPropertyRow(editor); });
  } catch (...) {
    FFillParent = parent;
    throw;
  }
  FFillParent = parent;
}
