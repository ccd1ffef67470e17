// The one unit of the example's design package: puts the platform's button on
// a palette page of its own. The package uses the host program's platform.

#include "platform/controls/stdctrls/Button.h"
#include "platform/design/ComponentRegistration.h"
#include "platform/design/PackageUnit.h"

MORVANE_UNIT_REGISTER(ExampleReg) {
  RegisterComponents("Example", {ClassOf<TButton>()});
}
