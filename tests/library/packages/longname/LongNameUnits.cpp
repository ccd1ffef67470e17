// A package listing a unit whose name leaves no room for the registration
// export's suffix within 255 characters, then a unit of ordinary length.
#include "platform/design/ComponentRegistration.h"
#include "platform/design/PackageUnit.h"
#include "tests/library/packages/TestComponent.h"

namespace {
TEST_PACKAGE_COMPONENT(TLongThing, TComponent);
TEST_PACKAGE_COMPONENT(TShortThing, TComponent);

void RegisterLong() { RegisterComponents("Long", {ClassOf<TLongThing>()}); }
}  // namespace

MORVANE_EXPORT("LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL.Register@51F89FF7", RegisterLong);
MORVANE_UNIT_REGISTER(ShortUnit) { RegisterComponents("Long", {ClassOf<TShortThing>()}); }
