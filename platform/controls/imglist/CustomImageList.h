#pragma once
// TCustomImageList: a non-visual list of images of one size (Width x
// Height), each with its mask, that tool bars, menus, tree and list views
// and action lists draw by index. In form files the images are the binary
// property Bitmap in the platform's image-list stream: an "IL" header, then
// a bitmap file of the images four to a row and, when Masked, a monochrome
// bitmap file of their masks. A list read from a file writes back the very
// bytes it read until its images change.

#include <QImage>
#include <functional>
#include <utility>
#include <vector>

#include "platform/classes/Component.h"
#include "platform/graphics/Colors.h"

class TBitmap;
class TCanvas;
class TStream;

enum TColorDepth { cdDeviceDependent, cd4Bit, cd8Bit, cd16Bit, cd24Bit, cd32Bit };
MORVANE_ENUM_TYPEINFO(TColorDepth, cdDeviceDependent, cd4Bit, cd8Bit, cd16Bit, cd24Bit, cd32Bit);

class TCustomImageList : public TComponent {
  MORVANE_CLASS(TCustomImageList, TComponent)

 public:
  explicit TCustomImageList(TComponent* owner);

  int32_t Count() const { return static_cast<int32_t>(FImages.size()); }
  int32_t Width() const { return FWidth; }
  // A new size empties the list, as the images no longer fit it.
  void SetWidth(int32_t value);
  int32_t Height() const { return FHeight; }
  void SetHeight(int32_t value);
  bool Masked() const { return FMasked; }
  void SetMasked(bool value);
  int32_t AllocBy() const { return FAllocBy; }
  void SetAllocBy(int32_t value) { FAllocBy = value; }
  TColor BkColor() const { return FBkColor; }
  void SetBkColor(TColor value);
  TColorDepth ColorDepth() const { return FColorDepth; }
  void SetColorDepth(TColorDepth value) { FColorDepth = value; }

  // Adds the image (cut into Width-wide images when wider) with its mask
  // (black: shown; white: see-through; null: all shown). Answers the index
  // of the first image added.
  int32_t Add(TBitmap* image, TBitmap* mask);
  // Adds the image with every pixel of maskColor see-through.
  int32_t AddMasked(TBitmap* image, TColor maskColor);
  // Raises EInvalidOperation for an index out of range.
  void Delete(int32_t index);
  void Clear();
  void Move(int32_t from, int32_t to);
  // The image as it shows, see-through parts in alpha.
  QImage Image(int32_t index) const;
  void GetBitmap(int32_t index, TBitmap* image) const;
  // Draws image index at x, y; greyed when not enabled. Nothing for an index
  // out of range, so controls can draw whatever index they were given.
  void Draw(TCanvas* canvas, int32_t x, int32_t y, int32_t index, bool enabled = true) const;

  TNotifyEvent OnChange;

  // Controls that copy images into native widgets (menus, tab bars) are
  // told of every change, and once the list has been read, to copy them
  // again. A client registers once and unregisters before it goes or when
  // it stops using the list; the registrations go with the list.
  void RegisterChanges(TObject* client, std::function<void()> changed);
  void UnRegisterChanges(TObject* client);
  // Points client's link at value: the old list forgets the client, the new
  // one tells it of its end (FreeNotification) and of changes (changed).
  static void Relink(TComponent* client, TCustomImageList*& link, TCustomImageList* value,
                     std::function<void()> changed);

  static void Publish(TPublisher<TCustomImageList>& p);

 protected:
  void DefineProperties(TFiler* filer) override;
  void Loaded() override;
  void Change();

 private:
  void ReadData(TStream& stream);
  void WriteData(TStream& stream);
  QImage CheckedImage(int32_t index) const;
  int32_t FWidth = 16;
  int32_t FHeight = 16;
  bool FMasked = true;
  int32_t FAllocBy = 4;
  TColor FBkColor = clNone;
  TColorDepth FColorDepth = cdDeviceDependent;
  void NotifyClients();
  std::vector<QImage> FImages;  // ARGB32, alpha 0 where the mask hides
  std::vector<std::pair<TObject*, std::function<void()>>> FClients;
  // The stream the images were read from, written back while they are the same.
  std::vector<uint8_t> FStreamed;
};
