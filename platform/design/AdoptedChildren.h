#pragma once
// The children a stand-in for an unknown class was read with that could not
// take it as their parent (an action in an unknown action list, a tab sheet
// in an unknown page control). The stand-in writes them back inside itself,
// so that they keep their place in the form file.

#include <cstdint>
#include <vector>

#include "platform/classes/Component.h"

class TAdoptedChildren {
 public:
  explicit TAdoptedChildren(TComponent* holder) : FHolder(holder) {}
  // Frees the adopted children: they were the holder's, and nothing else
  // would ever write or show them.
  void FreeAll();

  // Takes, from owner's components from firstIndex on, those that were read
  // as children but have no parent and would not be written by their owner;
  // those another stand-in among them already took are left to it.
  void AdoptArrivals(TComponent* owner, int32_t firstIndex);
  bool Holds(TComponent* component) const;
  // Forgets a child being freed (the holder's Notification passes it on).
  void Removed(TComponent* component);
  void GetChildren(const TGetChildProc& proc) const;

 private:
  TComponent* FHolder;
  // The owner of the adopted children.
  TComponent* FOwner = nullptr;
  std::vector<TComponent*> FChildren;
};

// What a stand-in offers so that an outer stand-in leaves its children to it.
class IAdoptingStandIn {
 public:
  virtual ~IAdoptingStandIn() = default;
  virtual const TAdoptedChildren& Adopted() const = 0;
};
