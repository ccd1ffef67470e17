/*
 * Keeps a tree of owned components. Each owner lists them in FComponents, indexes them by
 * upper-cased name for FindComponent, and keeps FHearers, the ones that receive its notifications.
 * InsertComponent and RemoveComponent validate the name, tell the owner's Notification and the
 * root's designer, and call Insert or Remove to change the lists. Notification passes each insert
 * or removal down to owned components that hear, and free-notification lists link partners of
 * different owners so each learns when the other goes. Freeing runs ReleaseLinks once: the tree is
 * marked destroying, partners are told, owned components are freed last first, and the owner is
 * left.
 */
#include "platform/classes/Component.h"

#include <algorithm>

#include "platform/classes/Filer.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"

void TComponent::Publish(TPublisher<TComponent>& p) {
  // Name is published but not stored as a property; Tag is written only when not 0.
  p.Property("Name", &TComponent::Name, &TComponent::SetName).Stored(false);
  p.Property("Tag", &TComponent::Tag, &TComponent::SetTag).Default(0);
}

TComponent::TComponent(TComponent* owner) {
  // The owner inserts the component from the base constructor, before derived parts exist, which
  // is why CreateComponent settles hearing afterwards.
  if (owner) owner->InsertComponent(this);
}

// ReleaseLinks runs before destruction as well as from the destructor; the FLinksReleased flag
// makes the second call return at once.
TComponent::~TComponent() { ReleaseLinks(); }

void TComponent::BeforeDestruction() { ReleaseLinks(); }

void TComponent::ReleaseLinks() {
  if (FLinksReleased) return;
  FLinksReleased = true;
  Destroying();
  // Each partner removes its link from our list while being told.
  while (!FFreeNotifies.empty()) {
    TComponent* partner = FFreeNotifies.back();
    partner->Notification(this, opRemove);
    // The entry is popped here only if the partner left it, so the loop ends even when a partner's
    // Notification does not remove it.
    if (!FFreeNotifies.empty() && FFreeNotifies.back() == partner) FFreeNotifies.pop_back();
  }
  DestroyComponents();
  if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::Destroying() {
  if (FComponentState.Contains(csDestroying)) return;
  // Marking stops at components already destroying, so each is visited once.
  FComponentState.Include(csDestroying);
  for (TComponent* c : FComponents) c->Destroying();
}

TComponent* TComponent::Components(int32_t index) const {
  if (index < 0 || index >= ComponentCount())
    throw EListError(Format("List index out of bounds (%d)", {index}));
  return FComponents[static_cast<size_t>(index)];
}

int32_t TComponent::ComponentIndex() const {
  if (!FOwner) return -1;
  auto& list = FOwner->FComponents;
  return static_cast<int32_t>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TComponent::SetComponentIndex(int32_t value) {
  if (!FOwner) return;
  auto& list = FOwner->FComponents;
  int32_t current = ComponentIndex();
  // Out-of-range values are clamped: with three components, 10 moves to 2 and -1 moves to 0.
  value = std::clamp(value, 0, static_cast<int32_t>(list.size()) - 1);
  if (value == current) return;
  list.erase(list.begin() + current);
  list.insert(list.begin() + value, this);
  // FHearers is not reordered here; marking it stale makes the next NotifyOwned rebuild it in the
  // new order.
  FOwner->FHearersStale = true;
}

void TComponent::Insert(TComponent* component) {
  FComponents.push_back(component);
  // Components already found deaf stay out of FHearers; unknown ones join and are judged when
  // told.
  if (component->FHearing != hrDeaf) FHearers.push_back(component);
  // An owner passes notifications on to what it owns.
  if (FComponents.size() == 1) StartHearing();
  component->FOwner = this;
  if (!component->FName.empty()) FNameIndex[UpperCase(component->FName)] = component;
}

void TComponent::Remove(TComponent* component) {
  // Owners free their components last first: search from the back.
  auto it = std::find(FComponents.rbegin(), FComponents.rend(), component);
  if (it != FComponents.rend()) FComponents.erase(std::next(it).base());
  // A deaf one is in the list only while it is stale (see SettleHearing).
  if (component->FHearing != hrDeaf || FHearersStale) {
    auto hearer = std::find(FHearers.rbegin(), FHearers.rend(), component);
    if (hearer != FHearers.rend()) FHearers.erase(std::next(hearer).base());
  }
  component->FOwner = nullptr;
  if (!component->FName.empty()) {
    auto entry = FNameIndex.find(UpperCase(component->FName));
    // Erased only if the entry is this component, so another one holding the key keeps it.
    if (entry != FNameIndex.end() && entry->second == component) FNameIndex.erase(entry);
  }
}

void TComponent::ChangeName(const std::string& newName) {
  if (FOwner) {
    if (!FName.empty()) {
      auto entry = FOwner->FNameIndex.find(UpperCase(FName));
      if (entry != FOwner->FNameIndex.end() && entry->second == this) FOwner->FNameIndex.erase(entry);
    }
    // The old key is dropped and the new one set before FName changes, since the old key is built
    // from FName.
    if (!newName.empty()) FOwner->FNameIndex[UpperCase(newName)] = this;
  }
  FName = newName;
}

void TComponent::InsertComponent(TComponent* component) {
  component->ValidateContainer(this);
  ValidateRename(component, "", component->FName);
  Insert(component);
  if (FComponentState.Contains(csDesigning)) component->SetDesigning(true);
  // Notifications follow Insert, so listeners see the component already owned; RemoveComponent
  // tells them before Remove for the same reason.
  Notification(component, opInsert);
  NotifyRootDesigner(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  ValidateRename(component, component->FName, "");
  Notification(component, opRemove);
  NotifyRootDesigner(component, opRemove);
  Remove(component);
}

void TComponent::NotifyRootDesigner(TComponent* component, TOperation operation) {
  const TComponent* root = this;
  while (root->FOwner) root = root->FOwner;
  // The root's own Notification already tells its designer, so only a non-root owner forwards
  // here, and the designer is not told twice.
  if (root != this && root->FDesigner) root->FDesigner->Notification(component, operation);
}

void TComponent::DestroyComponents() {
  while (!FComponents.empty()) {
    TComponent* instance = FComponents.back();
    // Silent removal unless someone asked to hear of it: the whole tree goes.
    if (instance->FComponentState.Contains(csFreeNotification) ||
        (FComponentState.Contains(csDesigning) && FComponentState.Contains(csInline)))
      RemoveComponent(instance);
    else
      Remove(instance);
    // Remove has cleared FOwner, so the instance's own ReleaseLinks does not try to leave this
    // owner again.
    instance->Free();
  }
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  // An empty name never matches, even though unnamed components are allowed.
  if (name.empty()) return nullptr;
  auto entry = FNameIndex.find(UpperCase(name));
  return entry == FNameIndex.end() ? nullptr : entry->second;
}

void TComponent::SetName(const std::string& name) {
  if (name == FName) return;
  if (!name.empty() && !IsValidIdent(name))
    throw EComponentError("'" + name + "' is not a valid component name");
  // An owned component is checked by its owner, where duplicates are caught; an unowned one checks
  // itself with no component, which leaves only the designer checks.
  if (FOwner)
    FOwner->ValidateRename(this, FName, name);
  else
    ValidateRename(nullptr, FName, name);
  ChangeName(name);
}

void TComponent::ValidateRename(TComponent* component, const std::string& curName,
                                const std::string& newName) {
  // SameText lets a rename change only case: Button1 to BUTTON1 passes, though FindComponent would
  // find the component itself.
  if (component && !SameText(curName, newName) && component->FOwner == this &&
      FindComponent(newName))
    throw EComponentError("A component named " + newName + " already exists");
  if (FDesigner) FDesigner->ValidateRename(component, curName, newName);
  // While designing, the check climbs the owner chain so each enclosing designer sees it.
  if (FComponentState.Contains(csDesigning) && FOwner)
    FOwner->ValidateRename(component, curName, newName);
}

void TComponent::ValidateContainer(TComponent* component) { component->ValidateInsert(this); }

void TComponent::ValidateInsert(TComponent*) {}

void TComponent::Notification(TComponent* component, TOperation operation) {
  // A removal breaks free-notification links in both directions.
  if (operation == opRemove && component) RemoveFreeNotification(component);
  NotifyOwned(component, operation);
  if (FDesigner) FDesigner->Notification(component, operation);
}

void TComponent::NotifyOwned(TComponent* component, TOperation operation) {
  if (FComponents.empty()) return;
  // The list is rebuilt only outside any walk, because a nested call must not reshape the list an
  // outer loop indexes.
  if (FHearersStale && FNotifying == 0) RebuildHearers();
  struct TDepth {
    int32_t& Count;
    explicit TDepth(int32_t& count) : Count(count) { ++Count; }
    ~TDepth() { --Count; }
  } depth(FNotifying);
  // Owned components may remove themselves while being told: walk by index.
  // A list gone stale inside another notification is not rebuilt under that
  // one's walk; every component is looked at instead.
  std::vector<TComponent*>& list = FHearersStale ? FComponents : FHearers;
  for (size_t i = list.size(); i-- > 0;) {
    // For example, with five entries, if telling index 4 makes 3 and 4 leave, the size becomes 3,
    // index 3 is skipped and the walk goes on at 2.
    if (i >= list.size()) continue;
    TComponent* owned = list[i];
    if (owned->FHearing == hrHears || (owned->FHearing == hrUnknown && owned->MustHear()))
      owned->Notification(component, operation);
  }
}

bool TComponent::MustHear() const {
  // Owners and components with a designer always hear; a leaf hears only when its class has
  // cfHearsOwner or its class's Describes check fails for it.
  if (!FComponents.empty() || FDesigner) return true;
  TClass cls = ClassType();
  return (cls->Facts() & cfHearsOwner) || !cls->Describes(*this);
}

void TComponent::SettleHearing() {
  if (FHearing != hrUnknown) return;
  if (MustHear()) {
    FHearing = hrHears;
    return;
  }
  FHearing = hrDeaf;
  if (!FOwner) return;
  // Inside the owner's walk the list keeps its places (the walk skips the deaf
  // one); it is tidied before the next notification.
  if (FOwner->FNotifying > 0) {
    FOwner->FHearersStale = true;
    return;
  }
  // Outside a walk, the deaf component is taken out of the owner's list at once.
  auto& hearers = FOwner->FHearers;
  auto it = std::find(hearers.rbegin(), hearers.rend(), this);
  if (it != hearers.rend()) hearers.erase(std::next(it).base());
}

void TComponent::StartHearing() {
  if (FHearing == hrHears) return;
  // A formerly deaf one is missing from the owner's FHearers, so the list is marked stale and
  // rebuilt with it.
  if (FHearing == hrDeaf && FOwner) FOwner->FHearersStale = true;
  FHearing = hrHears;
}

void TComponent::RebuildHearers() {
  FHearers.clear();
  for (TComponent* owned : FComponents)
    if (owned->FHearing != hrDeaf) FHearers.push_back(owned);
  FHearersStale = false;
}

void TComponent::SetDesigner(IDesignerNotify* designer) {
  FDesigner = designer;
  // A component with a designer must hear, so it can pass notifications on to the designer.
  if (designer) StartHearing();
}

void TComponent::FreeNotification(TComponent* component) {
  if (!component || component == this) return;
  if (!FOwner || component->FOwner != FOwner) {
    // Partners of different owners tell each other through their lists when
    // they go; neither needs to hear what else its owner is told.
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), component) == FFreeNotifies.end()) {
      FFreeNotifies.push_back(component);
      // The find check ends the mutual calls: A adds B and calls B, B adds A and calls A, then A
      // finds B and stops.
      component->FreeNotification(this);
    }
  } else {
    // Partners of the same owner hear of each other through it.
    StartHearing();
    component->StartHearing();
  }
  // This flag makes the owner's DestroyComponents remove it with notifications instead of
  // silently.
  FComponentState.Include(csFreeNotification);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  RemoveNotification(component);
  component->RemoveNotification(this);
}

void TComponent::RemoveNotification(TComponent* component) {
  std::erase(FFreeNotifies, component);
}

void TComponent::SetDesigning(bool value, bool setChildren) {
  if (value)
    FComponentState.Include(csDesigning);
  else
    FComponentState.Exclude(csDesigning);
  if (setChildren)
    for (TComponent* c : FComponents) c->SetDesigning(value, true);
}

namespace {
void SetState(TComponentState& state, TComponentStateItem item, bool value) {
  if (value)
    state.Include(item);
  else
    state.Exclude(item);
}
}  // namespace

void TComponent::SetDesignInstance(bool value) { SetState(FComponentState, csDesignInstance, value); }
void TComponent::SetInline(bool value) { SetState(FComponentState, csInline, value); }

void TComponent::SetAncestor(bool value) {
  SetState(FComponentState, csAncestor, value);
  // The ancestor flag always spreads to the whole owned tree, unlike SetDesigning, which does so
  // only with setChildren.
  for (TComponent* c : FComponents) c->SetAncestor(value);
}

void TComponent::SetSubComponent(bool value) {
  if (value)
    FComponentStyle.Include(csSubComponent);
  else
    FComponentStyle.Exclude(csSubComponent);
}

IDesignerNotify* TComponent::FindRootDesigner() const {
  const TComponent* root = this;
  while (root->FOwner) root = root->FOwner;
  // Unlike NotifyRootDesigner, this includes the component itself when it is the root; the result
  // may be null.
  return root->FDesigner;
}

void TComponent::GetChildren(const TGetChildProc&, TComponent*) {}

void TComponent::Loaded() {
  FComponentState.Exclude(csLoading);
  // Once loading is done, whether the component hears its owner is settled.
  SettleHearing();
}

void TComponent::ReadState(TReader* reader) { reader->ReadData(this); }

void TComponent::WriteState(TWriter* writer) { writer->WriteData(this); }

void TComponent::DefineProperties(TFiler* filer) {
  // The design position travels as Left and Top words, as the classic format
  // stores it, written only where it differs from the ancestor's.
  int32_t ancestorInfo = 0;
  if (auto* ancestor = dynamic_cast<TComponent*>(filer->Ancestor()))
    ancestorInfo = ancestor->FDesignInfo;
  // FDesignInfo keeps Left in its low 16 bits and Top in its high 16: Left 100 and Top 40 give 40
  // * 65536 + 100 = 2621540, and each half reads back as 0 to 65535.
  auto low = [](int32_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v) & 0xFFFF); };
  auto high = [](int32_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v) >> 16); };
  auto compose = [](int32_t lo, int32_t hi) {
    return static_cast<int32_t>((static_cast<uint32_t>(hi) << 16) | (static_cast<uint32_t>(lo) & 0xFFFF));
  };
  // With no TComponent ancestor, each half is compared with 0, so a Left or Top of 0 is not
  // written.
  filer->DefineProperty(
      "Left", [this, compose, high](TReader& r) { FDesignInfo = compose(r.ReadInteger(), high(FDesignInfo)); },
      [this, low](TWriter& w) { w.WriteInteger(low(FDesignInfo)); },
      low(FDesignInfo) != low(ancestorInfo));
  filer->DefineProperty(
      "Top", [this, compose, low](TReader& r) { FDesignInfo = compose(low(FDesignInfo), r.ReadInteger()); },
      [this, high](TWriter& w) { w.WriteInteger(high(FDesignInfo)); },
      high(FDesignInfo) != high(ancestorInfo));
}

TComponent* CreateComponent(TComponentClass cls, TComponent* owner) {
  if (!cls->InheritsFrom(TComponent::StaticClass()))
    ThrowInvalidCast(cls->ClassName(), "TComponent");
  auto* component = static_cast<TComponent*>(cls->Create(owner));
  // Complete now, so whether it can act on its owner's notifications is known.
  component->SettleHearing();
  return component;
}

namespace {
std::function<TComponent*(const std::string&)>& GlobalComponentFinder() {
  // One finder serves the whole program. It is empty until RegisterFindGlobalComponentProc sets
  // it, and while empty, FindGlobalComponent returns null.
  static std::function<TComponent*(const std::string&)> finder;
  return finder;
}
}  // namespace

TComponent* FindGlobalComponent(const std::string& name) {
  auto& finder = GlobalComponentFinder();
  return finder ? finder(name) : nullptr;
}

void RegisterFindGlobalComponentProc(std::function<TComponent*(const std::string& name)> proc) {
  GlobalComponentFinder() = std::move(proc);
}

TComponent* FindNestedComponent(TComponent* root, const std::string& namePath) {
  TComponent* result = root;
  size_t start = 0;
  // Walks the dot-separated path one name at a time, each looked up among the previous component's
  // owned ones: Panel1.Button1 finds Panel1 in root, then Button1 in Panel1.
  while (result && start <= namePath.size()) {
    size_t dot = namePath.find('.', start);
    if (dot == std::string::npos) dot = namePath.size();
    std::string name = namePath.substr(start, dot - start);
    TComponent* found = result->FindComponent(name);
    // Only at the root, Owner or the root's own name stands for the root, and a first name
    // followed by more is tried as a global component, as in Form2.Button1.
    if (!found && result == root) {
      if (SameText(name, "Owner") || (!root->Name().empty() && SameText(name, root->Name())))
        found = root;
      else if (start == 0 && dot < namePath.size())
        found = FindGlobalComponent(name);
    }
    result = found;
    // Past the last name, start exceeds the size and the loop ends; an empty path or a trailing
    // dot looks up an empty name and gives null.
    start = dot + 1;
  }
  return result;
}
