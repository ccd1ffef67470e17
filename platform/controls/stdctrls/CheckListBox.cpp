/*
 * Keeps a check state and an enabled flag for each item in two vectors beside the list box's
 * items, and copies them onto the rows of the native QListWidget. FitStates resizes both vectors
 * to the item count whenever they are read, so an item with no entry yet starts unchecked and
 * enabled. The index accessors check bounds through State before they touch the vectors, and
 * ShowState pushes one entry to its row. WindowFilled pushes every row, and ItemChanged reads a
 * user's click back and fires OnClickCheck. FShowingStates lets ItemChanged tell the widget's echo
 * of ShowState apart from a real click.
 */
#include "platform/controls/stdctrls/CheckListBox.h"

#include <QListWidget>

#include "platform/classes/Strings.h"
#include "platform/controls/ControlPublishing.h"
#include "platform/core/Exceptions.h"
#include "platform/windows/QtWindows.h"

namespace {
QListWidget* ListOfWindow(HWND handle) {
  return handle ? qobject_cast<QListWidget*>(WindowWidget(handle)) : nullptr;
}

// cbGrayed maps to PartiallyChecked, and every value other than cbChecked and cbGrayed maps to
// Unchecked.
Qt::CheckState QtState(TCheckBoxState state) {
  return state == cbChecked ? Qt::Checked : state == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked;
}
}  // namespace

TCheckListBox::TCheckListBox(TComponent* owner) : TListBox(owner) {}

// Existing entries keep their values; for example, 3 stored states and 5 items append two entries
// that are unchecked and enabled. The vectors are mutable so that const getters can call this.
void TCheckListBox::FitStates() const {
  auto count = static_cast<size_t>(Items()->Count());
  FStates.resize(count, cbUnchecked);
  FEnabled.resize(count, true);
}

TCheckBoxState TCheckListBox::State(int32_t index) const {
  if (index < 0 || index >= Items()->Count())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  FitStates();
  return FStates[static_cast<size_t>(index)];
}

void TCheckListBox::SetState(int32_t index, TCheckBoxState value) {
  // Called only for its bounds check and resize, so the index is valid in FStates after it.
  State(index);
  FStates[static_cast<size_t>(index)] = value;
  ShowState(index);
}

bool TCheckListBox::ItemEnabled(int32_t index) const {
  State(index);
  return FEnabled[static_cast<size_t>(index)];
}

void TCheckListBox::SetItemEnabled(int32_t index, bool value) {
  State(index);
  FEnabled[static_cast<size_t>(index)] = value;
  ShowState(index);
}

void TCheckListBox::SetAllowGrayed(bool value) {
  FAllowGrayed = value;
  WindowFilled();
}

void TCheckListBox::ShowState(int32_t index) const {
  QListWidget* list = ListOfWindow(FHandle);
  // Without a window only the stored value changes; WindowFilled shows it later.
  if (!list || index >= list->count()) return;
  auto& self = const_cast<TCheckListBox&>(*this);
  // setCheckState makes the widget emit itemChanged, and this flag makes ItemChanged ignore that
  // echo.
  self.FShowingStates = true;
  QListWidgetItem* item = list->item(index);
  Qt::ItemFlags flags = item->flags() | Qt::ItemIsUserCheckable;
  // The item is tristate only while AllowGrayed is set, so only then does a click cycle through
  // the partial state.
  flags.setFlag(Qt::ItemIsUserTristate, FAllowGrayed);
  flags.setFlag(Qt::ItemIsEnabled, FEnabled[static_cast<size_t>(index)]);
  item->setFlags(flags);
  item->setCheckState(QtState(FStates[static_cast<size_t>(index)]));
  self.FShowingStates = false;
}

void TCheckListBox::WindowFilled() {
  FitStates();
  QListWidget* list = ListOfWindow(FHandle);
  if (!list) return;
  // Blocks itemChanged for the whole loop.
  QSignalBlocker block(list);
  for (int32_t i = 0; i < list->count(); ++i) ShowState(i);
}

void TCheckListBox::CreateWnd() {
  inherited::CreateWnd();
  if (QListWidget* list = ListOfWindow(FHandle))
    QObject::connect(list, &QListWidget::itemChanged, [this](QListWidgetItem* item) { ItemChanged(item); });
}

void TCheckListBox::ItemChanged(QListWidgetItem* item) {
  if (FShowingStates) return;
  int32_t index = item->listWidget()->row(item);
  FitStates();
  // A row of -1, which means the item is not in this list, is dropped here.
  if (index < 0 || index >= static_cast<int32_t>(FStates.size())) return;
  TCheckBoxState state = item->checkState() == Qt::Checked            ? cbChecked
                         : item->checkState() == Qt::PartiallyChecked ? cbGrayed
                                                                      : cbUnchecked;
  // A notice that leaves the check state as stored fires nothing.
  if (state == FStates[static_cast<size_t>(index)]) return;
  FStates[static_cast<size_t>(index)] = state;
  if (OnClickCheck) OnClickCheck(this);
}

void TCheckListBox::Publish(TPublisher<TCheckListBox>& p) {
  p.Property("AllowGrayed", &TCheckListBox::AllowGrayed, &TCheckListBox::SetAllowGrayed).Default(false);
  p.Property("Flat", &TCheckListBox::Flat, &TCheckListBox::SetFlat).Default(true);
  p.Event("OnClickCheck", &TCheckListBox::OnClickCheck);
}
