/*
 * Builds the bytes of one-colour picture files for tests: Filled makes an ARGB32 image filled with
 * the colour, the bitmap or icon takes it through SetImage, and BytesOf saves that graphic into an
 * empty string stream.
 */
#include "PictureFiles.h"

#include <QImage>

#include "platform/core/Streams.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Icon.h"

namespace {
QImage Filled(int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

// Works for any TGraphic, so the bitmap and the icon share the same way to their bytes: whatever
// SaveToStream writes is what the caller gets.
std::string BytesOf(TGraphic& graphic) {
  TStringStream stream("");
  graphic.SaveToStream(stream);
  return stream.DataString();
}
}  // namespace

std::string BitmapBytes(int width, int height, QColor colour) {
  TBitmap bitmap;
  bitmap.SetImage(Filled(width, height, colour));
  return BytesOf(bitmap);
}

std::string IconBytes(int size, QColor colour) {
  TIcon icon;
  icon.SetImage(Filled(size, size, colour));
  return BytesOf(icon);
}
