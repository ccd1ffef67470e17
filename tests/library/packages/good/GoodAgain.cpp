// A unit that registers a class its package registered already, on another
// page: the class stays where it was, the page is made all the same.
#include "platform/classes/ClassRegistry.h"
#include "platform/design/ComponentRegistration.h"
#include "platform/design/PackageUnit.h"

MORVANE_UNIT_REGISTER(GoodAgain) { RegisterComponents("Again", {GetClass("TGoodGauge")}); }
