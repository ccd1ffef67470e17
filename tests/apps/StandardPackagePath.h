#pragma once
// The standard design package as the build made it, for the programs' tests
// that load it; empty when the tree built none (the tests then skip).

#include <string>

inline std::string StandardPackagePath() {
#ifdef MORVANE_PKGSTD30
  return MORVANE_PKGSTD30;
#else
  return {};
#endif
}
