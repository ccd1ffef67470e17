#pragma once
// The inspector's bitmaps come from the program's resources. A program built
// without them still runs: it gets a blank bitmap of the stated size.

#include <cstdint>

class TBitmap;

// A new bitmap, owned by the caller.
TBitmap* LoadProgramBitmap(const char* Name, int32_t Width, int32_t Height);
