/*
 * Shows a list view through a Qt item view. Report style uses a QTreeView with a header, and the
 * other styles use a QListView. Both are fed by a QStandardItemModel that FillModel rebuilds from
 * the items and columns whenever they or display settings change. FFilling marks a rebuild so that
 * the selection and item-changed handlers, and CanChange, ignore the changes it causes.
 * QAskingSelectionModel asks CanChange for every row whose selected state would flip and refuses
 * the whole change on any veto. The selectionChanged handler keeps FSelected in step and raises
 * OnSelectItem. Without a handle, the setters only store their values.
 */
#include "platform/controls/comctrls/ListView.h"

#include <QHeaderView>
#include <QListView>
#include <QStandardItemModel>
#include <QTreeView>
#include <algorithm>
#include <iterator>
#include <set>

#include "platform/classes/Strings.h"
#include "platform/controls/ControlPublishing.h"
#include "platform/controls/imglist/CustomImageList.h"
#include "platform/core/SysUtils.h"
#include "platform/windows/QtWindows.h"

namespace {

// The view's selection, which asks the list view before it changes: the rows
// whose selected state a change would turn each go through CanChange.
class QAskingSelectionModel : public QItemSelectionModel {
 public:
  QAskingSelectionModel(TListView* list, QAbstractItemModel* model, QObject* parent)
      : QItemSelectionModel(model, parent), FList(list) {}

  void select(const QModelIndex& index, SelectionFlags command) override {
    // Routes a single-index select into the range overload, so it is checked by Allowed as well.
    select(QItemSelection(index, index), command);
  }
  void select(const QItemSelection& selection, SelectionFlags command) override {
    if (FAgreed || Allowed(selection, command)) QItemSelectionModel::select(selection, command);
  }
  void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override {
    // A refused selection leaves the current item where it was too; an
    // agreed one is not asked again when the base class selects it.
    if (!Allowed(index.isValid() ? QItemSelection(index, index) : QItemSelection(), command)) return;
    FAgreed = true;
    QItemSelectionModel::setCurrentIndex(index, command);
    FAgreed = false;
  }

 private:
  bool Allowed(const QItemSelection& selection, SelectionFlags command) {
    // NoUpdate changes nothing, and with no OnChanging handler there is nothing to ask.
    if (command == NoUpdate || !FList->OnChanging) return true;
    std::set<int> before;
    for (const QModelIndex& index : selectedIndexes()) before.insert(index.row());
    // Predicts the result of the change: with before {1,2}, ClearAndSelect on row 3 gives after
    // {3}, so rows 1, 2 and 3 are each asked.
    std::set<int> after = command & Clear ? std::set<int>() : before;
    for (const QModelIndex& index : selection.indexes()) {
      int row = index.row();
      if (command & Toggle) {
        if (!after.erase(row)) after.insert(row);
      } else if (command & Select) {
        after.insert(row);
      } else if (command & Deselect) {
        after.erase(row);
      }
    }
    std::vector<int> turned;
    std::set_symmetric_difference(before.begin(), before.end(), after.begin(), after.end(),
                                  std::back_inserter(turned));
    TListItems* items = FList->Items();
    for (int row : turned)
      if (row < items->Count() && !FList->CanChange(items->Item(row), ctState)) return false;
    return true;
  }
  bool FAgreed = false;
  TListView* FList;
};

}  // namespace

TListView::TListView(TComponent* owner)
    : TWinControl(owner), FColumns(new TListColumns(this)), FItems(new TListItems(this)) {
  FControlStyle.Exclude(csSetCaption);
  FTabStop = true;
  FParentColor = false;
  SetBounds(0, 0, 250, 150);
}

TListView::~TListView() {
  // Cleared before the items go; FItems is nulled so that a FillModel during teardown returns
  // early.
  FSelected = nullptr;
  delete FItems;
  FItems = nullptr;
  delete FColumns;
}

QAbstractItemView* TListView::View() const {
  return FHandle ? qobject_cast<QAbstractItemView*>(WindowWidget(FHandle)) : nullptr;
}

QWidget* TListView::CreateNativeWidget(const TCreateParams&, QWidget* parent) {
  QAbstractItemView* view;
  if (FViewStyle == vsReport) {
    auto* tree = new QTreeView(parent);
    tree->setRootIsDecorated(false);
    tree->setUniformRowHeights(true);
    tree->setItemsExpandable(false);
    // A click reaches OnColumnClick only with ColumnClick on and only for a section backed by a
    // column; the lone model column shown when no columns are defined has no column object.
    QObject::connect(tree->header(), &QHeaderView::sectionClicked, [this](int section) {
      if (FColumnClick && OnColumnClick && section < FColumns->Count()) OnColumnClick(this, FColumns->Items(section));
    });
    view = tree;
  } else {
    view = new QListView(parent);
  }
  FModel = new QStandardItemModel(view);
  view->setModel(FModel);
  // setModel creates a standard selection model; it is replaced by the asking one and then
  // deleted, because the view does not delete a replaced selection model.
  QItemSelectionModel* standard = view->selectionModel();
  view->setSelectionModel(new QAskingSelectionModel(this, FModel, view));
  delete standard;
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return view;
}

void TListView::CreateWnd() {
  inherited::CreateWnd();
  // Configures and fills before the handlers below are connected, so the first fill reports
  // nothing.
  ConfigureView();
  FillModel();
  QAbstractItemView* view = View();
  auto itemAt = [this](const QModelIndex& index) {
    // Maps a model row to its item, or to null for rows beyond the item list.
    return index.isValid() && index.row() < FItems->Count() ? FItems->Item(index.row()) : nullptr;
  };
  QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged,
                   [this, itemAt](const QItemSelection& selected, const QItemSelection& deselected) {
                     if (FFilling) return;
                     // Only column 0 counts, so a whole-row selection raises one event per row.
                     // Deselections are reported before FSelected is updated, and selections
                     // after.
                     for (const QModelIndex& index : deselected.indexes())
                       if (index.column() == 0 && OnSelectItem) OnSelectItem(this, itemAt(index), false);
                     QModelIndexList now = View()->selectionModel()->selectedRows();
                     // FSelected follows the first fully selected row Qt lists, or becomes null
                     // when none is selected.
                     FSelected = now.isEmpty() ? nullptr : itemAt(now.front());
                     for (const QModelIndex& index : selected.indexes())
                       if (index.column() == 0 && OnSelectItem) OnSelectItem(this, itemAt(index), true);
                   });
  QObject::connect(FModel, &QStandardItemModel::itemChanged, [this](QStandardItem* row) {
    // Only the caption cell has a check box; other cells and changes made during a rebuild are
    // ignored.
    if (FFilling || row->column() != 0 || row->row() >= FItems->Count()) return;
    TListItem* item = FItems->Item(row->row());
    bool checked = row->checkState() == Qt::Checked;
    // itemChanged also fires for other data changes, so an unchanged check state is not reported.
    if (item->FChecked == checked) return;
    item->FChecked = checked;
    if (OnItemChecked) OnItemChecked(this, item);
  });
}

void TListView::DestroyWnd() {
  // The model is a child of the view and is destroyed with it; nulling the pointer makes FillModel
  // return early until a new model exists.
  FModel = nullptr;  // it goes with its view
  inherited::DestroyWnd();
}

void TListView::ConfigureView() {
  QAbstractItemView* view = View();
  if (!view) return;
  view->setSelectionMode(FMultiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  view->setSelectionBehavior(FRowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
  if (auto* frame = qobject_cast<QFrame*>(view))
    frame->setFrameShape(FBorderStyle == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
  if (auto* tree = qobject_cast<QTreeView*>(view)) {
    tree->setHeaderHidden(!FShowColumnHeaders);
    tree->header()->setSectionsClickable(FColumnClick);
    // Report rows select whole unless only the caption's cell is wanted.
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setStyleSheet(
        FGridLines ? "QTreeView::item { border-right: 1px solid #d0d0d0; border-bottom: 1px solid #d0d0d0; }" : "");
  }
  if (auto* list = qobject_cast<QListView*>(view)) {
    list->setViewMode(FViewStyle == vsIcon ? QListView::IconMode : QListView::ListMode);
    list->setFlow(FViewStyle == vsList ? QListView::TopToBottom : QListView::LeftToRight);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setGridSize(FViewStyle == vsIcon ? QSize(76, 64) : QSize());
  }
}

void TListView::FillModel() {
  if (!FModel || !FItems) return;
  FFilling = true;
  // Sorting reorders the stored items themselves, so item indexes can change with each rebuild;
  // stable_sort keeps equal captions in their earlier order.
  if (FSortType == stText || FSortType == stBoth)
    std::stable_sort(FItems->FItems.begin(), FItems->FItems.end(),
                     [](TListItem* a, TListItem* b) { return CompareText(a->Caption(), b->Caption()) < 0; });
  FModel->clear();
  // At least one model column exists, so captions show even when no columns are defined.
  int32_t columns = std::max(1, FColumns->Count());
  FModel->setColumnCount(columns);
  for (int32_t c = 0; c < FColumns->Count(); ++c)
    FModel->setHeaderData(c, Qt::Horizontal, QString::fromStdString(FColumns->Items(c)->Caption()));
  TCustomImageList* images = ShownImages();
  std::vector<Qt::Alignment> aligns;
  for (int32_t c = 0; c < FColumns->Count(); ++c) {
    TAlignment alignment = FColumns->Items(c)->Alignment();
    // The alignment of each column is used by its header and its sub-item cells; the caption cell
    // keeps Qt's default.
    aligns.push_back((alignment == taRightJustify ? Qt::AlignRight
                      : alignment == taCenter     ? Qt::AlignHCenter
                                                  : Qt::AlignLeft) |
                     Qt::AlignVCenter);
    FModel->setHeaderData(c, Qt::Horizontal, QVariant::fromValue(aligns.back()), Qt::TextAlignmentRole);
  }
  for (TListItem* item : FItems->FItems) {
    QList<QStandardItem*> row;
    auto* first = new QStandardItem(QString::fromStdString(item->Caption()));
    if (FCheckboxes) {
      first->setCheckable(true);
      first->setCheckState(item->Checked() ? Qt::Checked : Qt::Unchecked);
    }
    // An image index outside the image list shows no icon.
    if (images && item->ImageIndex() >= 0 && item->ImageIndex() < images->Count())
      first->setIcon(QPixmap::fromImage(images->Image(item->ImageIndex())));
    row.append(first);
    // Missing sub-items give empty cells, and sub-items beyond the last column are not shown: 3
    // columns and sub-items {"a"} give the caption, "a" and an empty cell.
    for (int32_t c = 1; c < columns; ++c) {
      auto* cell = new QStandardItem(c - 1 < item->SubItems()->Count()
                                         ? QString::fromStdString(item->SubItems()->Strings(c - 1))
                                         : QString());
      cell->setTextAlignment(aligns[static_cast<size_t>(c)]);
      row.append(cell);
    }
    FModel->appendRow(row);
  }
  if (auto* tree = qobject_cast<QTreeView*>(View()))
    for (int32_t c = 0; c < FColumns->Count(); ++c) tree->setColumnWidth(c, FColumns->Items(c)->Width());
  // Restores the current item lost by clear(); FFilling is still set, so CanChange allows it
  // without asking and the handler does not report it.
  if (FSelected && View()) {
    int32_t row = FItems->IndexOf(FSelected);
    View()->setCurrentIndex(FModel->index(row, 0));
  }
  FFilling = false;
}

void TListView::ColumnsChanged() { FillModel(); }

TListItem* TListView::Selected() const { return FSelected; }

bool TListView::CanChange(TListItem* item, TItemChange change) {
  bool allow = true;
  // During a rebuild the handler is not called and the change is allowed.
  if (OnChanging && !FFilling) OnChanging(this, item, change, allow);
  return allow;
}

void TListView::SetSelected(TListItem* value) {
  if (QAbstractItemView* view = View()) {
    // With a view, FSelected is set by the selectionChanged handler, so a current-item change
    // vetoed through OnChanging leaves it as it was.
    if (value)
      view->setCurrentIndex(FModel->index(FItems->IndexOf(value), 0));
    else
      view->clearSelection();
    return;  // the selection handler takes it
  }
  // Without a handle only the pointer is stored; FillModel selects it once the view exists.
  FSelected = value;
}

void TListView::SetViewStyle(TViewStyle value) {
  if (FViewStyle == value) return;
  // Only a move into or out of report style needs another widget class; moves between the other
  // styles reuse the QListView.
  bool otherWidget = (FViewStyle == vsReport) != (value == vsReport);
  FViewStyle = value;
  // Without a handle, ConfigureView and FillModel return early, and the new style is used when the
  // widget is first created.
  if (otherWidget && HandleAllocated())
    RecreateWnd();
  else {
    ConfigureView();
    FillModel();
  }
}

void TListView::SetLargeImages(TCustomImageList* value) {
  // Moves the free notification to the new list, so that Notification can drop the pointer if that
  // image list is destroyed.
  if (FLargeImages) FLargeImages->RemoveFreeNotification(this);
  FLargeImages = value;
  if (value) value->FreeNotification(this);
  FillModel();
}

void TListView::SetSmallImages(TCustomImageList* value) {
  if (FSmallImages) FSmallImages->RemoveFreeNotification(this);
  FSmallImages = value;
  if (value) value->FreeNotification(this);
  FillModel();
}

void TListView::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation != opRemove) return;
  // Drops the pointer on removal, so FillModel no longer reads an image list that is going away.
  if (component == FLargeImages) FLargeImages = nullptr;
  if (component == FSmallImages) FSmallImages = nullptr;
  if (component == FLargeImages || component == FSmallImages) FillModel();
}

void TListView::SetBorderStyle(TBorderStyle value) {
  FBorderStyle = value;
  ConfigureView();
}

void TListView::SetCheckboxes(bool value) {
  // Check boxes live in the caption cells, so the model is rebuilt rather than only reconfigured.
  FCheckboxes = value;
  FillModel();
}

void TListView::SetColumnClick(bool value) {
  FColumnClick = value;
  ConfigureView();
}

void TListView::SetGridLines(bool value) {
  FGridLines = value;
  ConfigureView();
}

void TListView::SetMultiSelect(bool value) {
  FMultiSelect = value;
  ConfigureView();
}

void TListView::SetRowSelect(bool value) {
  FRowSelect = value;
  ConfigureView();
}

void TListView::SetShowColumnHeaders(bool value) {
  FShowColumnHeaders = value;
  ConfigureView();
}

void TListView::SetSortType(TSortType value) {
  // FillModel does the sorting, reordering the items whenever SortType is stText or stBoth.
  FSortType = value;
  FillModel();
}

// The TabStop and ParentColor defaults declared here match what the constructor sets.
void TListView::Publish(TPublisher<TListView>& p) {
  PublishAlign(p);
  PublishAnchors(p);
  p.Property("BorderStyle", &TListView::BorderStyle, &TListView::SetBorderStyle).Default(bsSingle);
  p.Property("Checkboxes", &TListView::Checkboxes, &TListView::SetCheckboxes).Default(false);
  PublishColor(p);
  p.Property("Columns", &TListView::Columns, &TListView::SetColumns);
  p.Property("ColumnClick", &TListView::ColumnClick, &TListView::SetColumnClick).Default(true);
  PublishEnabled(p);
  PublishFont(p);
  p.Property("GridLines", &TListView::GridLines, &TListView::SetGridLines).Default(false);
  p.Property("HideSelection", &TListView::HideSelection, &TListView::SetHideSelection).Default(true);
  p.Property("Items", &TListView::Items, &TListView::SetItems);
  p.Property("LargeImages", &TListView::LargeImages, &TListView::SetLargeImages);
  p.Property("MultiSelect", &TListView::MultiSelect, &TListView::SetMultiSelect).Default(false);
  p.Property("ReadOnly", &TListView::ReadOnly, &TListView::SetReadOnly).Default(false);
  p.Property("RowSelect", &TListView::RowSelect, &TListView::SetRowSelect).Default(false);
  p.Property("ParentColor", &TControl::ParentColor, &TControl::SetParentColor).Default(false);
  PublishParentFont(p);
  PublishParentShowHint(p);
  PublishPopupMenu(p);
  p.Property("ShowColumnHeaders", &TListView::ShowColumnHeaders, &TListView::SetShowColumnHeaders).Default(true);
  PublishShowHint(p);
  p.Property("SmallImages", &TListView::SmallImages, &TListView::SetSmallImages);
  p.Property("SortType", &TListView::SortType, &TListView::SetSortType).Default(stNone);
  PublishTabOrder(p);
  p.Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(true);
  p.Property("ViewStyle", &TListView::ViewStyle, &TListView::SetViewStyle).Default(vsIcon);
  PublishVisible(p);
  p.Event("OnChanging", &TListView::OnChanging);
  PublishOnClick(p);
  p.Event("OnColumnClick", &TListView::OnColumnClick);
  PublishOnDblClick(p);
  p.Event("OnItemChecked", &TListView::OnItemChecked);
  PublishOnKeyDown(p);
  PublishOnKeyPress(p);
  PublishOnKeyUp(p);
  PublishOnMouseDown(p);
  PublishOnMouseMove(p);
  PublishOnMouseUp(p);
  p.Event("OnSelectItem", &TListView::OnSelectItem);
}
