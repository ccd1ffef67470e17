#pragma once
// Texts that the design-time editors show, kept in one place so that a host
// translating its resource strings finds them.

// The value of a property that holds nothing: an empty picture or graphic.
inline constexpr const char* srNone = "(None)";
