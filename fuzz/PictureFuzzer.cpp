// Arbitrary bytes into the platform's picture readers, which read files that
// users pick: the .bmp reader (a file, or a DIB alone as resources and icons
// keep them), the .ico reader, and TPicture loading a file by its extension.
// The first byte picks the road. Refusal must be EInvalidGraphic (a file
// error for the road through a file) and must leave the graphic as it was;
// a graphic that loads must save, and what it saves must load again to the
// same size.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/core/Streams.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/BmpFormat.h"
#include "platform/graphics/Icon.h"
#include "platform/graphics/Picture.h"

#define FUZZ_CHECK(condition)             \
  do {                                    \
    if (!(condition)) __builtin_trap();   \
  } while (0)

namespace {

// Loads bytes into graphic; when that works, saves it and loads the result
// into a fresh graphic of the same class, which must come out the same size.
template <class TGraphicKind>
void LoadSaveLoad(const std::string& bytes) {
  TGraphicKind graphic;
  TStringStream in(bytes);
  try {
    graphic.LoadFromStream(in);
  } catch (const EInvalidGraphic&) {
    FUZZ_CHECK(graphic.Empty());
    return;
  }
  TStringStream out;
  graphic.SaveToStream(out);
  TGraphicKind again;
  TStringStream back(out.DataString());
  again.LoadFromStream(back);
  FUZZ_CHECK(again.Width() == graphic.Width() && again.Height() == graphic.Height());
}

void ReadDibAlone(const uint8_t* data, size_t size, bool forIcon) {
  try {
    TDib dib = ReadDib(data, size, false, forIcon);
    FUZZ_CHECK(!dib.Image.isNull());
  } catch (const EInvalidGraphic&) {
  }
}

// Through a file, as the picture dialog's Open button loads one.
void LoadPictureFile(const std::string& bytes, const char* extension) {
  static const std::string stem = "/tmp/morvane-picture-fuzz-" + std::to_string(getpid());
  const std::string file = stem + extension;
  if (FILE* f = std::fopen(file.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  TPicture picture;
  picture.Bitmap()->SetSize(2, 3);
  try {
    picture.LoadFromFile(file);
    FUZZ_CHECK(picture.Graphic() != nullptr);
  } catch (const EInvalidGraphic&) {
    FUZZ_CHECK(picture.Width() == 2 && picture.Height() == 3);
  }
  std::remove(file.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t road = data[0];
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (road % 6) {
    case 0: LoadSaveLoad<TBitmap>(bytes); break;
    case 1: LoadSaveLoad<TIcon>(bytes); break;
    case 2: ReadDibAlone(data + 1, size - 1, false); break;
    case 3: ReadDibAlone(data + 1, size - 1, true); break;
    case 4: LoadPictureFile(bytes, ".bmp"); break;
    case 5: LoadPictureFile(bytes, ".ico"); break;
  }
  return 0;
}
