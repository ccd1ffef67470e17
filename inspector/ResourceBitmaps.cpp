/*
 * Gives a new bitmap loaded from the named bitmap resource or, when the program has none, a blank
 * bitmap of Width by Height.
 */
#include "inspector/ResourceBitmaps.h"

#include "platform/graphics/Bitmap.h"
#include "platform/windows/Modules.h"

TBitmap* LoadProgramBitmap(const char* Name, int32_t Width, int32_t Height) {
  auto* bitmap = new TBitmap();
  if (FindResource(HInstance(), Name, RT_BITMAP)) {
    try {
      bitmap->LoadFromResourceName(HInstance(), Name);
      return bitmap;
    } catch (...) {
      bitmap->Free();
      throw;
    }
  }
  bitmap->SetSize(Width, Height);
  return bitmap;
}
