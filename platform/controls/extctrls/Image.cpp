/*
 * Shows a TPicture scaled and placed by Stretch, Proportional and Center. The picture's OnChange
 * runs PictureChanged, which applies Transparent and AutoSize to the graphic and then repaints.
 * The other layout setters only repaint. Paint stretches the graphic into DestRect, and Canvas
 * gives code a bitmap to draw into, creating an empty one of the control's size when there is
 * none.
 */
#include "platform/controls/extctrls/Image.h"

#include "platform/controls/extctrls/DesignFrame.h"
#include "platform/core/Exceptions.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Metafile.h"

// The picture is owned by the image and deleted in the destructor.
TImage::TImage(TComponent* owner) : TGraphicControl(owner), FPicture(new TPicture) {
  FControlStyle.Include(csReplicatable);
  FPicture->OnChange = [this](TObject*) { PictureChanged(); };
  SetBounds(0, 0, 105, 105);
}

TImage::~TImage() { delete FPicture; }

// This is the picture bitmap's canvas, not the control's; any graphic other than a bitmap raises
// EInvalidOperation.
TCanvas* TImage::Canvas() {
  if (!FPicture->Graphic()) {
    auto* bitmap = new TBitmap;
    bitmap->SetSize(Width(), Height());
    FPicture->SetGraphic(bitmap);  // takes a copy
    delete bitmap;
  }
  // The graphic is fetched again because the picture holds its own copy, not the bitmap just
  // deleted.
  auto* bitmap = dynamic_cast<TBitmap*>(FPicture->Graphic());
  if (!bitmap) throw EInvalidOperation("Can only modify an image if it contains a bitmap");
  return bitmap->Canvas();
}

void TImage::Changed() { Invalidate(); }

void TImage::SetAutoSize(bool value) {
  if (FAutoSize == value) return;
  FAutoSize = value;
  PictureChanged();
}

void TImage::SetCenter(bool value) {
  if (FCenter == value) return;
  FCenter = value;
  Changed();
}

void TImage::SetProportional(bool value) {
  if (FProportional == value) return;
  FProportional = value;
  Changed();
}

void TImage::SetStretch(bool value) {
  if (FStretch == value) return;
  FStretch = value;
  Changed();
}

void TImage::SetTransparent(bool value) {
  if (FTransparent == value) return;
  FTransparent = value;
  PictureChanged();
}

void TImage::PictureChanged() {
  TGraphic* graphic = FPicture->Graphic();
  if (graphic) {
    // A metafile keeps its own transparency; other graphics follow the image.
    if (!dynamic_cast<TMetafile*>(graphic) && graphic->Transparent() != FTransparent)
      graphic->SetTransparent(FTransparent);
    // Resizes to the picture only when it has a real size, so an empty picture leaves the bounds
    // alone.
    if (FAutoSize && FPicture->Width() > 0 && FPicture->Height() > 0)
      SetBounds(Left(), Top(), FPicture->Width(), FPicture->Height());
  }
  Changed();
}

TRect TImage::DestRect() const {
  int32_t w = FPicture->Width(), h = FPicture->Height();
  int32_t cw = ClientWidth(), ch = ClientHeight();
  // Stretch always scales. Proportional alone only shrinks pictures larger than the client area;
  // smaller ones keep their size.
  if (FStretch || (FProportional && (w > cw || h > ch))) {
    if (FProportional && w > 0 && h > 0) {
      double aspect = static_cast<double>(w) / h;
      // The longer side is fitted first, then both are shrunk again if the other side overflows.
      // Example: 200x100 into 100x30 has aspect 2, giving w 100 and h 50; 50 exceeds 30, so h
      // becomes 30 and w 60.
      if (w > h) {
        w = cw;
        h = static_cast<int32_t>(cw / aspect);
        if (h > ch) {
          h = ch;
          w = static_cast<int32_t>(ch * aspect);
        }
      } else {
        h = ch;
        w = static_cast<int32_t>(ch * aspect);
        if (w > cw) {
          w = cw;
          h = static_cast<int32_t>(cw / aspect);
        }
      }
    } else {
      w = cw;
      h = ch;
    }
  }
  TRect result = Rect(0, 0, w, h);
  // Offsets by half the spare space on each axis; a picture larger than the client gets a negative
  // offset and is cut equally on both sides.
  if (FCenter) OffsetRect(result, (cw - w) / 2, (ch - h) / 2);
  return result;
}

void TImage::Paint() {
  // The inherited canvas is the control's own, since TImage::Canvas returns the picture's bitmap.
  TCanvas* canvas = inherited::Canvas();
  if (Designing()) DrawDesignFrame(canvas, ClientRect());
  if (TGraphic* graphic = FPicture->Graphic(); graphic && !graphic->Empty())
    canvas->StretchDraw(DestRect(), graphic);
}

void TImage::Publish(TPublisher<TImage>& p) {
  PublishAlign(p);
  PublishAnchors(p);
  PublishConstraints(p);
  p.Property("AutoSize", &TImage::AutoSize, &TImage::SetAutoSize).Default(false);
  p.Property("Center", &TImage::Center, &TImage::SetCenter).Default(false);
  PublishParentShowHint(p);
  p.Property("Picture", &TImage::Picture, &TImage::SetPicture);
  PublishPopupMenu(p);
  p.Property("Proportional", &TImage::Proportional, &TImage::SetProportional).Default(false);
  PublishShowHint(p);
  p.Property("Stretch", &TImage::Stretch, &TImage::SetStretch).Default(false);
  p.Property("Transparent", &TImage::Transparent, &TImage::SetTransparent).Default(false);
  PublishVisible(p);
  PublishOnClick(p);
  PublishOnDblClick(p);
  PublishOnMouseDown(p);
  PublishOnMouseMove(p);
  PublishOnMouseUp(p);
}
