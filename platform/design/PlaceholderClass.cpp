#include "platform/design/PlaceholderClass.h"

#include "platform/core/SysUtils.h"
#include "platform/design/PlaceholderComponent.h"
#include "platform/design/PlaceholderControl.h"

const TClassInfo* PlaceholderClassFor(TReader& reader) {
  const int64_t start = reader.Position();
  // An inline object is a frame.
  bool visual = reader.ObjectFlags().Contains(ffInline);
  try {
    while (!visual && !reader.EndOfList()) {
      const std::string name = reader.ReadStr();
      for (const char* sized : {"Width", "Height", "ClientWidth", "ClientHeight", "Align"})
        if (SameText(name, sized)) visual = true;
      reader.SkipValue();
    }
  } catch (...) {
    // A damaged object is reported by the read that follows, at its place.
  }
  reader.SetPosition(start);
  return visual ? TPlaceholderControl::StaticClass() : TPlaceholderComponent::StaticClass();
}
