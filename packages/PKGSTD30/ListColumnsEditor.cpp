/*
 * Edits a list view's columns on a copy held by Work, a hidden TListView owned by the dialog. Rows
 * of the list box read "index - display name". Picking a row runs ShowPicked, which loads the
 * Caption and Width edits, and their OnChange handlers write back into the picked column. OK
 * assigns Work's columns to the view and tells the designer.
 */
#include "ListColumnsEditor.h"

#include <algorithm>

#include "EditorDialog.h"
#include "editors/FreeingPtr.h"
#include "platform/controls/comctrls/ListColumns.h"
#include "platform/controls/comctrls/ListView.h"
#include "platform/controls/stdctrls/Edit.h"
#include "platform/controls/stdctrls/ListBox.h"
#include "platform/core/SysUtils.h"
#include "platform/design/FormDesigner.h"

namespace {

// The dialog over a copy of the columns, kept by a list view of its own
// that never shows.
class TListColumnsDialog : public TEditorDialog {
 public:
  explicit TListColumnsDialog(TListView* view)
      : TEditorDialog("Editing " + view->Name() + ".Columns", true), Work(new TListView(this)) {
    Work->Columns()->Assign(view->Columns());
    AddCommand("&Add", [this](TObject*) { AddColumn(); });
    AddCommand("&Delete", [this](TObject*) { DeleteColumn(); });
    FCaption = static_cast<TEdit*>(AddField("&Caption:", new TEdit(this)));
    FWidth = static_cast<TEdit*>(AddField("&Width:", new TEdit(this)));
    FCaption->OnChange = [this](TObject*) {
      // FShowing is set while ShowPicked fills the edits, so its own SetText calls do not write
      // back; the row text is replaced in place, which keeps the pick.
      if (TListColumn* column = Picked(); column && !FShowing) {
        column->SetCaption(FCaption->Text());
        List->Items()->Put(column->Index(), LineOf(column));
      }
    };
    FWidth->OnChange = [this](TObject*) {
      // Only text that parses to 0 or more is applied: "" or "-5" leaves the width as it was.
      int32_t width = 0;
      if (TListColumn* column = Picked(); column && !FShowing && TryStrToInt(FWidth->Text(), width) && width >= 0)
        column->SetWidth(width);
    };
    List->OnClick = [this](TObject*) { ShowPicked(); };
    Refill(0);
  }

  TListView* Work;

 private:
  static std::string LineOf(TListColumn* column) {
    return std::to_string(column->Index()) + " - " + column->DisplayName();
  }
  TListColumn* Picked() const {
    int32_t index = List->ItemIndex();
    return index >= 0 && index < Work->Columns()->Count() ? Work->Columns()->Items(index) : nullptr;
  }
  void Refill(int32_t pick) {
    List->Items()->Clear();
    for (int32_t i = 0; i < Work->Columns()->Count(); ++i) List->Items()->Add(LineOf(Work->Columns()->Items(i)));
    // With no columns, min(pick, -1) picks nothing, and ShowPicked then clears and disables both
    // edits.
    List->SetItemIndex(std::min(pick, Work->Columns()->Count() - 1));
    ShowPicked();
  }
  void ShowPicked() {
    TListColumn* column = Picked();
    FShowing = true;
    FCaption->SetText(column ? column->Caption() : "");
    FWidth->SetText(column ? IntToStr(column->Width()) : "");
    FShowing = false;
    FCaption->SetEnabled(column != nullptr);
    FWidth->SetEnabled(column != nullptr);
  }
  void AddColumn() {
    TListColumn* column = Work->Columns()->Add();
    Refill(column->Index());
    FCaption->SetFocus();
  }
  void DeleteColumn() {
    TListColumn* column = Picked();
    if (!column) return;
    int32_t index = column->Index();
    Work->Columns()->Delete(index);
    // Refill(index) picks the column that moved into the gap, or the new last one.
    Refill(index);
  }
  TEdit* FCaption;
  TEdit* FWidth;
  bool FShowing = false;
};

}  // namespace

std::string TListColumnsEditor::GetVerb(int32_t) { return "Columns &Editor..."; }

void TListColumnsEditor::ExecuteVerb(int32_t) {
  auto* view = dynamic_cast<TListView*>(Component());
  if (!view) return;
  TFreeingPtr<TListColumnsDialog> dialog(new TListColumnsDialog(view));
  // Cancel discards the copy; OK replaces the view's columns wholesale through Assign.
  if (dialog->ShowModal() != mrOk) return;
  view->Columns()->Assign(dialog->Work->Columns());
  if (Designer()) Designer()->Modified();
}
