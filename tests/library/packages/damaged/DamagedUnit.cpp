// A registration procedure that must never be called: its module is no
// design package the designer can read.
#include "platform/design/ComponentRegistration.h"
#include "platform/design/PackageUnit.h"
#include "tests/library/packages/TestComponent.h"

namespace {
TEST_PACKAGE_COMPONENT(TDamagedUnitThing, TComponent);
}  // namespace

MORVANE_UNIT_REGISTER(DamagedUnit) { RegisterComponents("Unreadable", {ClassOf<TDamagedUnitThing>()}); }
