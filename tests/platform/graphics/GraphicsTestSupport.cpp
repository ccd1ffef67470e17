/*
 * Shared helpers for the graphics tests: a global test environment, bitmap builders and readers,
 * and hex extraction from corpus form files. The environment is registered during static
 * initialization, so graphics are initialized before the first test and finalized after the last.
 * MakeBitmap and PixelsOf build and read bitmaps through the library's own canvas and colour
 * types. HexBytes and CorpusBinaryProperty turn the hex text of a form file's binary property into
 * something a test can read or stream back.
 */
#include "GraphicsTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <fstream>
#include <sstream>

#include "platform/graphics/Canvas.h"
#include "platform/graphics/GraphicsUnit.h"
#include "platform/graphics/QtGraphics.h"
#include "tests/support/QtTestEnvironment.h"

namespace {
// gtest takes ownership of the environment passed to AddGlobalTestEnvironment; the pointer is kept
// only so that the call runs at load time.
[[maybe_unused]] ::testing::Environment* const Environment = ::testing::AddGlobalTestEnvironment(
    new TQtTestEnvironment("test_platform_graphics", [] { InitializeGraphics(); }, [] { FinalizeGraphics(); }));
}  // namespace

void MakeBitmap(TBitmap& bitmap, int width, int height, TColor fill) {
  // The size must be set before the fill so FillRect covers the whole new surface.
  bitmap.SetSize(width, height);
  bitmap.Canvas()->Brush()->SetColor(fill);
  bitmap.Canvas()->FillRect(Rect(0, 0, width, height));
}

std::vector<TColor> PixelsOf(const TBitmap& bitmap) {
  std::vector<TColor> pixels;
  const QImage& image = bitmap.Image();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) pixels.push_back(QColorToColor(image.pixelColor(x, y)));
  return pixels;
}

std::vector<uint8_t> HexBytes(const std::string& hex) {
  std::vector<uint8_t> bytes;
  // Reads two characters at a time, so "0aFF" gives {0x0A, 0xFF} and a trailing odd character is
  // ignored.
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

std::string CorpusBinaryProperty(const std::string& fileName, const std::string& property) {
  std::ifstream in(std::string(MORVANE_CORPUS_DIR) + "/" + fileName, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  // An absent property gives an empty string, which callers treat as a failure.
  size_t start = s.find(property + " = {");
  if (start == std::string::npos) return {};
  // Starts just after the opening brace, so the property name and " = " are left out.
  start = s.find('{', start) + 1;
  size_t end = s.find('}', start);
  std::string hex;
  for (size_t i = start; i < end; ++i)
    if (std::isxdigit(static_cast<unsigned char>(s[i]))) hex += s[i];
  return hex;
}
