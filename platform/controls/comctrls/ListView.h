#pragma once
// TListView: a native list of items in one of four view styles: large
// icons, small icons, a list, or a report with columns (the item's caption
// in the first, its SubItems in the next). Columns stream with the form;
// items are the program's. Checkboxes puts a check box before each item.
// Every change of selection, the user's or the program's, first asks
// OnChanging of each item whose state would change; one refusal keeps the
// selection as it was.

#include "platform/controls/Form.h"
#include "platform/controls/WinControl.h"
#include "platform/controls/comctrls/ListColumns.h"
#include "platform/controls/comctrls/ListItems.h"

class QAbstractItemView;
class QStandardItemModel;
class TCustomImageList;

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
MORVANE_ENUM_TYPEINFO(TViewStyle, vsIcon, vsSmallIcon, vsList, vsReport);
enum TSortType { stNone, stData, stText, stBoth };
MORVANE_ENUM_TYPEINFO(TSortType, stNone, stData, stText, stBoth);

using TLVSelectItemEvent = TEvent<void(TObject* Sender, TListItem* Item, bool Selected)>;
MORVANE_EVENT_TYPEINFO(TLVSelectItemEvent, "Sender: TObject; Item: TListItem; Selected: Boolean");
using TLVCheckedItemEvent = TEvent<void(TObject* Sender, TListItem* Item)>;
MORVANE_EVENT_TYPEINFO(TLVCheckedItemEvent, "Sender: TObject; Item: TListItem");
// What of an item is about to change: its caption, its picture, or its state
// (selected or not).
enum TItemChange { ctText, ctImage, ctState };
MORVANE_ENUM_TYPEINFO(TItemChange, ctText, ctImage, ctState);
using TLVChangingEvent = TEvent<void(TObject* Sender, TListItem* Item, TItemChange Change, bool& AllowChange)>;
MORVANE_EVENT_TYPEINFO(TLVChangingEvent,
                       "Sender: TObject; Item: TListItem; Change: TItemChange; var AllowChange: Boolean");
using TLVColumnClickEvent = TEvent<void(TObject* Sender, TListColumn* Column)>;
MORVANE_EVENT_TYPEINFO(TLVColumnClickEvent, "Sender: TObject; Column: TListColumn");

class TListView : public TWinControl {
  MORVANE_CLASS(TListView, TWinControl)

 public:
  explicit TListView(TComponent* owner);
  ~TListView() override;

  TListColumns* Columns() const { return FColumns; }
  void SetColumns(TListColumns* value) { FColumns->Assign(value); }
  TListItems* Items() const { return FItems; }
  void SetItems(TListItems* value) { FItems->Assign(value); }
  TListItem* Selected() const;
  void SetSelected(TListItem* value);

  TViewStyle ViewStyle() const { return FViewStyle; }
  // A report shows in a tree view's rows, the other styles in a list's.
  void SetViewStyle(TViewStyle value);
  TCustomImageList* LargeImages() const { return FLargeImages; }
  void SetLargeImages(TCustomImageList* value);
  TCustomImageList* SmallImages() const { return FSmallImages; }
  void SetSmallImages(TCustomImageList* value);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle value);
  bool Checkboxes() const { return FCheckboxes; }
  void SetCheckboxes(bool value);
  bool ColumnClick() const { return FColumnClick; }
  void SetColumnClick(bool value);
  bool GridLines() const { return FGridLines; }
  void SetGridLines(bool value);
  bool HideSelection() const { return FHideSelection; }
  void SetHideSelection(bool value) { FHideSelection = value; }
  bool MultiSelect() const { return FMultiSelect; }
  void SetMultiSelect(bool value);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value) { FReadOnly = value; }
  bool RowSelect() const { return FRowSelect; }
  void SetRowSelect(bool value);
  bool ShowColumnHeaders() const { return FShowColumnHeaders; }
  void SetShowColumnHeaders(bool value);
  TSortType SortType() const { return FSortType; }
  void SetSortType(TSortType value);

  // Asks OnChanging whether item may change; a false answer keeps it as it is.
  virtual bool CanChange(TListItem* item, TItemChange change);

  TLVChangingEvent OnChanging;
  TLVSelectItemEvent OnSelectItem;
  TLVCheckedItemEvent OnItemChecked;
  TLVColumnClickEvent OnColumnClick;

  static void Publish(TPublisher<TListView>& p);

 protected:
  QWidget* CreateNativeWidget(const TCreateParams& params, QWidget* parent) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  // Acts only on the components it asked to hear of with FreeNotification.
  using TPartnerNotification = TListView;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  friend class TListColumns;
  friend class TListItems;
  friend class TListItem;
  QAbstractItemView* View() const;
  void ColumnsChanged();
  // Makes the rows again from the items (and sorts them when asked).
  void FillModel();
  void ConfigureView();
  TCustomImageList* ShownImages() const { return FViewStyle == vsIcon ? FLargeImages : FSmallImages; }
  TListColumns* FColumns;
  TListItems* FItems;
  QStandardItemModel* FModel = nullptr;  // the window's rows, while there is one
  TListItem* FSelected = nullptr;
  TViewStyle FViewStyle = vsIcon;
  TCustomImageList* FLargeImages = nullptr;
  TCustomImageList* FSmallImages = nullptr;
  TBorderStyle FBorderStyle = bsSingle;
  bool FCheckboxes = false;
  bool FColumnClick = true;
  bool FGridLines = false;
  bool FHideSelection = true;
  bool FMultiSelect = false;
  bool FReadOnly = false;
  bool FRowSelect = false;
  bool FShowColumnHeaders = true;
  TSortType FSortType = stNone;
  bool FFilling = false;
};
