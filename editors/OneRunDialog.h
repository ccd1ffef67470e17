#pragma once
// A modal dialog made for one run: created without owner, shown once, read
// when the answer is OK, and freed when the run's scope ends, also when an
// exception leaves it.

#include <memory>

#include "platform/controls/FormResources.h"

struct TFreeDialog {
  void operator()(TObject* Dialog) const { Dialog->Free(); }
};

template <class T>
using TOneRunDialog = std::unique_ptr<T, TFreeDialog>;

template <class T>
TOneRunDialog<T> CreateOneRunDialog() {
  return TOneRunDialog<T>(CreateForm<T>(nullptr));
}
