// A unit whose classes take their glyphs from the package: TGoodGauge has
// one, TGoodChild shows its parent's.
#include "platform/design/ComponentRegistration.h"
#include "platform/design/PackageUnit.h"
#include "tests/library/packages/TestComponent.h"

namespace {
TEST_PACKAGE_COMPONENT(TGoodGauge, TComponent);
TEST_PACKAGE_COMPONENT(TGoodChild, TGoodGauge);
}  // namespace

MORVANE_UNIT_REGISTER(GoodGauges) {
  RegisterComponents("Samples", {ClassOf<TGoodGauge>(), ClassOf<TGoodChild>()});
}
