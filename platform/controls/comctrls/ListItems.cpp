/*
 * Keeps a list view's items as heap TListItem objects owned by TListItems. Each change to an item,
 * or to the list, ends in the owner's FillModel, which rebuilds the native view. Items are created
 * through Insert and destroyed by Delete, Clear or the destructor. Delete and Clear also reset the
 * list view's selected pointer when it could point at a freed item. Streaming uses a binary Data
 * property: WriteData flattens the items into TListItemData records for ListItemsToData, and
 * ReadData parses all the bytes with ListItemsFromData before it replaces the items. The checked
 * state and the Data pointer are not streamed.
 */
#include "platform/controls/comctrls/ListItems.h"

#include <algorithm>

#include "platform/classes/Filer.h"
#include "platform/classes/Strings.h"
#include "platform/controls/comctrls/ListItemsData.h"
#include "platform/controls/comctrls/ListView.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Streams.h"

TListItem::TListItem(TListView* owner) : FOwner(owner), FSubItems(new TStringList) {
  // Any edit of the sub-item list rebuilds the view; the lambda calls through FOwner, so the list
  // view must outlive the item.
  FSubItems->OnChange = [this](TObject*) { FOwner->FillModel(); };
}

TListItem::~TListItem() { delete FSubItems; }

// Linear search in the owner's list; it gives -1 when the item is not there.
int32_t TListItem::Index() const { return FOwner->Items()->IndexOf(this); }

void TListItem::SetCaption(const std::string& value) {
  if (FCaption == value) return;
  FCaption = value;
  FOwner->FillModel();
}

void TListItem::SetImageIndex(int32_t value) {
  if (FImageIndex == value) return;
  FImageIndex = value;
  FOwner->FillModel();
}

void TListItem::SetChecked(bool value) {
  if (FChecked == value) return;
  FChecked = value;
  FOwner->FillModel();
}

bool TListItem::Selected() const { return FOwner->Selected() == this; }

void TListItem::SetSelected(bool value) {
  // Deselecting acts only when this item is the selected one, so deselecting another item leaves
  // the current selection alone.
  if (value)
    FOwner->SetSelected(this);
  else if (Selected())
    FOwner->SetSelected(nullptr);
}

TListItems::~TListItems() {
  for (TListItem* item : FItems) delete item;
}

TListItem* TListItems::Item(int32_t index) const {
  if (index < 0 || index >= Count()) throw EListError("List item index out of bounds (" + std::to_string(index) + ")");
  return FItems[static_cast<size_t>(index)];
}

TListItem* TListItems::Add() { return Insert(Count()); }

TListItem* TListItems::Insert(int32_t index) {
  auto* item = new TListItem(FOwner);
  // Out-of-range indexes are clamped rather than rejected: Insert(-3) puts the item first, and
  // Insert(99) on 2 items puts it last.
  FItems.insert(FItems.begin() + std::clamp(index, 0, Count()), item);
  FOwner->FillModel();
  return item;
}

void TListItems::Delete(int32_t index) {
  TListItem* item = Item(index);
  // Drops the selected pointer before the delete, so the list view does not keep a freed item.
  if (FOwner->FSelected == item) FOwner->FSelected = nullptr;
  FItems.erase(FItems.begin() + index);
  delete item;
  FOwner->FillModel();
}

void TListItems::Clear() {
  FOwner->FSelected = nullptr;
  for (TListItem* item : FItems) delete item;
  FItems.clear();
  FOwner->FillModel();
}

int32_t TListItems::IndexOf(const TListItem* item) const {
  auto it = std::find(FItems.begin(), FItems.end(), item);
  return it == FItems.end() ? -1 : static_cast<int32_t>(it - FItems.begin());
}

void TListItems::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TListItems*>(source);
  if (!other) {
    inherited::Assign(source);
    return;
  }
  // Assigning to itself would otherwise clear the source while it is being copied.
  if (other == this) return;
  Clear();
  for (const TListItem* from : other->FItems) {
    TListItem* item = Add();
    item->FCaption = from->FCaption;
    item->FSubItems->Assign(from->FSubItems);
    item->FImageIndex = from->FImageIndex;
    item->FStateIndex = from->FStateIndex;
    item->FOverlayIndex = from->FOverlayIndex;
    item->FChecked = from->FChecked;
  }
  // Each Add rebuilds before its fields are written directly, so this last rebuild is what shows
  // the copied values.
  FOwner->FillModel();
}

void TListItems::DefineProperties(TFiler* filer) {
  inherited::DefineProperties(filer);
  filer->DefineBinaryProperty(
      "Data", [this](TStream& s) { ReadData(s); }, [this](TStream& s) { WriteData(s); }, !FItems.empty());
}

void TListItems::ReadData(TStream& stream) {
  // Takes every remaining byte of the stream as the property's data.
  std::vector<uint8_t> bytes(static_cast<size_t>(stream.Size() - stream.Position()));
  if (!bytes.empty()) stream.ReadBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  // All read well before the items change.
  std::vector<TListItemData> read = ListItemsFromData(bytes);
  Clear();
  for (const TListItemData& from : read) {
    TListItem* item = Add();
    item->FCaption = from.Caption;
    for (const std::string& sub : from.SubItems) item->FSubItems->Add(sub);
    item->FImageIndex = from.ImageIndex;
    item->FStateIndex = from.StateIndex;
    item->FOverlayIndex = from.OverlayIndex;
  }
  // Captions and indexes were written straight into fields after each Add's rebuild, so this final
  // rebuild shows them.
  FOwner->FillModel();
}

void TListItems::WriteData(TStream& stream) const {
  std::vector<TListItemData> items;
  for (const TListItem* item : FItems) {
    TListItemData data{item->FCaption, item->FImageIndex, item->FStateIndex, item->FOverlayIndex, {}};
    for (int32_t i = 0; i < item->FSubItems->Count(); ++i) data.SubItems.push_back((*item->FSubItems)[i]);
    items.push_back(std::move(data));
  }
  std::vector<uint8_t> bytes = ListItemsToData(items);
  stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
}
