#pragma once
// Texts of the graphics layer's errors that other layers raise too.

// A graphic of a kind that the place it should go does not take (an icon
// loaded for a bitmap).
inline constexpr const char* SInvalidFormat = "Invalid graphic format";
