// A unit whose registration fails with an exception that is not the
// platform's: loading stops there.
#include <stdexcept>

#include "platform/design/PackageUnit.h"

MORVANE_UNIT_REGISTER(ForeignFirst) { throw std::runtime_error("ForeignFirst broke down"); }
