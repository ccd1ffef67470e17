#pragma once
// ObjConst: the library's string resources. The texts live in the program's
// string table so that a host can translate them; code reads them with LoadStr.

#include <cstdint>

// The design popup menu's fixed items, top to bottom.
inline constexpr int32_t sAlignToGrid = 65000;
inline constexpr int32_t sBringToFront = 65001;
inline constexpr int32_t sSendToBack = 65002;
inline constexpr int32_t sRevertToInherited = 65003;
inline constexpr int32_t sAlignMenu = 65004;
inline constexpr int32_t sSizeMenu = 65005;
inline constexpr int32_t sScaleMenu = 65006;
inline constexpr int32_t sTabOrderMenu = 65007;
inline constexpr int32_t sCreationOrderMenu = 65008;

// The string list editor's line count: "1 Line", "12 Lines".
inline constexpr int32_t sLine = 65010;
inline constexpr int32_t sLines = 65011;

// The development environment's name, answered to packages that ask for it.
inline constexpr int32_t sEnvironmentName = 65531;

// Puts the texts into the program's string table (unit initialization).
void InitializeObjConst();
