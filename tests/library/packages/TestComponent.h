#pragma once
// A component class of a test package, declared in one line:
//   TEST_PACKAGE_COMPONENT(TGoodGauge, TComponent)

#include "platform/classes/Component.h"

#define TEST_PACKAGE_COMPONENT(Name, Parent) \
  class Name : public Parent {               \
    MORVANE_CLASS(Name, Parent)              \
                                             \
   public:                                   \
    using Parent::Parent;                    \
  }
