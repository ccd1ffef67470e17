// One of three units registering on the page "Three".
#include "platform/design/ComponentRegistration.h"
#include "platform/design/PackageUnit.h"
#include "tests/library/packages/TestComponent.h"

namespace {
TEST_PACKAGE_COMPONENT(TThirdThing, TComponent);
}  // namespace

MORVANE_UNIT_REGISTER(ThreeThird) {
  RegisterComponents("Three", {ClassOf<TThirdThing>()});
}
