// The unit after a failure that is not the platform's: never registered.
#include "platform/design/ComponentRegistration.h"
#include "platform/design/PackageUnit.h"
#include "tests/library/packages/TestComponent.h"

namespace {
TEST_PACKAGE_COMPONENT(TForeignThing, TComponent);
}  // namespace

MORVANE_UNIT_REGISTER(ForeignSecond) { RegisterComponents("Foreign", {ClassOf<TForeignThing>()}); }
