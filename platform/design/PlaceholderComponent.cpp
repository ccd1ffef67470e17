#include "platform/design/PlaceholderComponent.h"

#include "platform/classes/Reader.h"
#include "platform/classes/StreamRecord.h"

std::string TPlaceholderComponent::StandsFor() const { return StreamedClassName(*this); }

void TPlaceholderComponent::ReadState(TReader* reader) {
  TComponent* owner = reader->Root();
  // Components added to the root from this index on arrived during the read.
  const int32_t first = owner->ComponentCount();
  TComponent::ReadState(reader);
  FAdopted.AdoptArrivals(owner, first);
}

void TPlaceholderComponent::GetChildren(const TGetChildProc& proc, TComponent*) {
  FAdopted.GetChildren(proc);
}

void TPlaceholderComponent::BeforeDestruction() {
  FAdopted.FreeAll();
  TComponent::BeforeDestruction();
}

void TPlaceholderComponent::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove) FAdopted.Removed(component);
}
