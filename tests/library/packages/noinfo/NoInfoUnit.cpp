// A registration procedure that must never be called: its module is no
// design package the designer can read.
#include "platform/design/ComponentRegistration.h"
#include "platform/design/PackageUnit.h"
#include "tests/library/packages/TestComponent.h"

namespace {
TEST_PACKAGE_COMPONENT(TNoInfoUnitThing, TComponent);
}  // namespace

MORVANE_UNIT_REGISTER(NoInfoUnit) { RegisterComponents("Unreadable", {ClassOf<TNoInfoUnitThing>()}); }
