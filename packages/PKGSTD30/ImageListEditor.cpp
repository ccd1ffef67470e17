/*
 * Lets the designer edit an image list on a working copy. ExecuteVerb builds a TImageListDialog,
 * whose constructor copies the component's size, masking and images into FWork, an image list
 * owned by the dialog. Add, Delete and Clear change only FWork and set FChanged, and each ends in
 * Refill, which rebuilds the owner-drawn rows and picks one. Only OK after a change writes back:
 * the component is cleared, FWork's images are copied in and the designer is told.
 */
#include "ImageListEditor.h"

#include <QImage>
#include <algorithm>

#include "EditorDialog.h"
#include "editors/FreeingPtr.h"
#include "platform/controls/dialogs/PictureDialogs.h"
#include "platform/controls/imglist/ImageList.h"
#include "platform/controls/stdctrls/ListBox.h"
#include "platform/core/Exceptions.h"
#include "platform/design/FormDesigner.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/QtGraphics.h"

namespace {

// Copies images from one list to the other, see-through parts and all.
void CopyImages(TCustomImageList* from, TCustomImageList* to) {
  // Appends only and never clears the target, so ExecuteVerb clears the component's list before
  // copying back.
  for (int32_t i = 0; i < from->Count(); ++i) {
    TBitmap one;
    one.SetImage(from->Image(i));
    to->Add(&one, nullptr);
  }
}

// The dialog over a copy of the list's images.
class TImageListDialog : public TEditorDialog {
 public:
  explicit TImageListDialog(TCustomImageList* images)
      : TEditorDialog("Editing " + images->Name(), true), FWork(new TImageList(this)) {
    FWork->SetWidth(images->Width());
    FWork->SetHeight(images->Height());
    FWork->SetMasked(images->Masked());
    CopyImages(images, FWork);
    FOpen = new TOpenPictureDialog(this);
    FOpen->SetOptions(FOpen->Options() + ofAllowMultiSelect + ofFileMustExist);
    AddCommand("&Add...", [this](TObject*) { AddFromFiles(); });
    AddCommand("&Delete", [this](TObject*) { DeletePicked(); });
    AddCommand("&Clear", [this](TObject*) { ClearAll(); });
    List->SetStyle(lbOwnerDrawFixed);
    // Each row fits an image with 2 pixels above and below, and is at least 18 high: 16-pixel
    // images give max(20, 18) = 20.
    List->SetItemHeight(std::max(FWork->Height() + 4, 18));
    List->OnDrawItem = [this](TWinControl*, int32_t index, TRect rect, TOwnerDrawState) { DrawItem(index, rect); };
    Refill(0);
  }

  TImageList* Work() const { return FWork; }
  bool Changed() const { return FChanged; }

 private:
  void Refill(int32_t pick) {
    List->Items()->Clear();
    for (int32_t i = 0; i < FWork->Count(); ++i) List->Items()->Add(std::to_string(i));
    // The pick is clamped to the last row. After deleting image 4 of 5, Refill(4) selects 3; on an
    // empty list min(pick, -1) leaves nothing picked.
    List->SetItemIndex(std::min(pick, FWork->Count() - 1));
  }
  void DrawItem(int32_t index, const TRect& rect) {
    TCanvas* canvas = List->Canvas();
    canvas->FillRect(rect);
    FWork->Draw(canvas, rect.Left + 2, rect.Top + 2, index);
    const std::string caption = std::to_string(index);
    // The number starts 8 pixels right of the image and is centred: a 20-high row with 14-high
    // text puts it at Top + 3.
    canvas->TextOut(rect.Left + FWork->Width() + 10, rect.Top + (rect.Height() - canvas->TextHeight(caption)) / 2,
                    caption);
  }
  void AddFromFiles() {
    if (!FOpen->Execute()) return;
    // Refill(first) selects the first image added; if none loaded, it falls back to the last
    // existing one.
    int32_t first = FWork->Count();
    for (int32_t i = 0; i < FOpen->Files()->Count(); ++i) {
      const std::string file = (*FOpen->Files())[i];
      try {
        AddPicture(file);
      } catch (const Exception& e) {
        // One picture that does not load leaves the others.
        MessageDlg("Cannot add " + file + ": " + e.Message(), mtError, {mbOK}, 0);
      }
    }
    Refill(first);
  }
  void AddPicture(const std::string& file) {
    TPicture picture;
    picture.LoadFromFile(file);
    if (picture.Width() <= 0 || picture.Height() <= 0) throw EInvalidGraphic("The picture is empty");
    TBitmap bitmap;
    if (dynamic_cast<TBitmap*>(picture.Graphic())) {
      bitmap.Assign(picture.Graphic());
    } else {
      // An icon or a metafile, drawn as it shows.
      bitmap.SetSize(picture.Width(), picture.Height());
      bitmap.Canvas()->Draw(0, 0, picture.Graphic());
    }
    QImage image = bitmap.Image();
    // A strip of images of the list's size is cut; anything else is scaled.
    const bool strip = image.height() == FWork->Height() && image.width() % FWork->Width() == 0;
    if (!strip) {
      image = image.scaled(FWork->Width(), FWork->Height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      bitmap.SetImage(image);
    }
    // The bottom-left pixel is read after any scaling, so the see-through colour matches the
    // bitmap handed to AddMasked.
    QRgb corner = image.pixel(0, image.height() - 1);
    FWork->AddMasked(&bitmap, RGB(qRed(corner), qGreen(corner), qBlue(corner)));
    FChanged = true;
  }
  void DeletePicked() {
    int32_t index = List->ItemIndex();
    if (index < 0) return;
    FWork->Delete(index);
    FChanged = true;
    // Refill(index) picks the image that moved into the deleted place, or the new last one.
    Refill(index);
  }
  void ClearAll() {
    // Clearing an empty list is not a change, so OK then leaves the component alone.
    if (FWork->Count() == 0) return;
    FWork->Clear();
    FChanged = true;
    Refill(0);
  }
  TImageList* FWork;
  TOpenPictureDialog* FOpen;
  bool FChanged = false;
};

}  // namespace

std::string TImageListEditor::GetVerb(int32_t) { return "ImageList &Editor..."; }

void TImageListEditor::ExecuteVerb(int32_t) {
  auto* images = dynamic_cast<TCustomImageList*>(Component());
  if (!images) return;
  TFreeingPtr<TImageListDialog> dialog(new TImageListDialog(images));
  if (dialog->ShowModal() != mrOk || !dialog->Changed()) return;
  images->Clear();
  CopyImages(dialog->Work(), images);
  // Designer() may be null; when present it is told the form changed.
  if (Designer()) Designer()->Modified();
}
