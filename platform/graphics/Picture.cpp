/*
 * TPicture owns at most one graphic and passes that graphic's changes on through OnChange. Every
 * way a graphic enters ends in Adopt: assignment, file, clipboard, stream, or asking for a bitmap,
 * icon or metafile. Adopt frees the old graphic, hooks the new one's OnChange and reports a
 * change. Assigned graphics are copied into a fresh instance of their own class, so the picture
 * never holds the caller's object. Streamed data is the class name, as a length byte and up to 255
 * characters, followed by the graphic's own data.
 */
#include "platform/graphics/Picture.h"

#include <QImage>
#include <memory>

#include "platform/classes/Filer.h"
#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/GraphicFormats.h"
#include "platform/graphics/Icon.h"
#include "platform/graphics/Metafile.h"
#include "platform/windows/Clipboard.h"
#include "platform/windows/QtWindows.h"

TPicture::~TPicture() { delete FGraphic; }

// The old graphic is freed before the new one is hooked. Every caller passes either a newly made
// object or nullptr.
void TPicture::Adopt(TGraphic* graphic) {
  delete FGraphic;
  FGraphic = graphic;
  if (FGraphic) FGraphic->OnChange = [this](TObject* sender) { Changed(sender); };
  // A change is reported even when the picture becomes empty, with the picture itself as the
  // sender.
  Changed(this);
}

void TPicture::Changed(TObject* sender) {
  if (OnChange) OnChange(sender);
}

void TPicture::Assign(TPersistent* source) {
  if (!source) {
    SetGraphic(nullptr);
  } else if (auto* picture = dynamic_cast<TPicture*>(source)) {
    // The other picture's graphic is copied, not shared. An empty source picture empties this one.
    SetGraphic(picture->FGraphic);
  } else if (auto* graphic = dynamic_cast<TGraphic*>(source)) {
    SetGraphic(graphic);
  } else {
    inherited::Assign(source);
  }
}

void TPicture::AssignTo(TPersistent* dest) {
  // An empty picture, or a destination that is not a graphic, falls back to the inherited
  // AssignTo.
  if (auto* graphic = dynamic_cast<TGraphic*>(dest); graphic && FGraphic) {
    graphic->Assign(FGraphic);
    return;
  }
  inherited::AssignTo(dest);
}

void TPicture::SetGraphic(TGraphic* value) {
  if (value == FGraphic) return;
  if (!value) {
    Adopt(nullptr);
    return;
  }
  // The copy is made by the source's own class through its virtual constructor and then filled by
  // Assign. If Assign throws, unique_ptr frees the copy and the picture is unchanged.
  std::unique_ptr<TGraphic> copy(ObjectAs<TGraphic>(value->ClassType()->Create()));
  copy->Assign(value);
  Adopt(copy.release());
}

void TPicture::SetBitmap(TBitmap* value) { SetGraphic(value); }
void TPicture::SetIcon(TIcon* value) { SetGraphic(value); }

template <class T>
T* TPicture::GraphicAs() {
  // Asking for a kind the picture does not hold discards the current graphic and adopts a new
  // empty one. The class compare is exact, so a subclass of T is replaced too.
  if (!FGraphic || FGraphic->ClassType() != T::StaticClass()) Adopt(new T);
  return static_cast<T*>(FGraphic);
}

TBitmap* TPicture::Bitmap() { return GraphicAs<TBitmap>(); }
TIcon* TPicture::Icon() { return GraphicAs<TIcon>(); }
TMetafile* TPicture::Metafile() { return GraphicAs<TMetafile>(); }

int32_t TPicture::Width() const { return FGraphic ? FGraphic->Width() : 0; }
int32_t TPicture::Height() const { return FGraphic ? FGraphic->Height() : 0; }

void TPicture::LoadFromFile(const std::string& fileName) {
  std::string extension = ExtractFileExt(fileName);
  // The extension comes with its dot, which substr(1) drops, so "a.bmp" looks up "bmp".
  const TFileFormat* format = FindFileFormat(extension.empty() ? "" : extension.substr(1));
  if (!format) throw EInvalidGraphic("Unknown picture file extension (" + extension + ")");
  std::unique_ptr<TGraphic> graphic(ObjectAs<TGraphic>(format->GraphicClass->Create()));
  graphic->LoadFromFile(fileName);
  // The picture changes only after the file has loaded, so a failed load keeps the old graphic.
  Adopt(graphic.release());
}

void TPicture::SaveToFile(const std::string& fileName) {
  // An empty picture writes no file.
  if (FGraphic) FGraphic->SaveToFile(fileName);
}

bool TPicture::SupportsClipboardFormat(UINT format) { return format == CF_BITMAP; }

void TPicture::LoadFromClipboardFormat(UINT format, HANDLE data) {
  if (!SupportsClipboardFormat(format))
    throw EInvalidGraphic("Unsupported clipboard format " + std::to_string(format));
  QImage image = BitmapHandleImage(static_cast<HBITMAP>(data));
  if (image.isNull()) throw EInvalidGraphic("The clipboard holds no bitmap");
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetImage(image);
  Adopt(bitmap.release());
}

void TPicture::SaveToClipboardFormat(UINT& format, HANDLE& data) {
  // The checks come before format and data are written, so a failure leaves both as they were.
  if (!FGraphic || FGraphic->Empty()) throw EInvalidGraphic("The picture is empty: there is nothing to copy");
  auto* bitmap = dynamic_cast<TBitmap*>(FGraphic);
  if (!bitmap) throw EInvalidGraphic("Only bitmaps can go to the clipboard");
  format = CF_BITMAP;
  // data is a new handle; AssignToClipboard deletes it when the clipboard refuses it.
  data = CreateBitmapHandle(bitmap->Image());
}

void TPicture::DefineProperties(TFiler* filer) {
  filer->DefineBinaryProperty(
      "Data", [this](TStream& s) { ReadData(s); }, [this](TStream& s) { WriteData(s); },
      FGraphic && !FGraphic->Empty());
}

void TPicture::ReadData(TStream& stream) {
  // Reads a length byte and then that many name characters. A zero length empties the picture and
  // reads no graphic data.
  uint8_t length = 0;
  stream.ReadBuffer(&length, 1);
  std::string className(length, '\0');
  stream.ReadBuffer(className.data(), length);
  if (className.empty()) {
    Adopt(nullptr);
    return;
  }
  TGraphicClass graphicClass = FindGraphicClass(className);
  if (!graphicClass) throw EInvalidGraphic("Unknown picture format " + className);
  std::unique_ptr<TGraphic> graphic(ObjectAs<TGraphic>(graphicClass->Create()));
  // The graphic reads its own data from the stream right after the name.
  graphic->ReadData(stream);
  Adopt(graphic.release());
}

void TPicture::WriteData(TStream& stream) {
  std::string className = FGraphic ? FGraphic->ClassName() : std::string();
  // Names longer than 255 bytes are cut to fit the length byte.
  uint8_t length = static_cast<uint8_t>(std::min<size_t>(className.size(), 255));
  stream.WriteBuffer(&length, 1);
  stream.WriteBuffer(className.data(), length);
  // With no graphic, only a zero length byte is written, which ReadData reads back as an empty
  // picture.
  if (FGraphic) FGraphic->WriteData(stream);
}
