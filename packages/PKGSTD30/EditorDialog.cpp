/*
 * Lays out the editor dialog in a fixed 360x280 client area. A list box sits on the left;
 * commands, fields and foot buttons share a right column 100 pixels wide starting at x 252.
 * AddCommand and AddField stack controls down that column through FNextTop. UseView puts another
 * control where the list box was.
 */
#include "EditorDialog.h"

#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/Label.h"
#include "platform/controls/stdctrls/ListBox.h"

namespace {
constexpr int32_t DialogWidth = 360;
constexpr int32_t DialogHeight = 280;
constexpr int32_t ColumnLeft = 252;
constexpr int32_t ColumnWidth = 100;
}  // namespace

TEditorDialog::TEditorDialog(const std::string& caption, bool withCancel) : TForm(nullptr) {
  SetCaption(caption);
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientSize(DialogWidth, DialogHeight);
  List = new TListBox(this);
  List->SetParent(this);
  // Leaves 8-pixel margins: width 252-16=236 ends at x 244, and height 264 ends at y 272.
  List->SetBounds(8, 8, ColumnLeft - 16, DialogHeight - 16);
  auto footButton = [this](const std::string& text, TModalResult result, int32_t left) {
    auto* button = new TButton(this);
    button->SetParent(this);
    button->SetCaption(text);
    button->SetModalResult(result);
    // Top 280-33=247 with height 25 leaves 8 pixels below the foot buttons.
    button->SetBounds(left, DialogHeight - 33, 48, 25);
    return button;
  };
  if (withCancel) {
    OkButton = footButton("OK", mrOk, ColumnLeft);
    OkButton->SetDefault(true);
    // Left 252+100-48=304 makes Cancel's right edge meet the column's edge at 352.
    CancelButton = footButton("Cancel", mrCancel, ColumnLeft + ColumnWidth - 48);
    CancelButton->SetCancel(true);
  } else {
    OkButton = footButton("Close", mrOk, ColumnLeft);
    OkButton->SetWidth(ColumnWidth);
    // With no Cancel button, Close stretches across the column and also answers Escape.
    OkButton->SetCancel(true);
  }
}

TButton* TEditorDialog::AddCommand(const std::string& caption, TNotifyEvent onClick) {
  auto* button = new TButton(this);
  button->SetParent(this);
  button->SetCaption(caption);
  button->SetBounds(ColumnLeft, FNextTop, ColumnWidth, 25);
  button->OnClick = onClick;
  // The 25-pixel button plus a 6-pixel gap.
  FNextTop += 31;
  return button;
}

void TEditorDialog::UseView(TWinControl* view) {
  TRect place = List->BoundsRect();
  List->Free();
  // List is cleared because the box it pointed at is freed.
  List = nullptr;
  view->SetParent(this);
  view->SetBounds(place.Left, place.Top, place.Width(), place.Height());
}

TWinControl* TEditorDialog::AddField(const std::string& caption, TWinControl* field) {
  auto* label = new TLabel(this);
  label->SetParent(this);
  label->SetCaption(caption);
  label->SetBounds(ColumnLeft, FNextTop, ColumnWidth, 13);
  label->SetFocusControl(field);
  field->SetParent(this);
  field->SetBounds(ColumnLeft, FNextTop + 15, ColumnWidth, 21);
  // Label 13, gap 2, field 21 and an 8-pixel gap before the next item.
  FNextTop += 44;
  return field;
}
