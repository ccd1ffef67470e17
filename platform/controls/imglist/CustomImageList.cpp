/*
 * Keeps every image as an ARGB32 QImage whose zero-alpha pixels are the masked ones, and cuts
 * added bitmaps into Width-wide slices. Each edit clears FStreamed and calls Change, which raises
 * OnChange and tells the registered clients, except while the owner is loading. ReadData parses
 * the header and one or two bitmap files into locals, then takes them all at once and keeps the
 * raw bytes. WriteData writes those bytes back, or, once an edit has cleared them, lays the images
 * out four to a row and builds a new stream.
 */
#include "platform/controls/imglist/CustomImageList.h"

#include <QPainter>
#include <algorithm>

#include "platform/classes/Filer.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Streams.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/BmpFormat.h"
#include "platform/graphics/Canvas.h"

namespace {

// The image-list stream's header: magic "IL", version, count, capacity,
// growth, image size, background, flags and four overlay indexes.
constexpr size_t HeaderSize = 28;
// Compared with the first two bytes read as little-endian; WriteData writes the same value first.
constexpr uint16_t Magic = 0x4C49;
constexpr uint16_t MaskFlag = 0x0001;
constexpr uint16_t Color24Flag = 0x0018;
// A background of all ones in the stream stands for clNone, both when it is read and when it is
// written.
constexpr uint32_t NoColor = 0xFFFFFFFF;
// Image i sits at column i % 4 and row i / 4 of the stream's bitmap, so image 5 of a 16x16 list
// starts at 16, 16.
constexpr int ImagesPerRow = 4;

// Little-endian reads with no bounds check: callers first make sure the bytes are there.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) { return U16(p) | (static_cast<uint32_t>(U16(p + 2)) << 16); }

[[noreturn]] void Bad(const std::string& why) { throw EReadError("Image list data is not valid: " + why); }

// The length of the bitmap file at data: its header up to the bits, then
// the bits, measured from its info header (the file header's own size is
// not always right in such streams).
size_t BitmapFileLength(const uint8_t* data, size_t size) {
  // The 30 bytes are the 14-byte file header plus the first 16 bytes of the info header, enough to
  // read the offset at 10, the width at 18, the height at 22 and the bit count at 28.
  if (size < 14 + 16 || data[0] != 'B' || data[1] != 'M') Bad("a bitmap is missing");
  uint32_t bitsOffset = U32(data + 10);
  auto width = static_cast<int32_t>(U32(data + 18));
  auto height = static_cast<int32_t>(U32(data + 22));
  uint16_t bits = U16(data + 28);
  if (width <= 0 || height == 0 || bits == 0 || bits > 32) Bad("a bitmap has a bad header");
  // Rows are padded to whole 32-bit words: 64 pixels at 24 bits give (1536 + 31) / 32 * 4 = 192
  // bytes, and 5 pixels at 1 bit give 4.
  uint64_t stride = ((static_cast<uint64_t>(width) * bits + 31) / 32) * 4;
  // A negative height marks rows stored top-down; only its size counts here.
  uint64_t length = bitsOffset + stride * static_cast<uint64_t>(height < 0 ? -static_cast<int64_t>(height) : height);
  if (length > size) Bad("a bitmap is cut short");
  return static_cast<size_t>(length);
}

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

}  // namespace

TCustomImageList::TCustomImageList(TComponent* owner) : TComponent(owner) {}

void TCustomImageList::SetWidth(int32_t value) {
  // An equal value returns before the range check; any other change goes through Clear, which
  // raises Change only when there was something to drop.
  if (FWidth == value) return;
  if (value < 1) throw EInvalidOperation("Image width must be at least 1");
  FWidth = value;
  Clear();
}

void TCustomImageList::SetHeight(int32_t value) {
  if (FHeight == value) return;
  if (value < 1) throw EInvalidOperation("Image height must be at least 1");
  FHeight = value;
  Clear();
}

void TCustomImageList::SetMasked(bool value) {
  // Clearing FStreamed makes the next WriteData build the stream anew with the new value, instead
  // of writing back the bytes that were read.
  if (FMasked == value) return;
  FMasked = value;
  FStreamed.clear();
  Change();
}

void TCustomImageList::SetBkColor(TColor value) {
  if (FBkColor == value) return;
  FBkColor = value;
  FStreamed.clear();
  Change();
}

void TCustomImageList::Change() {
  // While loading, neither OnChange nor the clients hear of changes; Loaded then tells the clients
  // once, without raising OnChange.
  if (ComponentState().Contains(csLoading)) return;
  if (OnChange) OnChange(this);
  NotifyClients();
}

void TCustomImageList::Loaded() {
  inherited::Loaded();
  NotifyClients();
}

void TCustomImageList::RegisterChanges(TObject* client, std::function<void()> changed) {
  // Removing any earlier entry first keeps one entry per client, so registering again replaces the
  // callback rather than adding a second call.
  UnRegisterChanges(client);
  FClients.emplace_back(client, std::move(changed));
}

void TCustomImageList::UnRegisterChanges(TObject* client) {
  std::erase_if(FClients, [client](const auto& entry) { return entry.first == client; });
}

void TCustomImageList::Relink(TComponent* client, TCustomImageList*& link, TCustomImageList* value,
                              std::function<void()> changed) {
  // The old list drops both kinds of notification before the link moves, so it never calls back a
  // client that no longer points at it.
  if (link) {
    link->RemoveFreeNotification(client);
    link->UnRegisterChanges(client);
  }
  link = value;
  if (value) {
    value->FreeNotification(client);
    value->RegisterChanges(client, std::move(changed));
  }
}

void TCustomImageList::NotifyClients() {
  // A client told may unregister itself or another: each is told only while
  // it is still registered.
  auto clients = FClients;
  for (const auto& [client, changed] : clients) {
    auto still = [c = client](const auto& entry) { return entry.first == c; };
    if (std::any_of(FClients.begin(), FClients.end(), still)) changed();
  }
}

int32_t TCustomImageList::Add(TBitmap* image, TBitmap* mask) {
  if (!image || image->Empty()) throw EInvalidOperation("An empty bitmap cannot be added to an image list");
  // The mask is read as RGB32; a pixel whose grey is over 127 is hidden.
  QImage colors = image->Image().convertToFormat(QImage::Format_ARGB32);
  QImage hidden = mask && !mask->Empty() ? mask->Image().convertToFormat(QImage::Format_RGB32) : QImage();
  int32_t first = Count();
  // One slice per FWidth, and at least one even when the image is narrower: a 40-wide bitmap with
  // FWidth 16 gives slices at 0 and 16 and drops the last 8 columns, while a 32-wide one ends
  // through the break after the slice at 16.
  for (int32_t x = 0; x + FWidth <= std::max(colors.width(), FWidth); x += FWidth) {
    QImage one(FWidth, FHeight, QImage::Format_ARGB32);
    one.fill(Qt::transparent);
    // The slice was filled with transparency first, so pixels beyond the source's edges stay
    // see-through.
    QPainter(&one).drawImage(0, 0, colors, x, 0, FWidth, FHeight);
    if (!hidden.isNull())
      for (int y = 0; y < FHeight && y < hidden.height(); ++y)
        for (int i = 0; i < FWidth && x + i < hidden.width(); ++i)
          if (qGray(hidden.pixel(x + i, y)) > 127) one.setPixel(i, y, 0);
    FImages.push_back(one);
    if (x + FWidth >= colors.width()) break;
  }
  FStreamed.clear();
  Change();
  return first;
}

int32_t TCustomImageList::AddMasked(TBitmap* image, TColor maskColor) {
  if (!image || image->Empty()) throw EInvalidOperation("An empty bitmap cannot be added to an image list");
  TBitmap mask;
  QImage colors = image->Image().convertToFormat(QImage::Format_RGB32);
  QImage hidden(colors.size(), QImage::Format_RGB32);
  // Alpha is forced to opaque on both sides of the comparison, so only the colour decides.
  QRgb key = ColorToRGB(maskColor) | 0xFF000000;
  // The platform's colours are BGR; the image's are RGB.
  key = qRgb(qBlue(key), qGreen(key), qRed(key));
  for (int y = 0; y < colors.height(); ++y)
    for (int x = 0; x < colors.width(); ++x)
      hidden.setPixel(x, y, (colors.pixel(x, y) | 0xFF000000) == key ? 0xFFFFFFFF : 0xFF000000);
  mask.SetImage(hidden);
  return Add(image, &mask);
}

void TCustomImageList::Delete(int32_t index) {
  // Checks the index and throws EInvalidOperation before anything is erased.
  CheckedImage(index);
  FImages.erase(FImages.begin() + index);
  FStreamed.clear();
  Change();
}

void TCustomImageList::Clear() {
  // An empty list with no cached stream raises no Change.
  if (FImages.empty() && FStreamed.empty()) return;
  FImages.clear();
  FStreamed.clear();
  Change();
}

void TCustomImageList::Move(int32_t from, int32_t to) {
  QImage moving = CheckedImage(from);
  // Checked before the erase, so to is at most Count() - 1 and is still a valid insert position
  // afterwards: moving 0 to 2 in A, B, C gives B, C, A.
  CheckedImage(to);
  FImages.erase(FImages.begin() + from);
  FImages.insert(FImages.begin() + to, moving);
  FStreamed.clear();
  Change();
}

QImage TCustomImageList::CheckedImage(int32_t index) const {
  if (index < 0 || index >= Count())
    throw EInvalidOperation("Image index " + std::to_string(index) + " is out of the list's range");
  return FImages[static_cast<size_t>(index)];
}

QImage TCustomImageList::Image(int32_t index) const { return CheckedImage(index); }

void TCustomImageList::GetBitmap(int32_t index, TBitmap* image) const { image->SetImage(CheckedImage(index)); }

void TCustomImageList::Draw(TCanvas* canvas, int32_t x, int32_t y, int32_t index, bool enabled) const {
  // Out-of-range indexes draw nothing rather than throwing, unlike Image, GetBitmap and Delete.
  if (index < 0 || index >= Count()) return;
  QImage shown = FImages[static_cast<size_t>(index)];
  if (!enabled) {
    // Greyed and faded, as disabled buttons show their images.
    for (int py = 0; py < shown.height(); ++py)
      for (int px = 0; px < shown.width(); ++px) {
        QRgb c = shown.pixel(px, py);
        // Greys fall in 128..255, black giving 128 and white 255, so disabled images look light;
        // alpha is kept, so masked parts stay see-through, and only the local copy is changed.
        int grey = 128 + qGray(c) / 2;
        shown.setPixel(px, py, qRgba(grey, grey, grey, qAlpha(c)));
      }
  }
  TBitmap bitmap;
  bitmap.SetImage(shown);
  canvas->Draw(x, y, &bitmap);
}

void TCustomImageList::DefineProperties(TFiler* filer) {
  inherited::DefineProperties(filer);
  filer->DefineBinaryProperty(
      "Bitmap", [this](TStream& s) { ReadData(s); }, [this](TStream& s) { WriteData(s); }, Count() > 0);
}

void TCustomImageList::ReadData(TStream& stream) {
  // Reads everything from the current position to the end of the stream.
  std::vector<uint8_t> data(static_cast<size_t>(stream.Size() - stream.Position()));
  if (!data.empty()) stream.ReadBuffer(data.data(), static_cast<int64_t>(data.size()));
  if (data.size() < HeaderSize || U16(data.data()) != Magic) Bad("it does not start with an image-list header");
  const uint8_t* p = data.data();
  // Fields are read at the offsets WriteData writes them to; as signed 16-bit values, sizes over
  // 32767 come out negative and fail the check below.
  auto count = static_cast<int16_t>(U16(p + 4));
  auto width = static_cast<int16_t>(U16(p + 10));
  auto height = static_cast<int16_t>(U16(p + 12));
  uint32_t background = U32(p + 14);
  uint16_t flags = U16(p + 18);
  if (count < 0 || width < 1 || height < 1) Bad("its header gives a bad count or size");
  size_t colorsLength = BitmapFileLength(p + HeaderSize, data.size() - HeaderSize);
  // The 14-byte file header is skipped, so ReadDib gets the info header and the bits.
  TDib colors = ReadDib(p + HeaderSize + 14, colorsLength - 14, false);
  QImage hidden;
  if (flags & MaskFlag) {
    // The mask's bitmap file follows the colour file directly, at the length BitmapFileLength
    // measured.
    size_t at = HeaderSize + colorsLength;
    size_t maskLength = BitmapFileLength(p + at, data.size() - at);
    hidden = ReadDib(p + at + 14, maskLength - 14, false).Image;
  }
  // Rows round up: 5 images of 16x16 need a colour bitmap at least 64 wide and 32 high, and 0
  // images need nothing.
  int rows = (count + ImagesPerRow - 1) / ImagesPerRow;
  if (colors.Image.width() < std::min<int>(count, ImagesPerRow) * width || colors.Image.height() < rows * height ||
      (!hidden.isNull() && (hidden.width() < colors.Image.width() || hidden.height() < colors.Image.height())))
    Bad("its bitmaps are smaller than its images");
  // Images are gathered in a local vector, so any failure before the end leaves the list's fields
  // untouched.
  std::vector<QImage> images;
  for (int i = 0; i < count; ++i) {
    int left = (i % ImagesPerRow) * width, top = (i / ImagesPerRow) * height;
    QImage one = colors.Image.copy(left, top, width, height).convertToFormat(QImage::Format_ARGB32);
    if (!hidden.isNull())
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
          if (qGray(hidden.pixel(left + x, top + y)) > 127) one.setPixel(x, y, 0);
    images.push_back(one);
  }
  // Everything read well: the list takes it all at once.
  FWidth = width;
  FHeight = height;
  FMasked = (flags & MaskFlag) != 0;
  // Only the low 24 bits are kept as the colour.
  FBkColor = background == NoColor ? clNone : static_cast<TColor>(background & 0xFFFFFF);
  FImages = std::move(images);
  // Keeping the read bytes lets WriteData write them back unchanged until an edit clears them.
  FStreamed = std::move(data);
  Change();
}

void TCustomImageList::WriteData(TStream& stream) {
  if (FStreamed.empty()) {
    // At least one row, so an empty list still writes a bitmap 4 * FWidth wide and FHeight high; 5
    // images make 2 rows and a capacity of 8 in the header.
    int rows = std::max(1, (Count() + ImagesPerRow - 1) / ImagesPerRow);
    QImage colors(ImagesPerRow * FWidth, rows * FHeight, QImage::Format_RGB32);
    QImage hidden(colors.size(), QImage::Format_RGB32);
    colors.fill(Qt::black);
    hidden.fill(Qt::white);
    for (int i = 0; i < Count(); ++i) {
      int left = (i % ImagesPerRow) * FWidth, top = (i / ImagesPerRow) * FHeight;
      const QImage& one = FImages[static_cast<size_t>(i)];
      for (int y = 0; y < FHeight; ++y)
        for (int x = 0; x < FWidth; ++x) {
          QRgb c = one.pixel(x, y);
          // Alpha below 128 counts as hidden only when Masked; otherwise every pixel is written as
          // shown.
          bool shown = !FMasked || qAlpha(c) >= 128;
          // Hidden pixels are black in the colour bitmap and white in the mask, which is the mask
          // rule ReadData reads back.
          colors.setPixel(left + x, top + y, shown ? (c | 0xFF000000) : 0xFF000000);
          hidden.setPixel(left + x, top + y, shown ? 0xFF000000 : 0xFFFFFFFF);
        }
    }
    std::vector<uint8_t> out;
    // 28 bytes, in the order ReadData reads them; the four overlay indexes are all 0xFFFF.
    PutU16(out, Magic);
    PutU16(out, 0x0101);
    PutU16(out, static_cast<uint16_t>(Count()));
    PutU16(out, static_cast<uint16_t>(rows * ImagesPerRow));
    PutU16(out, static_cast<uint16_t>(FAllocBy));
    PutU16(out, static_cast<uint16_t>(FWidth));
    PutU16(out, static_cast<uint16_t>(FHeight));
    // The colour goes out as 32 bits, low half first, with clNone as all ones.
    uint32_t background = FBkColor == clNone ? NoColor : static_cast<uint32_t>(ColorToRGB(FBkColor));
    PutU16(out, static_cast<uint16_t>(background));
    PutU16(out, static_cast<uint16_t>(background >> 16));
    PutU16(out, static_cast<uint16_t>(Color24Flag | (FMasked ? MaskFlag : 0)));
    for (int i = 0; i < 4; ++i) PutU16(out, 0xFFFF);
    // The colour bitmap is 24-bit; the mask file follows only when Masked, as a 1-bit bitmap with
    // black and white as its colours.
    std::vector<uint8_t> colorFile = WriteBmpFile(colors, pf24bit, {});
    out.insert(out.end(), colorFile.begin(), colorFile.end());
    if (FMasked) {
      std::vector<uint8_t> maskFile = WriteBmpFile(hidden, pf1bit, {0xFF000000, 0xFFFFFFFF});
      out.insert(out.end(), maskFile.begin(), maskFile.end());
    }
    FStreamed = std::move(out);
  }
  // Writes either the bytes that were read in or the ones just built, whole.
  stream.WriteBuffer(FStreamed.data(), static_cast<int64_t>(FStreamed.size()));
}

void TCustomImageList::Publish(TPublisher<TCustomImageList>& p) {
  // These defaults match the fields' starting values in the header.
  p.Property("AllocBy", &TCustomImageList::AllocBy, &TCustomImageList::SetAllocBy).Default(4);
  p.Property("BkColor", &TCustomImageList::BkColor, &TCustomImageList::SetBkColor)
      .Type(TypeInfoTColor())
      .Default(clNone);
  p.Property("ColorDepth", &TCustomImageList::ColorDepth, &TCustomImageList::SetColorDepth)
      .Default(cdDeviceDependent);
  p.Property("Height", &TCustomImageList::Height, &TCustomImageList::SetHeight).Default(16);
  p.Property("Masked", &TCustomImageList::Masked, &TCustomImageList::SetMasked).Default(true);
  p.Property("Width", &TCustomImageList::Width, &TCustomImageList::SetWidth).Default(16);
  p.Event("OnChange", &TCustomImageList::OnChange);
}
