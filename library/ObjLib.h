#pragma once
// ObjLib: TObjectLibrary, a component library service for hosts whose
// package tool windows follow the designer by themselves. Registered
// windows are kept in a list of its own (the designer is not involved) and
// hear of every selection change and modification, in registration order.

#include <vector>

#include "library/DCLIntf.h"

class TObjectLibrary : public TObjLibrary {
  MORVANE_CLASS(TObjectLibrary, TObjLibrary)

 public:
  TObjectLibrary() = default;

  // Appends the window unless it is listed already.
  void RegisterWindow(TForm* Window) override;
  // Takes the window out of the list; nothing when it is not listed.
  void UnregisterWindow(TForm* Window) override;
  void NotifySelectionChanged(TComponentList* List) override;
  void NotifyModified() override;

  // The registered windows, not owned.
  const std::vector<TForm*>& Windows() const { return FWindows; }

 private:
  std::vector<TForm*> FWindows;
};
