/*
 * TFont's setters store a value and call Changed only when it differs, so assigning an equal value
 * sends no change notice. Height is the stored size. Size is derived from Height at the font's
 * PixelsPerInch and is published as not stored. Assign and SameAs move heights between fonts
 * through HeightOf, which rescales across resolutions so that a copy keeps the same point size.
 */
#include "platform/graphics/Font.h"

#include <cmath>

#include "platform/graphics/GraphicsUnit.h"

namespace {
// Rounds a * b / c to the nearest integer, halves away from zero.
int32_t MulDivRound(int32_t a, int32_t b, int32_t c) {
  // The product is taken in double so that a * b cannot overflow 32 bits before the division.
  return static_cast<int32_t>(std::lround(static_cast<double>(a) * b / c));
}
}  // namespace

TFont::TFont() { InitializeGraphics(); }

void TFont::Assign(TPersistent* source) {
  if (auto* font = dynamic_cast<TFont*>(source)) {
    FCharset = font->FCharset;
    FColor = font->FColor;
    FName = font->FName;
    FPitch = font->FPitch;
    FStyle = font->FStyle;
    FQuality = font->FQuality;
    // The resolution is not copied; the height is rescaled instead. For example, Height -16 at 144
    // dpi gives lround(-16 * 96 / 144) = lround(-10.67) = -11 at 96 dpi.
    FHeight = HeightOf(*font);
    // Changed runs once, after every field is set, even when nothing differed.
    Changed();
    return;
  }
  inherited::Assign(source);
}

int32_t TFont::HeightOf(const TFont& source) const {
  // The same size in points, as the source's resolution gives it.
  return source.FPixelsPerInch == FPixelsPerInch ? source.FHeight
                                                 : MulDivRound(source.FHeight, FPixelsPerInch, source.FPixelsPerInch);
}

bool TFont::SameAs(const TFont& source) const {
  return FCharset == source.FCharset && FColor == source.FColor && FName == source.FName &&
         FPitch == source.FPitch && FStyle == source.FStyle && FQuality == source.FQuality &&
         FHeight == HeightOf(source);
}

void TFont::SetCharset(TFontCharset value) {
  if (value == FCharset) return;
  FCharset = value;
  Changed();
}

void TFont::SetColor(TColor value) {
  if (value == FColor) return;
  FColor = value;
  Changed();
}

void TFont::SetHeight(int32_t value) {
  if (value == FHeight) return;
  FHeight = value;
  Changed();
}

void TFont::SetName(const std::string& value) {
  // An empty name is ignored, so the font keeps its current name.
  if (value.empty() || value == FName) return;
  FName = value;
  Changed();
}

void TFont::SetPitch(TFontPitch value) {
  if (value == FPitch) return;
  FPitch = value;
  Changed();
}

// For example, Height -11 at 96 dpi gives MulDivRound(-11, 72, 96) = lround(-8.25) = -8, so Size
// is 8.
int32_t TFont::Size() const { return -MulDivRound(FHeight, 72, FPixelsPerInch); }

// For example, Size 8 at 96 dpi gives lround(10.67) = 11, stored as Height -11. Going through
// SetHeight means Changed fires only when the height differs.
void TFont::SetSize(int32_t value) { SetHeight(-MulDivRound(value, FPixelsPerInch, 72)); }

void TFont::SetStyle(TFontStyles value) {
  if (value == FStyle) return;
  FStyle = value;
  Changed();
}

void TFont::SetQuality(TFontQuality value) {
  if (value == FQuality) return;
  FQuality = value;
  Changed();
}

void TFont::Publish(TPublisher<TFont>& p) {
  p.Property("Charset", &TFont::Charset, &TFont::SetCharset).Type(TypeInfoTFontCharset());
  p.Property("Color", &TFont::Color, &TFont::SetColor).Type(TypeInfoTColor());
  p.Property("Height", &TFont::Height, &TFont::SetHeight);
  p.Property("Name", &TFont::Name, &TFont::SetName).Type(TypeInfoTFontName());
  p.Property("Pitch", &TFont::Pitch, &TFont::SetPitch).Default(fpDefault);
  // Size is not streamed because Height already carries the same value.
  p.Property("Size", &TFont::Size, &TFont::SetSize).Stored(false);
  p.Property("Style", &TFont::Style, &TFont::SetStyle);
  p.Property("Quality", &TFont::Quality, &TFont::SetQuality).Default(fqDefault);
}
