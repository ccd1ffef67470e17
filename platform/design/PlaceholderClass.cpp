#include "platform/design/PlaceholderClass.h"

#include "platform/controls/Control.h"
#include "platform/core/SysUtils.h"
#include "platform/design/PlaceholderComponent.h"
#include "platform/design/PlaceholderControl.h"

const TClassInfo* PlaceholderClassFor(TReader& reader) {
  const int64_t start = reader.Position();
  // An inline object is a frame; inside a control only controls are streamed
  // (an inherited one may state no size at all).
  TComponent* parent = reader.Parent();
  bool visual = reader.ObjectFlags().Contains(ffInline) ||
                (parent != reader.Root() && parent != reader.LookupRoot() && dynamic_cast<TControl*>(parent));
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
