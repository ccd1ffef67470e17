/*
 * Wraps a QListWidget as a list box whose items, current index and selection live in the native
 * widget and, while there is no window, in its own fields. FItems is the source of truth: each
 * change to it refills the widget through FillWindow under a signal blocker. DestroyWnd copies the
 * index and selection into FItemIndex and FSelected, so a recreated window, such as after a change
 * of style, item height or MultiSelect, gets them back. Owner-drawn styles go through
 * TListDelegate, which paints each row on an image with the list's canvas through PaintItem and
 * DrawItem, and sizes rows from ItemHeight or MeasureItem.
 */
#include "platform/controls/stdctrls/ListBox.h"

#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/classes/Strings.h"
#include "platform/controls/ControlPublishing.h"
#include "platform/controls/stdctrls/ItemTexts.h"
#include "platform/controls/stdctrls/NativeLook.h"
#include "platform/core/Exceptions.h"
#include "platform/graphics/Canvas.h"
#include "platform/windows/Painting.h"
#include "platform/windows/QtWindows.h"

namespace {

constexpr int kFrame = 2;  // the sunken border's width on each side

// Rows of the list's height; owner-drawn rows painted by the control.
class TListDelegate : public QStyledItemDelegate {
 public:
  // Holds the list without owning it; the delegate's Qt parent is the widget.
  TListDelegate(TListBox* list, QObject* parent) : QStyledItemDelegate(parent), FList(list) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (FList->Style() == lbStandard) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    // Item rectangles are in viewport coordinates; adding the viewport's offset gives control
    // coordinates, the same ones ItemRect reports.
    auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    QPoint origin = view ? view->viewport()->pos() : QPoint();
    QRect r = option.rect;
    TRect rect = Bounds(r.x() + origin.x(), r.y() + origin.y(), r.width(), r.height());
    TOwnerDrawState state;
    if (option.state & QStyle::State_Selected) state.Include(odSelected);
    if (option.state & QStyle::State_HasFocus) state.Include(odFocused);
    if (!(option.state & QStyle::State_Enabled)) state.Include(odDisabled);
    // Each row is drawn on its own image; moving the viewport origin makes drawing at rect's
    // coordinates land at the image's top left.
    QImage image(r.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    HDC dc = CreateImageDC(&image);
    SetViewportOrgEx(dc, -rect.Left, -rect.Top, nullptr);
    // The canvas handle and the DC are released on both paths, so an exception from the drawing
    // code does not leave the canvas pointing at a deleted DC.
    try {
      FList->Canvas()->SetHandle(dc);
      FList->PaintItem(index.row(), rect, state);
    } catch (...) {
      FList->Canvas()->SetHandle(nullptr);
      DeleteDC(dc);
      throw;
    }
    FList->Canvas()->SetHandle(nullptr);
    DeleteDC(dc);
    painter->drawImage(r.topLeft(), image);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Only the variable style asks for each row's height; 1 is the floor for both the width and
    // the height.
    int height = FList->Style() == lbOwnerDrawVariable ? FList->MeasureItem(index.row()) : FList->ItemHeight();
    return {std::max(option.rect.width(), 1), std::max(height, 1)};
  }

 private:
  TListBox* FList;
};

QListWidget* ListOf(HWND handle) { return handle ? qobject_cast<QListWidget*>(WindowWidget(handle)) : nullptr; }

}  // namespace

TListBox::TListBox(TComponent* owner)
    : TWinControl(owner), FItems(new TStringList), FCanvas(new TControlCanvas) {
  FCanvas->SetControl(this);
  FControlStyle = TControlStyle{csDoubleClicks};
  FParentColor = false;
  FColor = clWindow;
  FTabStop = true;
  FItems->OnChange = [this](TObject*) { ItemsChanged(); };
  SetBounds(0, 0, 121, 97);
}

TListBox::~TListBox() {
  CancelDragOf(this);
  FItems->OnChange = {};
  delete FItems;
  delete FCanvas;
}

TStrings* TListBox::Items() const { return FItems; }

void TListBox::SetItems(TStrings* value) { FItems->Assign(value); }

QWidget* TListBox::CreateNativeWidget(const TCreateParams&, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setItemDelegate(new TListDelegate(this, list));
  // Uniform sizes let Qt take one row's height for all rows, which the variable style cannot
  // allow.
  list->setUniformItemSizes(FStyle != lbOwnerDrawVariable);
  list->setSelectionMode(FMultiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  list->setFrameShape(QFrame::StyledPanel);
  list->setLineWidth(kFrame);
  return list;
}

void TListBox::CreateWnd() {
  inherited::CreateWnd();
  // The window is filled before the signal is connected, so restoring the index raises no Click;
  // later row changes raise Click except while creating or loading.
  ApplyNativeLook(WindowWidget(FHandle), this, ncrBase);
  FillWindow();
  QListWidget* list = ListOf(FHandle);
  QObject::connect(list, &QListWidget::currentRowChanged, [this](int) {
    if (!FControlState.Contains(csCreating) && !ComponentState().Contains(csLoading)) Click();
  });
}

void TListBox::DestroyWnd() {
  // ItemIndex and Selected still read the widget at this point, because the base class destroys it
  // only afterwards.
  FItemIndex = ItemIndex();
  FSelected.assign(static_cast<size_t>(FItems->Count()), false);
  for (int32_t i = 0; i < FItems->Count(); ++i) FSelected[static_cast<size_t>(i)] = Selected(i);
  inherited::DestroyWnd();
}

void TListBox::FillWindow() {
  QListWidget* list = ListOf(FHandle);
  if (!list) return;
  // Blocks currentRowChanged so that refilling the list and restoring the selection raise no
  // Click.
  QSignalBlocker block(list);
  list->clear();
  list->addItems(ItemTexts(*FItems));
  for (size_t i = 0; i < FSelected.size() && i < static_cast<size_t>(list->count()); ++i)
    list->item(static_cast<int>(i))->setSelected(FSelected[i]);
  // Under MultiSelect the current row moves without changing the selection just restored.
  if (FItemIndex >= 0 && FItemIndex < list->count())
    list->setCurrentRow(FItemIndex, FMultiSelect ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect);
  WindowFilled();
}

void TListBox::ItemsChanged() {
  // Example: with 5 items and index 4, removing an item leaves 4 items and index 3. Selections are
  // dropped because their positions may have shifted.
  FItemIndex = std::min(ItemIndex(), FItems->Count() - 1);
  FSelected.clear();
  FillWindow();
}

void TListBox::Clear() { FItems->Clear(); }

int32_t TListBox::ItemIndex() const {
  QListWidget* list = ListOf(FHandle);
  // Without a window, the stored index is the answer.
  return list ? list->currentRow() : FItemIndex;
}

void TListBox::SetItemIndex(int32_t value) {
  // Out-of-range values become -1 rather than raising an error.
  if (value < -1 || value >= FItems->Count()) value = -1;
  FItemIndex = value;
  QListWidget* list = ListOf(FHandle);
  if (!list) return;
  QSignalBlocker block(list);
  // Clear drops the selection as well as the current row.
  if (value < 0) {
    list->setCurrentRow(-1, QItemSelectionModel::Clear);
    return;
  }
  list->setCurrentRow(value, FMultiSelect ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect);
}

bool TListBox::Selected(int32_t index) const {
  if (index < 0 || index >= FItems->Count()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  if (QListWidget* list = ListOf(FHandle)) return list->item(index)->isSelected();
  // With single selection and no window, only the stored index counts as selected.
  if (!FMultiSelect) return index == FItemIndex;
  return static_cast<size_t>(index) < FSelected.size() && FSelected[static_cast<size_t>(index)];
}

void TListBox::SetSelected(int32_t index, bool value) {
  if (index < 0 || index >= FItems->Count()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  if (!FMultiSelect) {
    // Deselecting the current item clears the index; deselecting any other item leaves the index
    // as it is.
    SetItemIndex(value ? index : (FItemIndex == index ? -1 : FItemIndex));
    return;
  }
  if (QListWidget* list = ListOf(FHandle)) {
    QSignalBlocker block(list);
    list->item(index)->setSelected(value);
    return;
  }
  // Grows FSelected to the item count so it can be indexed; the new entries are false.
  FSelected.resize(static_cast<size_t>(FItems->Count()), false);
  FSelected[static_cast<size_t>(index)] = value;
}

int32_t TListBox::SelCount() const {
  // Returns -1 for single selection, where no count is kept.
  if (!FMultiSelect) return -1;
  int32_t count = 0;
  for (int32_t i = 0; i < FItems->Count(); ++i) count += Selected(i) ? 1 : 0;
  return count;
}

int32_t TListBox::TopIndex() const {
  QListWidget* list = ListOf(const_cast<TListBox*>(this)->Handle());
  // Takes the row under a point just inside the top left corner; an empty area gives 0.
  int row = list->indexAt(QPoint(1, 1)).row();
  return std::max(row, 0);
}

void TListBox::SetTopIndex(int32_t value) {
  QListWidget* list = ListOf(Handle());
  if (QListWidgetItem* item = list->item(std::clamp(value, 0, std::max(list->count() - 1, 0))))
    list->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

int32_t TListBox::ItemAtPos(TPoint pos, bool existing) const {
  QListWidget* list = ListOf(const_cast<TListBox*>(this)->Handle());
  QPoint origin = list->viewport()->pos();
  // pos is in control coordinates; subtracting the viewport's offset gives the coordinates indexAt
  // takes.
  int row = list->indexAt(QPoint(pos.X - origin.x(), pos.Y - origin.y())).row();
  if (row >= 0) return row;
  // When existing is false, a point past the items yields Count, the place after the last item.
  return existing ? -1 : FItems->Count();
}

TRect TListBox::ItemRect(int32_t index) const {
  QListWidget* list = ListOf(const_cast<TListBox*>(this)->Handle());
  QPoint origin = list->viewport()->pos();
  // An index equal to the count means the slot after the last item.
  if (index < 0 || index > list->count()) return {};
  if (index == list->count()) {
    // Just below the last item, where a new one would go.
    TRect last = index > 0 ? ItemRect(index - 1) : Bounds(origin.x(), origin.y(), list->viewport()->width(), 0);
    return Bounds(last.Left, last.Bottom, last.Width(), FItemHeight);
  }
  QRect r = list->visualItemRect(list->item(index));
  return Bounds(r.x() + origin.x(), r.y() + origin.y(), r.width(), r.height());
}

void TListBox::SetItemHeight(int32_t value) {
  if (value <= 0 || value == FItemHeight) return;
  FItemHeight = value;
  RecreateWnd();
}

void TListBox::SetIntegralHeight(bool value) {
  FIntegralHeight = value;
  // Reapplies the current bounds so that SetBounds can round the height.
  SetBounds(FLeft, FTop, FWidth, FHeight);
}

void TListBox::SetStyle(TListBoxStyle value) {
  if (FStyle == value) return;
  FStyle = value;
  RecreateWnd();
}

void TListBox::SetSorted(bool value) {
  FSorted = value;
  // Sorting itself is left to the string list.
  FItems->SetSorted(value);
}

void TListBox::SetMultiSelect(bool value) {
  if (FMultiSelect == value) return;
  FMultiSelect = value;
  RecreateWnd();
}

void TListBox::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  // Whole items only: the height drops to the last item that fits.
  if (FIntegralHeight && FStyle != lbOwnerDrawVariable && !ComponentState().Contains(csLoading) && FItemHeight > 0) {
    // Example: height 100 with items 16 high gives (100-4)/16 = 6 rows and a height of 6*16+4 =
    // 100; height 90 gives 5 rows and a height of 84.
    int32_t rows = std::max((height - 2 * kFrame) / FItemHeight, 1);
    height = rows * FItemHeight + 2 * kFrame;
  }
  inherited::SetBounds(left, top, width, height);
}

int32_t TListBox::MeasureItem(int32_t index) {
  int32_t height = FItemHeight;
  // The handler may change the height in place; without a handler every row is FItemHeight high.
  if (OnMeasureItem) OnMeasureItem(this, index, height);
  return height;
}

void TListBox::PaintItem(int32_t index, const TRect& rect, TOwnerDrawState state) {
  FCanvas->Font()->Assign(Font());
  // The highlight colours are set before DrawItem so that a handler drawing on Canvas starts from
  // them.
  if (state.Contains(odSelected)) {
    FCanvas->Brush()->SetColor(clHighlight);
    FCanvas->Font()->SetColor(clHighlightText);
  } else {
    FCanvas->Brush()->SetColor(Color());
  }
  DrawItem(index, rect, state);
}

void TListBox::DrawItem(int32_t index, const TRect& rect, TOwnerDrawState state) {
  if (OnDrawItem) {
    OnDrawItem(this, index, rect, state);
    return;
  }
  FCanvas->FillRect(rect);
  // Default drawing fills the row with the brush and writes the item 2 pixels in from the left.
  if (index >= 0 && index < FItems->Count()) FCanvas->TextOut(rect.Left + 2, rect.Top, FItems->Strings(index));
}

void TListBox::CMLookChanged(TMessage&) {
  if (FHandle) ApplyNativeLook(WindowWidget(FHandle), this, ncrBase);
}

void TListBox::WMLButtonDown(TMessage& message) {
  // Runs the inherited handling first, then starts an automatic drag unless the form is being
  // designed.
  DispatchFrom(inherited::ClassMessageTable(), message);
  if (DragMode() == dmAutomatic && !Designing()) BeginDrag(false);
}

// A typed character selects the next item that starts with it, ignoring
// case, going round from the end to the top.
void TListBox::DefaultHandler(TMessage& message) {
  QListWidget* list = ListOf(FHandle);
  // Control characters, no window or an empty list fall back to the inherited handler.
  if (message.Msg != WM_CHAR || !list || message.WParam < 0x20 || list->count() == 0) {
    inherited::DefaultHandler(message);
    return;
  }
  QString typed(QChar(static_cast<char16_t>(message.WParam)));
  int count = list->count();
  for (int step = 1; step <= count; ++step) {
    // Starts one row past the current one and wraps round; with no current row (-1) it starts at
    // 0. Example: with 4 items and current row 2, it tries rows 3, 0, 1 and 2.
    int row = (std::max(list->currentRow(), -1) + step) % count;
    if (list->item(row)->text().startsWith(typed, Qt::CaseInsensitive)) {
      list->setCurrentRow(row, FMultiSelect ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect);
      return;
    }
  }
}

void TListBox::Messages(TMessageMap<TListBox>& m) {
  m.On<&TListBox::WMLButtonDown>(WM_LBUTTONDOWN);
  // Font and colour changes both reapply the native look.
  m.On<&TListBox::CMLookChanged>(CM_FONTCHANGED);
  m.On<&TListBox::CMLookChanged>(CM_COLORCHANGED);
}

void TListBox::Publish(TPublisher<TListBox>& p) {
  PublishAlign(p);
  PublishAnchors(p);
  PublishBiDiMode(p);
  PublishConstraints(p);
  PublishDoubleBuffered(p);
  PublishColor(p);
  p.Property("DragCursor", &TListBox::DragCursor, &TListBox::SetDragCursor).Type(TypeInfoTCursor()).Default(crDrag);
  p.Property("DragMode", &TListBox::DragMode, &TListBox::SetDragMode).Default(dmManual);
  PublishEnabled(p);
  PublishFont(p);
  p.Property("IntegralHeight", &TListBox::IntegralHeight, &TListBox::SetIntegralHeight).Default(false);
  p.Property("ItemHeight", &TListBox::ItemHeight, &TListBox::SetItemHeight);
  p.Property("Items", &TListBox::Items, &TListBox::SetItems);
  p.Property("MultiSelect", &TListBox::MultiSelect, &TListBox::SetMultiSelect).Default(false);
  PublishParentBiDiMode(p);
  PublishParentDoubleBuffered(p);
  p.Property("ParentColor", &TControl::ParentColor, &TControl::SetParentColor).Default(false);
  PublishParentFont(p);
  PublishParentShowHint(p);
  PublishPopupMenu(p);
  PublishShowHint(p);
  p.Property("Sorted", &TListBox::Sorted, &TListBox::SetSorted).Default(false);
  p.Property("Style", &TListBox::Style, &TListBox::SetStyle).Default(lbStandard);
  PublishTabOrder(p);
  p.Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(true);
  PublishVisible(p);
  PublishOnClick(p);
  PublishOnDblClick(p);
  p.Event("OnDragDrop", &TListBox::OnDragDrop);
  p.Event("OnDragOver", &TListBox::OnDragOver);
  p.Event("OnDrawItem", &TListBox::OnDrawItem);
  p.Event("OnEndDrag", &TListBox::OnEndDrag);
  p.Event("OnEnter", &TWinControl::OnEnter);
  p.Event("OnExit", &TWinControl::OnExit);
  PublishOnKeyDown(p);
  PublishOnKeyPress(p);
  PublishOnKeyUp(p);
  p.Event("OnMeasureItem", &TListBox::OnMeasureItem);
  PublishOnMouseDown(p);
  PublishOnMouseMove(p);
  PublishOnMouseUp(p);
  p.Event("OnStartDrag", &TListBox::OnStartDrag);
}
