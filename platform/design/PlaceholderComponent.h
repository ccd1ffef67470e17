#pragma once
// TPlaceholderComponent: stands in for a non-visual component whose class this
// program does not have. It sits on the design surface where its file put it,
// holds the children it was read with, and is written back under its own class
// name with every property it was read with.

#include <string>

#include "platform/classes/Component.h"
#include "platform/design/AdoptedChildren.h"

class TPlaceholderComponent : public TComponent, public IAdoptingStandIn {
  MORVANE_CLASS(TPlaceholderComponent, TComponent)

 public:
  explicit TPlaceholderComponent(TComponent* owner) : TComponent(owner) {}

  // The class it stands for: the one it was streamed under.
  std::string StandsFor() const;

  void ReadState(TReader* reader) override;
  // Read inside another object (a stand-in holding it), it is written there.
  bool HasParent() const override { return FNested; }
  void SetParentComponent(TComponent* parent) override { FNested = parent && parent != Owner(); }
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  const TAdoptedChildren& Adopted() const override { return FAdopted; }
  void BeforeDestruction() override;

  static void Publish(TPublisher<TPlaceholderComponent>&) {}

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TAdoptedChildren FAdopted{this};
  bool FNested = false;
};
