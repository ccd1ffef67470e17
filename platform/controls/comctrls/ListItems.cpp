#include "platform/controls/comctrls/ListItems.h"

#include <algorithm>

#include "platform/classes/Strings.h"
#include "platform/controls/comctrls/ListView.h"
#include "platform/core/Exceptions.h"

TListItem::TListItem(TListView* owner) : FOwner(owner), FSubItems(new TStringList) {
  FSubItems->OnChange = [this](TObject*) { FOwner->FillModel(); };
}

TListItem::~TListItem() { delete FSubItems; }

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
  FItems.insert(FItems.begin() + std::clamp(index, 0, Count()), item);
  FOwner->FillModel();
  return item;
}

void TListItems::Delete(int32_t index) {
  TListItem* item = Item(index);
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
