// A unit that registers one class from its initialization, before the
// designer calls its registration procedure, and one from that procedure.
// Both have glyphs in the package; only the second is looked for there.
#include "platform/design/ComponentRegistration.h"
#include "platform/design/PackageUnit.h"
#include "tests/library/packages/TestComponent.h"

namespace {
TEST_PACKAGE_COMPONENT(TEarlyThing, TComponent);
TEST_PACKAGE_COMPONENT(TLateThing, TComponent);
}  // namespace

MORVANE_UNIT_INITIALIZATION(EarlyUnit) { RegisterComponents("Early", {ClassOf<TEarlyThing>()}); }
MORVANE_UNIT_REGISTER(EarlyUnit) { RegisterComponents("Early", {ClassOf<TLateThing>()}); }
