// One of three units registering on the page "Three"; this one fails
// halfway with the platform's exception.
#include "platform/core/Exceptions.h"
#include "platform/design/ComponentRegistration.h"
#include "platform/design/PackageUnit.h"
#include "tests/library/packages/TestComponent.h"

namespace {
TEST_PACKAGE_COMPONENT(TSecondThing, TComponent);
}  // namespace

MORVANE_UNIT_REGISTER(ThreeSecond) {
  RegisterComponents("Three", {ClassOf<TSecondThing>()});
  throw EComponentError("ThreeSecond cannot register its editors");
}
