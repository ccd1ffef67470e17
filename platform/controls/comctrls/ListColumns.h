/*
 * Declares the column item and its owning collection. The collection keeps a pointer to the list
 * view it was built for and calls that list view from Update, so the list view must stay alive
 * while columns change.
 */
#pragma once
// TListColumn and TListColumns: the columns of a list view in report style,
// left to right, each with its caption, width and alignment. The
// collection tells its list view whenever a column changes.

#include "platform/classes/Collection.h"
#include "platform/controls/stdctrls/StdCtrlsTypes.h"

class TListView;

class TListColumn : public TCollectionItem {
  MORVANE_CLASS(TListColumn, TCollectionItem)

 public:
  explicit TListColumn(TCollection* collection);
  void Assign(TPersistent* source) override;
  std::string DisplayName() const override;

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value);
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& value);
  int32_t ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int32_t value);
  int32_t MaxWidth() const { return FMaxWidth; }
  // Stored and streamed only; changing it sends no change notice and does not refresh the view.
  void SetMaxWidth(int32_t value) { FMaxWidth = value; }
  int32_t MinWidth() const { return FMinWidth; }
  void SetMinWidth(int32_t value) { FMinWidth = value; }
  int32_t Tag() const { return FTag; }
  // Stored and streamed only; it sends no change notice.
  void SetTag(int32_t value) { FTag = value; }
  int32_t Width() const { return FWidth; }
  void SetWidth(int32_t value);

  static void Publish(TPublisher<TListColumn>& p);

 private:
  // These initial values match the defaults that Publish declares.
  TAlignment FAlignment = taLeftJustify;
  bool FAutoSize = false;
  std::string FCaption;
  int32_t FImageIndex = -1;
  int32_t FMaxWidth = 0;
  int32_t FMinWidth = 0;
  int32_t FTag = 0;
  int32_t FWidth = 50;
};

class TListColumns : public TOwnedCollection {
  MORVANE_CLASS(TListColumns, TOwnedCollection)

 public:
  explicit TListColumns(TListView* listView);
  // The cast holds because the constructor passes TListColumn's class as the item class.
  TListColumn* Add() { return static_cast<TListColumn*>(TCollection::Add()); }
  TListColumn* Items(int32_t index) const { return static_cast<TListColumn*>(TCollection::Items(index)); }

 protected:
  void Update(TCollectionItem* item) override;

 private:
  // Not owned; Update calls ColumnsChanged on it.
  TListView* FListView;
};
