// An owner tells only the components that can act on a notification. These
// tests hold that every component that can act still hears every insert and
// remove, in the order the owner's protocol gives, while the rest are skipped.

#include <gtest/gtest.h>

#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Component.h"

namespace {
std::vector<std::string> gHeard;

std::string Describe(TComponent* c) { return c && !c->Name().empty() ? c->Name() : "?"; }
void Log(TComponent* self, TComponent* component, TOperation operation) {
  gHeard.push_back(Describe(self) + (operation == opInsert ? " +" : " -") + Describe(component));
}

TComponent* Named(TComponent* c, const std::string& name) {
  c->SetName(name);
  return c;
}

// A component that hears everything (a Notification of its own).
class TListener : public TComponent {
  MORVANE_CLASS(TListener, TComponent)

 public:
  explicit TListener(TComponent* owner) : TComponent(owner) {}

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    Log(this, component, operation);
    TComponent::Notification(component, operation);
  }
};

// A plain component class: its objects are only told when they own components.
class TPlain : public TComponent {
  MORVANE_CLASS(TPlain, TComponent)

 public:
  explicit TPlain(TComponent* owner) : TComponent(owner) {}
};

// Acts only on its partner, which it asks to hear of; logs what reaches it,
// so that the test sees what is delivered to it and what is not.
class TPartnerWatcher : public TComponent {
  MORVANE_CLASS(TPartnerWatcher, TComponent)

 public:
  explicit TPartnerWatcher(TComponent* owner) : TComponent(owner) {}
  using TPartnerNotification = TPartnerWatcher;
  TComponent* Partner = nullptr;
  void Watch(TComponent* partner) {
    Partner = partner;
    partner->FreeNotification(this);
  }

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    Log(this, component, operation);
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == Partner) Partner = nullptr;
  }
};

// Overrides Notification again below a partner-only class: hears everything.
class TPartnerWatcherListener : public TPartnerWatcher {
  MORVANE_CLASS(TPartnerWatcherListener, TPartnerWatcher)

 public:
  explicit TPartnerWatcherListener(TComponent* owner) : TPartnerWatcher(owner) {}

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    TPartnerWatcher::Notification(component, operation);
  }
};

// A subclass declared without MORVANE_CLASS: its class record is its
// parent's, which says nothing of this override, so it must still hear.
class TUndeclaredListener : public TPlain {
 public:
  explicit TUndeclaredListener(TComponent* owner) : TPlain(owner) {}

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    Log(this, component, operation);
    TPlain::Notification(component, operation);
  }
};

static_assert(TClassFacts<TListener>::Value == cfHearsOwner);
static_assert(TClassFacts<TPlain>::Value == 0);
static_assert(TClassFacts<TPartnerWatcher>::Value == 0);
static_assert(TClassFacts<TPartnerWatcherListener>::Value == cfHearsOwner);

class OwnerNotification : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClasses({TListener::StaticClass(), TPlain::StaticClass(), TPartnerWatcher::StaticClass()});
    gHeard.clear();
  }
  // Made through the class reference, as the reader makes components.
  static TComponent* Create(TClass cls, TComponent* owner, const std::string& name) {
    return Named(CreateComponent(cls, owner), name);
  }
  // Made without owner and named first, so that the owner's insert names it.
  static TComponent* Adopt(TClass cls, TComponent* owner, const std::string& name) {
    TComponent* component = Named(CreateComponent(cls, nullptr), name);
    owner->InsertComponent(component);
    return component;
  }
};

TEST_F(OwnerNotification, ListenersHearEveryInsertAndRemoveInOrderWhilePlainOnesAreSkipped) {
  TListener root(nullptr);
  root.SetName("Root");
  Create(TListener::StaticClass(), &root, "L1");
  for (int i = 0; i < 3; ++i) Create(TPlain::StaticClass(), &root, "P" + std::to_string(i));
  Named(new TUndeclaredListener(&root), "U");
  Create(TListener::StaticClass(), &root, "L2");
  // A plain component that owns a listener passes notifications on to it.
  TComponent* box = Create(TPlain::StaticClass(), &root, "Box");
  Create(TListener::StaticClass(), box, "Inner");
  gHeard.clear();

  auto* late = new TPlain(nullptr);
  late->SetName("Late");
  root.InsertComponent(late);
  // The owner, then its components last first: Box passes on to Inner.
  EXPECT_EQ(gHeard, (std::vector<std::string>{"Root +Late", "Inner +Late", "L2 +Late", "U +Late", "L1 +Late"}));
  gHeard.clear();
  delete late;
  EXPECT_EQ(gHeard, (std::vector<std::string>{"Root -Late", "Inner -Late", "L2 -Late", "U -Late", "L1 -Late"}));
}

TEST_F(OwnerNotification, APartnerOnlyClassHearsOnceItHasAPartner) {
  TListener root(nullptr);
  root.SetName("Root");
  TComponent* target = Create(TPlain::StaticClass(), &root, "Target");
  auto* watcher = static_cast<TPartnerWatcher*>(Create(TPartnerWatcher::StaticClass(), &root, "Watcher"));
  auto* idle = Create(TPartnerWatcher::StaticClass(), &root, "Idle");
  auto* again = Named(new TPartnerWatcherListener(&root), "Again");
  watcher->Watch(target);
  gHeard.clear();

  delete Adopt(TPlain::StaticClass(), &root, "Other");
  // The one without a partner is skipped; the class that overrides
  // Notification again hears everything.
  EXPECT_EQ(gHeard, (std::vector<std::string>{"Root +Other", "Again +Other", "Watcher +Other", "Root -Other",
                                              "Again -Other", "Watcher -Other"}));
  gHeard.clear();
  delete target;
  EXPECT_EQ(gHeard, (std::vector<std::string>{"Root -Target", "Again -Target", "Watcher -Target"}));
  EXPECT_EQ(watcher->Partner, nullptr);
  (void)idle;
  (void)again;
}

TEST_F(OwnerNotification, APartnerOfAnotherOwnerHearsOnlyOfItsPartner) {
  TListener root(nullptr);
  root.SetName("Root");
  TListener other(nullptr);
  other.SetName("Other");
  auto* watcher = static_cast<TPartnerWatcher*>(Create(TPartnerWatcher::StaticClass(), &root, "Watcher"));
  TComponent* target = Create(TPlain::StaticClass(), &other, "Target");
  watcher->Watch(target);
  gHeard.clear();

  // What its own owner is told does not reach it: its partner is elsewhere.
  delete Adopt(TPlain::StaticClass(), &root, "Passing");
  EXPECT_EQ(gHeard, (std::vector<std::string>{"Root +Passing", "Root -Passing"}));
  gHeard.clear();
  // Its partner's end does, through the link.
  delete target;
  EXPECT_EQ(gHeard, (std::vector<std::string>{"Watcher -Target", "Other -Target"}));
  EXPECT_EQ(watcher->Partner, nullptr);
  // Going first, it leaves no link behind in its partner.
  auto* second = Create(TPlain::StaticClass(), &other, "Second");
  watcher->Watch(second);
  delete watcher;
  gHeard.clear();
  delete second;
  EXPECT_EQ(gHeard, (std::vector<std::string>{"Other -Second"}));
}

TEST_F(OwnerNotification, OrderFollowsComponentIndexAndComponentsThatStartActingAreHeard) {
  TListener root(nullptr);
  root.SetName("Root");
  TComponent* a = Create(TListener::StaticClass(), &root, "A");
  TComponent* plain = Create(TPlain::StaticClass(), &root, "Plain");
  Create(TListener::StaticClass(), &root, "B");
  a->SetComponentIndex(2);
  // The plain one becomes an owner, and so passes notifications on.
  Create(TListener::StaticClass(), plain, "Child");
  gHeard.clear();

  delete Adopt(TPlain::StaticClass(), &root, "X");
  EXPECT_EQ(gHeard, (std::vector<std::string>{"Root +X", "A +X", "B +X", "Child +X", "Root -X", "A -X", "B -X",
                                              "Child -X"}));
}

TEST_F(OwnerNotification, AListenerThatFreesItselfWhileHearingLeavesTheRestInOrder) {
  // B goes when it hears of X; the owner's walk goes on with C and A.
  class TLeaver : public TListener {
   public:
    using TListener::TListener;

   protected:
    void Notification(TComponent* component, TOperation operation) override {
      TListener::Notification(component, operation);
      if (operation == opInsert && component->Name() == "X") delete this;
    }
  };
  TListener root(nullptr);
  root.SetName("Root");
  Create(TListener::StaticClass(), &root, "A");
  Create(TListener::StaticClass(), &root, "C");
  Named(new TLeaver(&root), "B");
  Create(TPlain::StaticClass(), &root, "P");
  gHeard.clear();

  Adopt(TPlain::StaticClass(), &root, "X");
  EXPECT_EQ(gHeard, (std::vector<std::string>{"Root +X", "B +X", "Root -B", "B -B", "C -B", "A -B",
                                              "C +X", "A +X"}));
  EXPECT_EQ(root.FindComponent("B"), nullptr);
  EXPECT_EQ(root.ComponentCount(), 4);
}
}  // namespace
