/*
 * Connects pictures and the clipboard in both directions. On the way to the clipboard, a bare
 * graphic is wrapped in a temporary picture so that one path handles both kinds of source. On the
 * way back, the clipboard stays open for the whole lookup and is closed on every exit.
 */
#include "platform/graphics/PictureClipboard.h"

#include <memory>

#include "platform/core/Exceptions.h"
#include "platform/graphics/Picture.h"
#include "platform/windows/Clipbrd.h"

void AssignToClipboard(TClipboard* clipboard, TPersistent* source) {
  auto* picture = dynamic_cast<TPicture*>(source);
  std::unique_ptr<TPicture> wrapper;
  if (!picture) {
    auto* graphic = dynamic_cast<TGraphic*>(source);
    if (!graphic)
      throw EConvertError("Cannot assign a " + std::string(source ? source->ClassName() : "nil") +
                          " to a TClipboard");
    // The temporary picture holds its own copy of the graphic and is freed when the function
    // returns.
    wrapper = std::make_unique<TPicture>();
    wrapper->SetGraphic(graphic);
    picture = wrapper.get();
  }
  // The graphic makes its handle before the clipboard is touched, so a
  // graphic that cannot go there leaves the clipboard's content alone.
  UINT format = 0;
  HANDLE data = nullptr;
  // If this throws, the clipboard has not been touched yet.
  picture->SaveToClipboardFormat(format, data);
  try {
    clipboard->SetAsHandle(format, data);
  } catch (...) {
    // The handle belongs to the clipboard only after SetAsHandle succeeds. On failure it is freed
    // here and the error is thrown again.
    DeleteObject(static_cast<HBITMAP>(data));
    throw;
  }
}

void AssignFromClipboard(TPicture* picture, TClipboard* clipboard) {
  clipboard->Open();
  struct TClose {
    TClipboard* C;
    // Closes the clipboard on return and on any exception from the load.
    ~TClose() { C->Close(); }
  } close{clipboard};
  // Formats are tried in order, and the first one present is loaded.
  for (UINT format : {CF_BITMAP}) {
    if (!TPicture::SupportsClipboardFormat(format) || !clipboard->HasFormat(format)) continue;
    picture->LoadFromClipboardFormat(format, clipboard->GetAsHandle(format));
    return;
  }
  throw EConvertError("Cannot assign a TClipboard to a TPicture: the clipboard holds no picture");
}
