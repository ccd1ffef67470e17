/*
 * Keeps the tree of menu entries. Each item holds a list of children and a parent pointer, and
 * only the root of a menu carries FMenu. Every visible change calls MenuChanged, which walks up to
 * that root and tells the menu to show itself again. The item also keeps radio groups and the
 * default item consistent among siblings, links the item to an action that can supply its values
 * and run on a click, and describes the item for streaming and publishing.
 */
#include "platform/controls/menus/MenuItem.h"

#include <algorithm>

#include "platform/controls/menus/Menu.h"
#include "platform/controls/menus/MenuActionLink.h"
#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"

// A '&' drops out and the character after it is always kept, so "&&" gives "&" and a trailing '&'
// vanishes. For example, "A&" gives "A".
std::string StripHotkey(const std::string& caption) {
  std::string result;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    else if (caption[i] == '&') continue;
    result += caption[i];
  }
  return result;
}

PTypeInfo TypeInfoTImageIndex() {
  // TImageIndex spans the whole int32_t range. The value -1 is the published default for "no
  // image".
  static const TTypeInfo info = MakeOrdinalTypeInfo(tkInteger, "TImageIndex", otSLong, INT32_MIN, INT32_MAX);
  return &info;
}

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

// The item leaves its parent's list first, so the parent never holds a freed pointer. Clear then
// frees the children, and each of them removes itself from this item.
TMenuItem::~TMenuItem() {
  if (FParent) FParent->Remove(this);
  Clear();
  delete FActionLink;
}

TMenuItem* TMenuItem::Items(int32_t index) const {
  if (index < 0 || index >= Count())
    throw EMenuError("Menu index out of range: " + IntToStr(index) + " of " + IntToStr(Count()));
  return FItems[static_cast<size_t>(index)];
}

void TMenuItem::Insert(int32_t index, TMenuItem* item) {
  if (!item) return;
  // An item can sit in only one list; Remove it before adding it elsewhere.
  if (item->FParent) throw EMenuError("Menu item \"" + item->FCaption + "\" is already in a menu");
  // Walks from this item up to the root and rejects the item if it is this item or any of its
  // ancestors, since that would make the tree a cycle.
  for (const TMenuItem* p = this; p; p = p->FParent)
    if (p == item) throw EMenuError("A menu item cannot be placed below itself");
  // An out-of-range index is clamped instead of raising. For example, with Count 3, index 10
  // inserts at 3 and index -2 inserts at 0.
  index = std::clamp(index, 0, Count());
  FItems.insert(FItems.begin() + index, item);
  item->FParent = this;
  MenuChanged();
}

void TMenuItem::Delete(int32_t index) {
  // Items raises EMenuError for a bad index before anything is erased, so the list stays
  // unchanged.
  TMenuItem* item = Items(index);
  FItems.erase(FItems.begin() + index);
  item->FParent = nullptr;
  MenuChanged();
}

void TMenuItem::Remove(TMenuItem* item) {
  int32_t index = IndexOf(item);
  if (index < 0) throw EMenuError("The item is not in this menu");
  Delete(index);
}

void TMenuItem::Clear() {
  // Each item leaves the list as it goes (its destructor calls Remove).
  while (!FItems.empty()) FItems.back()->Free();
}

int32_t TMenuItem::IndexOf(const TMenuItem* item) const {
  auto it = std::find(FItems.begin(), FItems.end(), item);
  return it == FItems.end() ? -1 : static_cast<int32_t>(it - FItems.begin());
}

// Only the direct children are searched, and the first match in list order wins. For example,
// Find("file") matches "&File".
TMenuItem* TMenuItem::Find(const std::string& caption) const {
  const std::string wanted = StripHotkey(caption);
  for (TMenuItem* item : FItems)
    if (AnsiSameText(StripHotkey(item->FCaption), wanted)) return item;
  return nullptr;
}

int32_t TMenuItem::MenuIndex() const { return FParent ? FParent->IndexOf(this) : -1; }

// The index applies to the list after removal, and Insert clamps it. With three items, moving item
// 0 to 5 removes it, leaving two, then appends it at 2. This fires MenuChanged twice, and does
// nothing for an item without a parent.
void TMenuItem::SetMenuIndex(int32_t value) {
  if (!FParent) return;
  TMenuItem* parent = FParent;
  parent->Remove(this);
  parent->Insert(value, this);
}

void TMenuItem::SetCaption(const std::string& value) {
  if (FCaption == value) return;
  FCaption = value;
  MenuChanged();
}

void TMenuItem::SetShortCut(TShortCut value) {
  if (FShortCut == value) return;
  FShortCut = value;
  MenuChanged();
}

void TMenuItem::SetChecked(bool value) {
  if (FChecked == value) return;
  FChecked = value;
  // Only checking a radio item touches its siblings; unchecking never does.
  if (value && FRadioItem) TurnSiblingsOff();
  MenuChanged();
}

// Siblings are unchecked by setting FChecked directly, not through SetChecked, so this never
// recurses. Each item that changes still reports through MenuChanged.
void TMenuItem::TurnSiblingsOff() {
  if (!FParent) return;
  for (TMenuItem* item : FParent->FItems)
    if (item != this && item->FRadioItem && item->FGroupIndex == FGroupIndex && item->FChecked) {
      item->FChecked = false;
      item->MenuChanged();
    }
}

void TMenuItem::SetEnabled(bool value) {
  if (FEnabled == value) return;
  FEnabled = value;
  MenuChanged();
}

void TMenuItem::SetVisible(bool value) {
  if (FVisible == value) return;
  FVisible = value;
  MenuChanged();
}

void TMenuItem::SetDefault(bool value) {
  if (FDefault == value) return;
  // One default item per list.
  if (value && FParent)
    for (TMenuItem* item : FParent->FItems) item->FDefault = false;
  // The siblings' flags were cleared without their own MenuChanged. This item's single call
  // reports the whole change.
  FDefault = value;
  MenuChanged();
}

void TMenuItem::SetRadioItem(bool value) {
  if (FRadioItem == value) return;
  FRadioItem = value;
  // An item that is already checked and becomes a radio item unchecks the checked radio items of
  // its group.
  if (value && FChecked) TurnSiblingsOff();
  MenuChanged();
}

void TMenuItem::SetGroupIndex(uint8_t value) {
  if (FGroupIndex == value) return;
  FGroupIndex = value;
  // Joining a new group while checked unchecks the checked radio items of that group. The items of
  // the old group keep their state.
  if (FRadioItem && FChecked) TurnSiblingsOff();
  MenuChanged();
}

void TMenuItem::SetImageIndex(int32_t value) {
  if (FImageIndex == value) return;
  FImageIndex = value;
  MenuChanged();
}

TBasicAction* TMenuItem::Action() const { return FActionLink ? FActionLink->Action() : nullptr; }

// Null drops the link and its action but leaves the item's current values as they are. The link
// object is created once and then reused for later actions.
void TMenuItem::SetAction(TBasicAction* value) {
  if (!value) {
    delete FActionLink;
    FActionLink = nullptr;
    return;
  }
  if (!FActionLink) FActionLink = new TMenuActionLink(this);
  FActionLink->SetAction(value);
  // While the form is loading, only default values are replaced, so properties stored in the form
  // file survive. At other times the action overwrites all of them.
  if (const TActionProperties* properties = value->Properties())
    FActionLink->TakeAll(*properties, ComponentState().Contains(csLoading));
}

// A value stays unwritten only while it still matches the action. An item without an action stores
// all of them.
bool TMenuItem::IsCaptionStored() const { return !FActionLink || !FActionLink->IsCaptionLinked(); }
bool TMenuItem::IsCheckedStored() const { return !FActionLink || !FActionLink->IsCheckedLinked(); }
bool TMenuItem::IsEnabledStored() const { return !FActionLink || !FActionLink->IsEnabledLinked(); }
bool TMenuItem::IsHintStored() const { return !FActionLink || !FActionLink->IsHintLinked(); }
bool TMenuItem::IsImageIndexStored() const { return !FActionLink || !FActionLink->IsImageIndexLinked(); }
bool TMenuItem::IsShortCutStored() const { return !FActionLink || !FActionLink->IsShortCutLinked(); }
bool TMenuItem::IsVisibleStored() const { return !FActionLink || !FActionLink->IsVisibleLinked(); }

void TMenuItem::Click() {
  if (!FEnabled) return;
  // An item linked to an action leaves the checking to the action, which
  // gives its new state back to every client.
  TBasicAction* action = Action();
  // AutoCheck toggles the item only when it has no action.
  if (FAutoCheck && !action) SetChecked(!FChecked);
  // An OnClick of the item's own wins. When OnClick is the action's own OnExecute, or when there
  // is none, the action runs through the link instead, so OnExecute fires once. The final branch
  // covers design time with a shared handler.
  if (OnClick && (!action || OnClick != action->OnExecute))
    OnClick(this);
  else if (action && !ComponentState().Contains(csDesigning))
    FActionLink->Execute();
  else if (OnClick)
    OnClick(this);
}

// Follows the parents up to the root, where FMenu is set. An item not yet in a menu's tree gives
// null.
TMenu* TMenuItem::GetParentMenu() const {
  const TMenuItem* item = this;
  while (item->FParent) item = item->FParent;
  return item->FMenu;
}

void TMenuItem::MenuChanged() {
  // Changes are not reported while the menu is being destroyed, because freeing its items then
  // would call back into it.
  if (TMenu* menu = GetParentMenu(); menu && !menu->ComponentState().Contains(csDestroying)) menu->Changed(this);
}

// The children of a menu's root report the menu itself as their parent, which nests them under the
// menu in form files. Deeper items report their parent item.
TComponent* TMenuItem::GetParentComponent() const {
  if (FParent && FParent->FMenu) return FParent->FMenu;
  return FParent;
}

// Detaches first, since Insert raises for an item that has a parent. Any other kind of value
// leaves the item without a parent.
void TMenuItem::SetParentComponent(TComponent* value) {
  if (FParent) FParent->Remove(this);
  if (auto* menu = dynamic_cast<TMenu*>(value)) menu->Items()->Add(this);
  else if (auto* item = dynamic_cast<TMenuItem*>(value)) item->Add(this);
}

// Only items owned by root are handed on, so items owned elsewhere are not streamed with this
// form.
void TMenuItem::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (TMenuItem* item : FItems)
    if (item->Owner() == root) proc(item);
}

// A child that is not directly in this list is ignored.
void TMenuItem::SetChildOrder(TComponent* child, int32_t order) {
  if (auto* item = dynamic_cast<TMenuItem*>(child); item && item->FParent == this) item->SetMenuIndex(order);
}

// Properties that an action can supply use the IsXStored tests, so form files leave out values
// that come from the action.
void TMenuItem::Publish(TPublisher<TMenuItem>& p) {
  p.Property("Action", &TMenuItem::Action, &TMenuItem::SetAction);
  p.Property("AutoCheck", &TMenuItem::AutoCheck, &TMenuItem::SetAutoCheck).Default(false);
  p.Property("AutoHotkeys", &TMenuItem::AutoHotkeys, &TMenuItem::SetAutoHotkeys).Default(maParent);
  p.Property("AutoLineReduction", &TMenuItem::AutoLineReduction, &TMenuItem::SetAutoLineReduction)
      .Default(maParent);
  p.Property("Break", &TMenuItem::Break, &TMenuItem::SetBreak).Default(mbNone);
  p.Property("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption)
      .Type(TypeInfoTCaption())
      .Stored(&TMenuItem::IsCaptionStored);
  p.Property("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked)
      .Default(false)
      .Stored(&TMenuItem::IsCheckedStored);
  p.Property("Default", &TMenuItem::Default, &TMenuItem::SetDefault).Default(false);
  p.Property("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled)
      .Default(true)
      .Stored(&TMenuItem::IsEnabledStored);
  p.Property("GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex).Default(0);
  p.Property("HelpContext", &TMenuItem::HelpContext, &TMenuItem::SetHelpContext)
      .Type(TypeInfoTHelpContext())
      .Default(0);
  p.Property("Hint", &TMenuItem::Hint, &TMenuItem::SetHint).Stored(&TMenuItem::IsHintStored);
  p.Property("ImageIndex", &TMenuItem::ImageIndex, &TMenuItem::SetImageIndex)
      .Type(TypeInfoTImageIndex())
      .Default(-1)
      .Stored(&TMenuItem::IsImageIndexStored);
  p.Property("RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem).Default(false);
  p.Property("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut)
      .Type(TypeInfoTShortCut())
      .Default(0)
      .Stored(&TMenuItem::IsShortCutStored);
  p.Property("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible)
      .Default(true)
      .Stored(&TMenuItem::IsVisibleStored);
  p.Event("OnClick", &TMenuItem::OnClick);
  p.Event("OnDrawItem", &TMenuItem::OnDrawItem);
  p.Event("OnMeasureItem", &TMenuItem::OnMeasureItem);
}
