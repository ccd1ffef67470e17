/*
 * Checks TFont as it streams, converts and compares. Font properties are written as dotted
 * sub-properties of their owner, and values equal to the defaults are left out. Size and Height
 * convert through the font's pixels-per-inch. FontToQFont maps each quality to a Qt style strategy
 * and a negative Height to a pixel size, and keeps a family name it cannot install. SameAs is
 * checked against what Assign would change, and OnChange fires only when a value really changes.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <functional>
#include <vector>

#include "GraphicsTestSupport.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/graphics/QtGraphics.h"

namespace {
TEST(Font, StreamsAsSubPropertiesWithIdentifiersAndDefaultsLeftOut) {
  TGraphicsHolder holder(nullptr);
  holder.SetName("Holder");
  // Pitch, Quality and Size are absent, so with their defaults they are not written; the Height of
  // -11 stands for the size.
  EXPECT_EQ(ComponentToText(&holder),
            "object Holder: TGraphicsHolder\n"
            "  Font.Charset = DEFAULT_CHARSET\n"
            "  Font.Color = clWindowText\n"
            "  Font.Height = -11\n"
            "  Font.Name = 'MS Sans Serif'\n"
            "  Font.Style = []\n"
            "end\n");
}

TEST(Font, ReadsBackWhatAFormFileSays) {
  TGraphicsHolder holder(nullptr);
  TextToComponent(
      "object Holder: TGraphicsHolder\n"
      "  Color = clBtnFace\n"
      "  Font.Charset = ANSI_CHARSET\n"
      "  Font.Color = clRed\n"
      "  Font.Height = -13\n"
      "  Font.Name = 'Tahoma'\n"
      "  Font.Pitch = fpFixed\n"
      "  Font.Style = [fsBold, fsUnderline]\n"
      "  Font.Quality = fqProof\n"
      "end\n",
      &holder);
  TFont* f = holder.Font();
  EXPECT_EQ(holder.Color(), clBtnFace);
  EXPECT_EQ(f->Charset(), ANSI_CHARSET);
  EXPECT_EQ(f->Color(), clRed);
  EXPECT_EQ(f->Height(), -13);
  // A height of -13 at this font's resolution reads back as size 10: 13 * 72 / 96 = 9.75 rounds to
  // 10.
  EXPECT_EQ(f->Size(), 10);
  EXPECT_EQ(f->Name(), "Tahoma");
  EXPECT_EQ(f->Pitch(), fpFixed);
  EXPECT_EQ(f->Style(), (TFontStyles{fsBold, fsUnderline}));
  EXPECT_EQ(f->Quality(), fqProof);
  std::string text = ComponentToText(&holder);
  EXPECT_NE(text.find("  Color = clBtnFace\n"), std::string::npos);
  EXPECT_NE(text.find("  Font.Pitch = fpFixed\n"), std::string::npos);
  // Style and Quality stay next to each other in this order on writing, and the set keeps its ", "
  // separator.
  EXPECT_NE(text.find("  Font.Style = [fsBold, fsUnderline]\n  Font.Quality = fqProof\n"), std::string::npos);
}

TEST(Font, QualityChoosesHowTheGlyphsAreRendered) {
  struct {
    TFontQuality Quality;
    QFont::StyleStrategy Strategy;
  } cases[] = {
      {fqDefault, QFont::PreferDefault},
      {fqDraft, QFont::PreferMatch},
      {fqProof, QFont::PreferQuality},
      {fqNonAntialiased, QFont::NoAntialias},
      {fqAntialiased, static_cast<QFont::StyleStrategy>(QFont::PreferAntialias | QFont::NoSubpixelAntialias)},
      {fqClearType, QFont::PreferAntialias},
      {fqClearTypeNatural, static_cast<QFont::StyleStrategy>(QFont::PreferAntialias | QFont::PreferQuality)},
  };
  for (const auto& c : cases) {
    TFont f;
    f.SetQuality(c.Quality);
    // Each quality maps to one style strategy; some combine two Qt flags, and the cast rebuilds
    // the enum from the OR of them.
    EXPECT_EQ(FontToQFont(f).styleStrategy(), c.Strategy) << c.Quality;
    TFont copy;
    // Assign must carry Quality over too, not only the visible properties.
    copy.Assign(&f);
    EXPECT_EQ(copy.Quality(), c.Quality);
  }
}

TEST(Font, SizeAndHeightConvertAtTheResolution) {
  struct {
    int PixelsPerInch, Size, Height;
  } cases[] = {{96, 8, -11}, {96, 10, -13}, {96, 12, -16}, {120, 8, -13}, {72, 9, -9}};
  for (const auto& c : cases) {
    TFont f;
    f.SetPixelsPerInch(c.PixelsPerInch);
    f.SetSize(c.Size);
    EXPECT_EQ(f.Height(), c.Height) << c.PixelsPerInch << " " << c.Size;
    // Reading Size back gives the size that was set, so rounding through Height loses nothing for
    // these values.
    EXPECT_EQ(f.Size(), c.Size);
  }
}

TEST(Font, ChangesAreAnnouncedOncePerRealChange) {
  TFont f;
  int changes = 0;
  f.OnChange = [&](TObject*) { ++changes; };
  f.SetName("Arial");
  // Setting the same name again fires no event, so the total is 3: the name, the style, then the
  // Assign.
  f.SetName("Arial");
  f.SetStyle({fsItalic});
  TFont other;
  f.Assign(&other);
  EXPECT_EQ(changes, 3);
  // Assigning a fresh font resets the name to DefaultFontName and clears the style.
  EXPECT_EQ(f.Name(), DefaultFontName);
  EXPECT_TRUE(f.Style().Empty());
}

TEST(Font, IsTheSameAsAnotherExactlyWhenAssigningItWouldChangeNothing) {
  struct TCase {
    const char* Change;
    std::function<void(TFont&)> Apply;
    bool Same;
  };
  const std::vector<TCase> cases = {
      {"nothing", [](TFont&) {}, true},
      {"charset", [](TFont& f) { f.SetCharset(ANSI_CHARSET); }, false},
      {"colour", [](TFont& f) { f.SetColor(clRed); }, false},
      {"height", [](TFont& f) { f.SetHeight(-12); }, false},
      {"name", [](TFont& f) { f.SetName("Arial"); }, false},
      {"pitch", [](TFont& f) { f.SetPitch(fpFixed); }, false},
      {"style", [](TFont& f) { f.SetStyle(TFontStyles{fsItalic}); }, false},
      {"quality", [](TFont& f) { f.SetQuality(fqAntialiased); }, false},
      // The same size in points at another resolution is what Assign gives.
      {"resolution", [](TFont& f) { f.SetPixelsPerInch(192); f.SetHeight(-22); }, true},
      {"resolution and size", [](TFont& f) { f.SetPixelsPerInch(192); f.SetHeight(-24); }, false},
  };
  for (const TCase& c : cases) {
    TFont font, source;
    c.Apply(source);
    EXPECT_EQ(font.SameAs(source), c.Same) << c.Change;
    font.Assign(&source);
    // After Assign the fonts compare as the same in every case, including a different resolution.
    EXPECT_TRUE(font.SameAs(source)) << c.Change << ", once assigned";
  }
}

TEST(Font, DrawsWithAnInstalledFamilyButKeepsItsName) {
  TFont f;
  f.SetName("No Such Family At All");
  f.SetHeight(-20);
  f.SetStyle({fsBold, fsItalic});
  QFont q = FontToQFont(f);
  EXPECT_EQ(f.Name(), "No Such Family At All");
  // The negative Height becomes a positive pixel size on the QFont.
  EXPECT_EQ(q.pixelSize(), 20);
  EXPECT_TRUE(q.bold());
  EXPECT_TRUE(q.italic());
}
}  // namespace
