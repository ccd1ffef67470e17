/*
 * Ordered, owning collections of items. FItems holds the items in index order. An item joins
 * through SetCollection, which calls InsertItem to set its back pointer and a fresh ID, and leaves
 * through RemoveItem, from SetCollection or its destructor. Each membership change and move
 * reports through Changed and Update; these are held back while FUpdateCount is above zero and
 * sent once by the EndUpdate that brings it to zero. The base Update and Notify are empty.
 */
#include "platform/classes/Collection.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/rtti/TypInfo.h"

TCollectionItem::TCollectionItem(TCollection* collection) { SetCollection(collection); }

TCollectionItem::~TCollectionItem() {
  // Freed while still in a collection (Delete frees items this way).
  if (FCollection) {
    FCollection->Notify(this, cnDeleting);
    FCollection->RemoveItem(this);
  }
}

void TCollectionItem::SetCollection(TCollection* collection) {
  if (collection == FCollection) return;
  if (FCollection) FCollection->RemoveItem(this);
  // Moving to another collection removes the item first; InsertItem there gives it a new ID.
  if (collection) collection->InsertItem(this);
}

int32_t TCollectionItem::Index() const {
  if (!FCollection) return -1;
  auto& items = FCollection->FItems;
  return static_cast<int32_t>(std::find(items.begin(), items.end(), this) - items.begin());
}

void TCollectionItem::SetIndex(int32_t value) {
  int32_t current = Index();
  if (current < 0 || value == current) return;
  auto& items = FCollection->FItems;
  if (value < 0 || value >= static_cast<int32_t>(items.size()))
    throw EListError(Format("List index out of bounds (%d)", {value}));
  items.erase(items.begin() + current);
  // For example, [A, B, C] with C->SetIndex(0): erasing at 2 gives [A, B], inserting at 0 gives
  // [C, A, B], then Update(nullptr) reports the whole collection.
  items.insert(items.begin() + value, this);
  Changed(true);
}

std::string TCollectionItem::DisplayName() const { return ClassName(); }

void TCollectionItem::SetDisplayName(const std::string&) { Changed(false); }

std::string TCollectionItem::GetNamePath() const {
  if (!FCollection) return ClassName();
  return FCollection->GetNamePath() + "[" + IntToStr(Index()) + "]";
}

TPersistent* TCollectionItem::GetOwner() const { return FCollection; }

void TCollectionItem::Changed(bool allItems) {
  // Changed(false) reports just this item. During an update nothing is sent here, and the closing
  // EndUpdate reports the whole collection instead.
  if (FCollection && FCollection->FUpdateCount == 0) FCollection->Update(allItems ? nullptr : this);
}

TCollection::TCollection(TClass itemClass) : FItemClass(itemClass) {
  if (!itemClass || !itemClass->InheritsFrom(TCollectionItem::StaticClass()))
    throw EInvalidCast("A collection's item class must be a TCollectionItem");
}

TCollection::~TCollection() {
  // Set directly, not through BeginUpdate, so no EndUpdate follows. Each delete runs the item's
  // destructor, which notifies cnDeleting and removes the item from FItems.
  FUpdateCount = 1;  // no Update calls while tearing down
  while (!FItems.empty()) delete FItems.back();
}

TCollectionItem* TCollection::Items(int32_t index) const {
  if (index < 0 || index >= Count()) throw EListError(Format("List index out of bounds (%d)", {index}));
  return FItems[static_cast<size_t>(index)];
}

void TCollection::SetItem(int32_t index, TCollectionItem* value) { Items(index)->Assign(value); }

TCollectionItem* TCollection::Add() {
  // The item joins the collection from its base's constructor, before its
  // own fields exist: the collection hears of the change once it is whole.
  BeginUpdate();
  TCollectionItem* item;
  try {
    // The item's constructor calls SetCollection(this), so the item is already in FItems here; a
    // throwing constructor still rebalances the update count.
    item = static_cast<TCollectionItem*>(FItemClass->Create(this));
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
  // Notify comes after EndUpdate, so Update(nullptr) is sent before cnAdded.
  Notify(item, cnAdded);
  return item;
}

TCollectionItem* TCollection::Insert(int32_t index) {
  TCollectionItem* item = Add();
  // The item is added at the end and then moved: Insert(0) on three items appends at 3, then
  // SetIndex(0).
  item->SetIndex(index);
  return item;
}

void TCollection::Delete(int32_t index) { delete Items(index); }

void TCollection::Clear() {
  if (FItems.empty()) return;
  BeginUpdate();
  try {
    while (!FItems.empty()) delete FItems.back();
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

TCollectionItem* TCollection::FindItemID(int32_t id) const {
  // IDs stay with an item when it moves and are not reused, since FNextID only grows.
  for (TCollectionItem* item : FItems)
    if (item->FID == id) return item;
  return nullptr;
}

void TCollection::BeginUpdate() { ++FUpdateCount; }

void TCollection::EndUpdate() {
  if (FUpdateCount > 0 && --FUpdateCount == 0) Changed();
}

void TCollection::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TCollection*>(source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  BeginUpdate();
  try {
    Clear();
    // Clear's and Add's own update pairs stay nested inside this one, so the whole copy sends a
    // single Update.
    for (TCollectionItem* item : other->FItems) Add()->Assign(item);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

std::string TCollection::PropName() const {
  TPersistent* owner = GetOwner();
  // A found name is cached in FPropName; while none is found, each call searches the owner's
  // class-typed properties again.
  if (!owner || !FPropName.empty()) return FPropName;
  for (PPropInfo p : GetPropList(owner, TTypeKinds{tkClass})) {
    if (p->GetObject(owner) == this) {
      FPropName = p->Name;
      break;
    }
  }
  return FPropName;
}

std::string TCollection::GetNamePath() const {
  TPersistent* owner = GetOwner();
  if (!owner) return ClassName();
  std::string ownerPath = owner->GetNamePath();
  std::string prop = PropName();
  if (ownerPath.empty() || prop.empty()) return ClassName();
  // For example, owner path Form1.ListView1 and property Columns give Form1.ListView1.Columns.
  return ownerPath + "." + prop;
}

void TCollection::Update(TCollectionItem*) {}

void TCollection::Notify(TCollectionItem*, TCollectionNotification) {}

void TCollection::Changed() {
  if (FUpdateCount == 0) Update(nullptr);
}

void TCollection::InsertItem(TCollectionItem* item) {
  FItems.push_back(item);
  item->FCollection = this;
  item->FID = FNextID++;
  Changed();
}

void TCollection::RemoveItem(TCollectionItem* item) {
  std::erase(FItems, item);
  item->FCollection = nullptr;
  Changed();
}
