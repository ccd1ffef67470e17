/*
 * Builds the shared form-resource text of the order-list dialogs and implements their editing.
 * Loaded binds the common components and loads the arrow glyphs, AddItem fills the list, and the
 * drag and button handlers move items through MoveItem, which keeps the moved item selected. Each
 * handler sets FChanged before checking whether anything can move, so Changed() reports an
 * attempt, not a difference.
 */
#include "editors/OrderListDialog.h"

#include "editors/DialogGlyphs.h"
#include "editors/DialogResourceText.h"
#include "platform/controls/extctrls/Bevel.h"
#include "platform/controls/extctrls/BitBtn.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/Label.h"
#include "platform/controls/stdctrls/ListBox.h"
#include "platform/core/SysUtils.h"
#include "platform/graphics/Bitmap.h"

std::string OrderListDialogText(const std::string& ClassName, const std::string& Caption,
                                const std::string& ListName, const std::string& LabelCaption,
                                int32_t BevelHeight) {
  // Drops the first character, so "TTabOrderDlg" gives the object name "TabOrderDlg"; an empty
  // ClassName makes substr throw std::out_of_range.
  const std::string objectName = ClassName.substr(1);
  // The handler names written into the text are ListName plus MouseDown, DragOver and DragDrop,
  // along with UpButtonClick and DownButtonClick. These are the same names PublishHandlers
  // publishes.
  return "object " + objectName + ": " + ClassName + R"(
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = ')" + Caption + R"('
  ClientHeight = 258
  ClientWidth = 273
  Position = poScreenCenter
  object Bevel1: TBevel
    Left = 8
    Top = 8
    Width = 257
    Height = )" + std::to_string(BevelHeight) + R"(
    Shape = bsFrame
  end
  object Label1: TLabel
    Left = 18
    Top = 14
    Width = 200
    Height = 13
    Caption = ')" + LabelCaption + R"('
    FocusControl = )" + ListName + R"(
  end
  object )" + ListName + R"(: TListBox
    Left = 18
    Top = 30
    Width = 201
    Height = 173
    ItemHeight = 13
    TabOrder = 0
    OnDragDrop = )" + ListName + R"(DragDrop
    OnDragOver = )" + ListName + R"(DragOver
    OnMouseDown = )" + ListName + R"(MouseDown
  end
  object UpButton: TBitBtn
    Left = 228
    Top = 82
    Width = 25
    Height = 24
    TabOrder = 1
    OnClick = UpButtonClick
  end
  object DownButton: TBitBtn
    Left = 228
    Top = 114
    Width = 25
    Height = 24
    TabOrder = 2
    OnClick = DownButtonClick
  end
)" + DialogButtonsText(30, 224, 3) + "end\n";
}

void TOrderListDialog::Loaded() {
  inherited::Loaded();
  auto found = [this](const char* Name) { return FindComponent(Name); };
  Bevel1 = ObjectAs<TBevel>(found("Bevel1"));
  Label1 = ObjectAs<TLabel>(found("Label1"));
  UpButton = ObjectAs<TBitBtn>(found("UpButton"));
  DownButton = ObjectAs<TBitBtn>(found("DownButton"));
  OKButton = ObjectAs<TButton>(found("OKButton"));
  CancelButton = ObjectAs<TButton>(found("CancelButton"));
  HelpButton = ObjectAs<TButton>(found("HelpButton"));
  // Set whole, so that the buttons count the images side by side.
  for (TBitBtn* button : {UpButton, DownButton}) {
    TBitmap glyph;
    // The second argument is true for the up button, so each button gets its own arrow.
    LoadArrowGlyph(&glyph, button == UpButton);
    button->SetGlyph(&glyph);
  }
}

void TOrderListDialog::AddItem(TComponent* Component) {
  // The text reads like "Timer1: TTimer", and the component itself is the item's object, which the
  // callers read back to apply the new order.
  OrderList()->Items()->AddObject(
      Format("%s: %s", {Component->Name(), Component->ClassName()}), Component);
}

void TOrderListDialog::ListMouseDown(TObject*, TMouseButton, TShiftState, int32_t X, int32_t Y) {
  // Not at once: a plain click only selects, and the drag starts once the
  // mouse has moved past the threshold.
  if (OrderList()->ItemAtPos({X, Y}, true) >= 0) OrderList()->BeginDrag(false);
}

void TOrderListDialog::ListDragOver(TObject*, TObject*, int32_t, int32_t, TDragState,
                                    bool& Accept) {
  // Any drop is accepted; ListDragDrop ignores a drop that lands off the items.
  Accept = true;
}

void TOrderListDialog::ListDragDrop(TObject*, TObject*, int32_t X, int32_t Y) {
  FChanged = true;
  // The dragged item is the selected one, so dropping item 3 onto item 1 moves it there and
  // selects index 1.
  const int32_t from = OrderList()->ItemIndex();
  const int32_t to = OrderList()->ItemAtPos({X, Y}, true);
  if (from >= 0 && to >= 0 && to != from) MoveItem(from, to);
}

void TOrderListDialog::UpButtonClick(TObject*) {
  FChanged = true;
  const int32_t index = OrderList()->ItemIndex();
  // Index 0, or no selection (-1), moves nothing, though the order still counts as worked on.
  if (index > 0) MoveItem(index, index - 1);
}

void TOrderListDialog::DownButtonClick(TObject*) {
  FChanged = true;
  const int32_t index = OrderList()->ItemIndex();
  // The last item, or no selection, stays put.
  if (index >= 0 && index < OrderList()->Items()->Count() - 1) MoveItem(index, index + 1);
}

void TOrderListDialog::MoveItem(int32_t From, int32_t To) {
  OrderList()->Items()->Move(From, To);
  OrderList()->SetItemIndex(To);
}
