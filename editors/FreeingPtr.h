#pragma once
// TFreeingPtr: owns a platform object for one use (a modal dialog, an editor
// made for one edit) and frees it the platform's way, with Free, on every way
// out of the scope, exceptions included.

#include <memory>

#include "platform/rtti/Object.h"

struct TObjectFreer {
  void operator()(TObject* object) const {
    if (object) object->Free();
  }
};

template <class T>
using TFreeingPtr = std::unique_ptr<T, TObjectFreer>;
