// Writes a set of glyphs as 24-bit .bmp files, one per drawing, into the
// folder given:
//   glyphs packages/PKGSTD30/resources            the standard package's palette
//   glyphs --editor apps/MorvaneEditor/resources  the editor's tool bar
//   glyphs --inspector inspector/resources        the object inspector's bitmaps
//   glyphs --library library/resources            the palette's and containers' own

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <string>

#include "EditorGlyphs.h"
#include "InspectorBitmaps.h"
#include "LibraryGlyphs.h"
#include "StandardGlyphs.h"

namespace {

// The inspector's bitmaps have sizes of their own; the cursor strip writes
// text, which needs the application's fonts.
int WriteInspectorBitmaps(int argc, char** argv, const QDir& folder) {
  QGuiApplication app(argc, argv);
  for (const InspectorBitmap& bitmap : InspectorBitmaps()) {
    const QString path = folder.filePath(bitmap.Name + ".bmp");
    if (!bitmap.Image.save(path, "BMP")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string set = argc == 3 ? argv[1] : "";
  const bool editor = set == "--editor";
  const bool inspector = set == "--inspector";
  const bool library = set == "--library";
  if (argc != 2 && !editor && !inspector && !library) {
    std::fprintf(stderr, "usage: %s [--editor | --inspector | --library] <folder>\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[argc - 1]));
  if (inspector) return WriteInspectorBitmaps(argc, argv, folder);
  try {
    for (const GlyphDrawing& drawing : editor    ? EditorGlyphs()
                                       : library ? LibraryGlyphs()
                                                 : StandardGlyphs()) {
      GlyphCanvas canvas;
      drawing.Draw(canvas);
      if (canvas.Image().pixel(0, GlyphCanvas::Size - 1) != GlyphColors::Background) {
        std::fprintf(stderr, "%s: the bottom-left pixel must stay the background\n", drawing.ClassName);
        return 1;
      }
      const QString path = folder.filePath(QString(drawing.ClassName) + ".bmp");
      if (!canvas.Image().save(path, "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
      }
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
