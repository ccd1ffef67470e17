#include <algorithm>
#include <cctype>

#include "inspector/ObjInsp.h"
#include "platform/controls/stdctrls/Edit.h"
#include "platform/controls/tabs/PageControl.h"
#include "platform/rtti/TypInfo.h"

// The search box above each page's rows, and which values are drawn in bold
// (those that differ from their property's default, as a form file would
// write them).

namespace {

std::string Lowered(std::string Text) {
  std::transform(Text.begin(), Text.end(), Text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return Text;
}

bool CaptionMatches(const TPropObject* Row, const std::string& Filter) {
  return Lowered(Row->Caption).find(Filter) != std::string::npos;
}

bool ChildMatches(const TPropObject* Row, const std::string& Filter) {
  for (int32_t i = 0; i < Row->Children->Count(); ++i) {
    const TPropObject* child = Row->Children->Row(i);
    if (CaptionMatches(child, Filter) || ChildMatches(child, Filter)) return true;
  }
  return false;
}

}  // namespace

void TPropGrid::SetFilterText(const std::string& Text) {
  const std::string filter = Lowered(Text);
  if (filter == FFilterText) return;
  // A value being typed goes to the row it was typed for before rows change.
  CommitEdit();
  FFilterText = filter;
  for (TPropObject* row : FFilterOpened) row->Expanded = false;
  VisibleRows->Clear();
  BuildVisibleRows();
  if (VisibleCount() == 0) {
    SetVisible(false);
    return;
  }
  SetRow(0);
  SetRowCount(VisibleCount());
  SetVisible(true);
  FitValueColumn();
  Invalidate();
  if (TPropInplaceEditor* editor = PropEditor()) editor->UpdateContents();
}

bool TPropGrid::ShowsTopRow(TPropObject* Row) const {
  return FFilterText.empty() || CaptionMatches(Row, FFilterText) ||
         ChildMatches(Row, FFilterText);
}

void TPropGrid::AddFilteredRow(TPropObject* Row) {
  VisibleRows->Add(Row);
  // A row kept for a sub-property that matches shows it: open, with its
  // sub-properties below it.
  if (!FFilterText.empty() && !CaptionMatches(Row, FFilterText) && !Row->Expanded) {
    Row->Expanded = true;
    FFilterOpened.push_back(Row);
  }
  if (Row->Expanded) {
    int32_t position = VisibleCount();
    InsertListed(Row, position);
  }
}

TEdit* TObjectInspector::MakeFilterBox(TTabSheet* Sheet, TPropGrid* Grid, const std::string& Name) {
  auto* box = new TEdit(this);
  box->SetName(Name);
  box->SetParent(Sheet);
  box->SetAlign(alTop);
  box->SetText("");
  box->SetHint("Show the rows whose name contains this text");
  box->OnChange = [box, Grid](TObject*) { Grid->SetFilterText(box->Text()); };
  return box;
}

bool ValueIsDefault(TPropertyEditor* Editor) {
  PPropInfo info = Editor->GetPropInfo();
  TPersistent* instance = Editor->GetComponent(0);
  if (!info || !instance) return true;
  // Written as the object's own name, not as a property, and never empty.
  if (info->Name == "Name") return false;
  if (!IsStoredProp(instance, info)) return true;
  switch (info->PropType->Kind) {
    case tkInteger: case tkChar: case tkWChar: case tkEnumeration: case tkSet:
      return info->Default != NoDefault && GetOrdProp(instance, info) == info->Default;
    case tkInt64: return GetInt64Prop(instance, info) == 0;
    case tkFloat: return GetFloatProp(instance, info) == 0.0L;
    case tkString: case tkLString: case tkWString: return GetStrProp(instance, info).empty();
    case tkMethod: return GetMethodProp(instance, info).Code == nullptr;
    default: return true;  // objects show their own sub-properties
  }
}
