#pragma once
// TListItem and TListItems: the items of a list view, each a caption with
// the texts of the further columns (SubItems), an image and a check. The
// list view's Items owns them. They stream with the form as Items.Data
// (see ListItemsData.h).

#include <string>
#include <vector>

#include "platform/classes/Persistent.h"

class TListView;
class TStream;
class TStringList;

class TListItem {
 public:
  TListItem(const TListItem&) = delete;
  TListItem& operator=(const TListItem&) = delete;

  int32_t Index() const;
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& value);
  // The texts of the columns after the first; changes show at once.
  TStringList* SubItems() const { return FSubItems; }
  int32_t ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int32_t value);
  // Kept and streamed: the pictures of state and overlay images.
  int32_t StateIndex() const { return FStateIndex; }
  void SetStateIndex(int32_t value) { FStateIndex = value; }
  int32_t OverlayIndex() const { return FOverlayIndex; }
  void SetOverlayIndex(int32_t value) { FOverlayIndex = value; }
  bool Checked() const { return FChecked; }
  void SetChecked(bool value);
  bool Selected() const;
  void SetSelected(bool value);
  void* Data() const { return FData; }
  void SetData(void* value) { FData = value; }

 private:
  friend class TListItems;
  friend class TListView;
  explicit TListItem(TListView* owner);
  ~TListItem();
  TListView* FOwner;
  std::string FCaption;
  TStringList* FSubItems;
  int32_t FImageIndex = -1;
  int32_t FStateIndex = -1;
  int32_t FOverlayIndex = -1;
  bool FChecked = false;
  void* FData = nullptr;
};

class TListItems : public TPersistent {
  MORVANE_CLASS(TListItems, TPersistent)

 public:
  explicit TListItems(TListView* owner) : FOwner(owner) {}
  ~TListItems() override;

  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TListItem* Item(int32_t index) const;
  TListItem* Add();
  TListItem* Insert(int32_t index);
  void Delete(int32_t index);
  void Clear();
  int32_t IndexOf(const TListItem* item) const;
  // The items of another list view's Items, copied.
  void Assign(TPersistent* source) override;

 protected:
  void DefineProperties(TFiler* filer) override;

 private:
  friend class TListView;
  void ReadData(TStream& stream);
  void WriteData(TStream& stream) const;
  TListView* FOwner;
  std::vector<TListItem*> FItems;
};
