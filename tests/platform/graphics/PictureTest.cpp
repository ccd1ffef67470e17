/*
 * Checks how TPicture, TBitmap and TIcon read and write graphic data and files. The Data form of a
 * picture property holds the graphic's class name and then that class's own byte layout. Tests
 * read real corpus files and bytes written by hand, and check that each graphic writes back to the
 * same pixels. Other tests cover the global registry of file formats that builds file filters,
 * loading by file extension, and failing loads that must leave the old graphic in place. Graphics
 * are created on demand and report changes through OnChange.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>

#include "GraphicsTestSupport.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/core/Exceptions.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Metafile.h"
#include "tests/support/FormFolders.h"

namespace {
// Reads one binary property given as hex into a fresh holder.
void ReadProperty(TGraphicsHolder& holder, const std::string& property, const std::string& hex) {
  // Wraps the hex in a one-property form text so the normal reader parses it into the holder.
  TextToComponent("object Holder: TGraphicsHolder\n  " + property + " = {\n    " + hex +
                      "}\nend\n",
                  &holder);
}

TEST(Picture, ReadsTheDataOfRealFormFiles) {
  // Skips the test when the corpus folder is not available.
  SKIP_WITHOUT_CORPUS(MORVANE_CORPUS_DIR);
  struct {
    const char* File;
    const char* Property;
    const char* Class;
    int Width, Height;
    TPixelFormat Format;
    // Only icons use ClearPixels; it counts the pixels whose alpha reads back as zero.
    int ClearPixels;  // icons: the pixels their AND mask leaves out
  } cases[] = {
      {"010_Unit1.dfm", "Picture.Data", "TBitmap", 16, 16, pf24bit, 0},
      {"028_U_bigcursor.dfm", "Picture.Data", "TBitmap", 128, 128, pf4bit, 0},
      {"032_U_MensaTiles.dfm", "Picture.Data", "TBitmap", 355, 179, pf1bit, 0},
      {"044_SynEditOptionsDialog.dfm", "Picture.Data", "TBitmap", 5, 5, pf4bit, 0},
      {"013_Unit2.dfm", "Picture.Data", "TIcon", 32, 32, pfDevice, 831},
      {"009_Unit4.dfm", "Glyph.Data", "TBitmap", 16, 14, pf8bit, 0},
      {"007_Unit1.dfm", "Icon.Data", "TIcon", 32, 32, pfDevice, 0},
  };
  for (const auto& c : cases) {
    std::string hex = CorpusBinaryProperty(c.File, c.Property);
    ASSERT_FALSE(hex.empty()) << c.File;
    TGraphicsHolder holder(nullptr);
    ReadProperty(holder, c.Property, hex);
    // Glyph and Icon are graphics held straight by the holder, while Picture.Data lands in the
    // picture's current graphic.
    TGraphic* g = std::string(c.Property) == "Glyph.Data"  ? static_cast<TGraphic*>(holder.Glyph())
                  : std::string(c.Property) == "Icon.Data" ? static_cast<TGraphic*>(holder.Icon())
                                                           : holder.Picture()->Graphic();
    ASSERT_NE(g, nullptr) << c.File;
    EXPECT_EQ(g->ClassName(), c.Class) << c.File;
    EXPECT_EQ(g->Width(), c.Width) << c.File;
    EXPECT_EQ(g->Height(), c.Height) << c.File;
    if (auto* b = dynamic_cast<TBitmap*>(g)) {
      // Only bitmaps are checked for a pixel format; icons list pfDevice, which is never compared.
      EXPECT_EQ(b->PixelFormat(), c.Format) << c.File;
    }
    if (auto* i = dynamic_cast<TIcon*>(g)) {
      const QImage& image = i->Image();
      int clear = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) clear += qAlpha(image.pixel(x, y)) == 0;
      EXPECT_EQ(clear, c.ClearPixels) << c.File;
    }

    // What we write reads back to the same pixels.
    TGraphicsHolder again(nullptr);
    // The holder is written out and read into a second holder, so the check below compares pixels
    // after one full round trip.
    TextToComponent(ComponentToText(&holder), &again);
    TGraphic* h = std::string(c.Property) == "Glyph.Data"  ? static_cast<TGraphic*>(again.Glyph())
                  : std::string(c.Property) == "Icon.Data" ? static_cast<TGraphic*>(again.Icon())
                                                           : again.Picture()->Graphic();
    ASSERT_NE(h, nullptr) << c.File;
    // Bitmaps are compared through PixelsOf and icons image against image, which includes their
    // alpha.
    if (auto* b = dynamic_cast<TBitmap*>(g))
      EXPECT_EQ(PixelsOf(*b), PixelsOf(*dynamic_cast<TBitmap*>(h))) << c.File;
    else
      EXPECT_EQ(dynamic_cast<TIcon*>(g)->Image(), dynamic_cast<TIcon*>(h)->Image()) << c.File;
  }
}

TEST(Picture, DataIsTheClassNameThenTheGraphicsOwnLayout) {
  TGraphicsHolder holder(nullptr);
  holder.SetName("Holder");
  MakeBitmap(*holder.Picture()->Bitmap(), 1, 1, clRed);
  // Forced to 24 bits so the written layout, and so the expected hex, does not depend on a default
  // format.
  holder.Picture()->Bitmap()->SetPixelFormat(pf24bit);
  std::string text = ComponentToText(&holder);
  // "TBitmap" as a short string, the 58-byte file's size, then "BM" and its size.
  EXPECT_NE(text.find("  Picture.Data = {\n    07544269746D61703A000000424D3A000000"), std::string::npos)
      << text;
  // Only the picture is written; the holder's glyph, left empty, produces no Glyph.Data.
  EXPECT_EQ(text.find("Glyph.Data"), std::string::npos);
}

// A 4 x 2 bitmap of 16 colours, written byte by byte from the file format:
// the class name, the size, the file header, the info header, the standard
// 16-colour palette and two rows of four pixels, bottom row first.
TEST(Picture, ReadsABitmapWrittenByHand) {
  const std::string hex =
      "07544269746D61707E000000"                                      // "TBitmap", 126 bytes
      "424D7E0000000000000076000000"                                  // file header
      "2800000004000000020000000100040000000000080000000000000000000000"
      "1000000000000000"                                              // info header
      "0000000000008000008000000080800080000000800080008080000080808000"
      "C0C0C0000000FF0000FF000000FFFF00FF000000FF00FF00FFFF0000FFFFFF00"  // palette
      "9ACF0000"                                                      // bottom row: 9 10 12 15
      "01230000";                                                     // top row: 0 1 2 3
  TGraphicsHolder holder(nullptr);
  ReadProperty(holder, "Picture.Data", hex);
  auto* bitmap = dynamic_cast<TBitmap*>(holder.Picture()->Graphic());
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->Width(), 4);
  EXPECT_EQ(bitmap->Height(), 2);
  EXPECT_EQ(bitmap->PixelFormat(), pf4bit);
  // The file stores the bottom row first, but PixelsOf reads from the top, so the top row's
  // indexes 0 to 3 come first here.
  EXPECT_EQ(PixelsOf(*bitmap),
            (std::vector<TColor>{clBlack, clMaroon, clGreen, clOlive, clRed, clLime, clBlue, clWhite}));

  TGraphicsHolder again(nullptr);
  TextToComponent(ComponentToText(&holder), &again);
  ASSERT_NE(again.Picture()->Bitmap(), nullptr);
  // The hand-written bitmap survives being written and read back with the same pixels.
  EXPECT_EQ(PixelsOf(*again.Picture()->Bitmap()), PixelsOf(*bitmap));
}

TEST(Picture, UnknownGraphicClassesInDataAreRefused) {
  TGraphicsHolder holder(nullptr);
  // A JPEG image: a class the graphics layer does not know.
  EXPECT_THROW(ReadProperty(holder, "Picture.Data", "0A544A504547496D61676504000000FFD8FFE0"), Exception);
  // The failed read leaves the picture without a graphic rather than holding a part-built one.
  EXPECT_EQ(holder.Picture()->Graphic(), nullptr);
}

TEST(Picture, FilterListsTheRegisteredFormatsNewestFirst) {
  // The combined "All" entry comes first and lists every mask; then come one entry per format,
  // newest registration first.
  EXPECT_EQ(GraphicFilter(ClassOf<TGraphic>()),
            "All (*.bmp;*.ico;*.emf;*.wmf)|*.bmp;*.ico;*.emf;*.wmf|Bitmaps (*.bmp)|*.bmp|"
            "Icons (*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf");
  EXPECT_EQ(GraphicFilter(ClassOf<TBitmap>()), "All (*.bmp)|*.bmp|Bitmaps (*.bmp)|*.bmp");
  EXPECT_EQ(GraphicFileMask(ClassOf<TMetafile>()), "*.emf;*.wmf");
  EXPECT_EQ(GraphicExtension(ClassOf<TBitmap>()), "bmp");
  EXPECT_EQ(GraphicExtension(ClassOf<TMetafile>()), "emf");

  // The extension is given in upper case but shows in lower case; as the newest entry it goes
  // before Bitmaps.
  TPicture::RegisterFileFormat("DIB", "Device-independent bitmaps", ClassOf<TBitmap>());
  EXPECT_EQ(GraphicFilter(ClassOf<TBitmap>()),
            "All (*.dib;*.bmp)|*.dib;*.bmp|Device-independent bitmaps (*.dib)|*.dib|"
            "Bitmaps (*.bmp)|*.bmp");
  // Unregistering the class drops both of its extensions, dib and bmp, from every mask.
  TPicture::UnregisterGraphicClass(ClassOf<TBitmap>());
  EXPECT_EQ(GraphicFileMask(ClassOf<TGraphic>()), "*.ico;*.emf;*.wmf");
  // The registry is global, so bmp is registered again for the tests that follow.
  TPicture::RegisterFileFormat("bmp", "Bitmaps", ClassOf<TBitmap>());
}

TEST(Picture, FilesLoadByExtensionAndFailuresKeepThePicture) {
  TPicture picture;
  MakeBitmap(*picture.Bitmap(), 3, 2, clLime);
  std::string bmp = testing::TempDir() + "morvane_picture.bmp";
  std::string wmf = testing::TempDir() + "morvane_picture.wmf";
  std::string xyz = testing::TempDir() + "morvane_picture.xyz";
  picture.SaveToFile(bmp);
  // Four bytes under a .wmf name reach the metafile reader, which refuses them, as the message
  // below shows.
  TFileStream(wmf, fmCreate).WriteBuffer("\xD7\xCD\xC6\x9A", 4);
  TFileStream(xyz, fmCreate).WriteBuffer("whatever", 8);

  TPicture loaded;
  loaded.LoadFromFile(bmp);
  ASSERT_NE(dynamic_cast<TBitmap*>(loaded.Graphic()), nullptr);
  EXPECT_EQ(PixelsOf(*loaded.Bitmap()), PixelsOf(*picture.Bitmap()));

  struct {
    std::string File, Message;
  } failures[] = {
      // The file is named: the reader only knows what is wrong with the data.
      {wmf, "Cannot load the picture \"" + wmf + "\": Metafiles cannot be shown here: there is no metafile renderer"},
      {xyz, "Unknown picture file extension (.xyz)"},
  };
  for (const auto& f : failures) {
    // Each load must throw; the check after the catch shows the 3-wide bitmap loaded before is
    // still there.
    try {
      loaded.LoadFromFile(f.File);
      ADD_FAILURE() << f.File;
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message(), f.Message);
    }
    EXPECT_EQ(loaded.Width(), 3);
    EXPECT_EQ(loaded.Graphic()->ClassName(), "TBitmap");
  }
  // Deletes the three temporary files so repeated runs start from nothing.
  for (const std::string& f : {bmp, wmf, xyz}) std::remove(f.c_str());
}

TEST(Picture, GraphicsComeOnDemandAndAnnounceTheirChanges) {
  TPicture picture;
  int changes = 0;
  picture.OnChange = [&](TObject*) { ++changes; };
  // With no graphic yet, Width reports 0.
  EXPECT_EQ(picture.Width(), 0);
  TBitmap* bitmap = picture.Bitmap();
  // Bitmap() creates the bitmap once and returns the same object on later calls.
  EXPECT_EQ(picture.Bitmap(), bitmap);
  MakeBitmap(*bitmap, 4, 5, clRed);
  EXPECT_EQ(picture.Height(), 5);
  int before = changes;
  bitmap->Canvas()->SetPixels(0, 0, clBlue);
  // A change drawn on the bitmap's canvas reaches the picture's OnChange, at least once.
  EXPECT_GT(changes, before);

  TPicture copy;
  copy.Assign(&picture);
  // Assign copies the graphic into a new object instead of sharing it.
  EXPECT_NE(copy.Graphic(), picture.Graphic());
  EXPECT_EQ(PixelsOf(*copy.Bitmap()), PixelsOf(*bitmap));
  // Asking for Icon() when the picture holds a bitmap replaces it with a new, empty TIcon.
  copy.Icon();
  EXPECT_EQ(copy.Graphic()->ClassName(), "TIcon");
  EXPECT_TRUE(copy.Graphic()->Empty());
  // Assigning null clears the picture back to having no graphic.
  copy.Assign(nullptr);
  EXPECT_EQ(copy.Graphic(), nullptr);
}

TEST(Icon, OneImageRoundTripsWithItsAlpha) {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(qRgba(0, 0, 0, 0));
  // Transparent except for an opaque diagonal, so the test can tell whether alpha survives the
  // save.
  for (int i = 0; i < 16; ++i) image.setPixel(i, i, qRgba(200, 10, 20, 255));
  TIcon icon;
  icon.SetImage(image);
  TStringStream s;
  icon.SaveToStream(s);
  TIcon read;
  s.SetPosition(0);
  read.LoadFromStream(s);
  EXPECT_EQ(read.Width(), 16);
  EXPECT_EQ(read.Image(), image);
  // An icon's width cannot be set directly; SetWidth raises EInvalidGraphicOperation.
  EXPECT_THROW(read.SetWidth(3), EInvalidGraphicOperation);

  std::string bytes = s.DataString();
  // Cuts at 0, 5, 21 and one byte short of the end; each must fail.
  for (size_t cut : {size_t{0}, size_t{5}, size_t{21}, bytes.size() - 1}) {
    TStringStream bad(bytes.substr(0, cut));
    EXPECT_THROW(read.LoadFromStream(bad), EInvalidGraphic) << cut;
    // Each failed load leaves the icon loaded before unchanged.
    EXPECT_EQ(read.Image(), image);
  }
}
}  // namespace
