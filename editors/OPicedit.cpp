/*
 * Implements the picture dialog's behaviour around one working picture. FormCreate makes that
 * picture and FormDestroy frees it, and every button handler reads or changes it. Load, Paste and
 * Clear replace it and call Invalidate so that FormPaint redraws the preview from it. Save and
 * Clear are enabled according to whether it holds a graphic. InitializeOPicedit registers the
 * class and the form resource so that the dialog can be built from its text.
 */
#include "editors/OPicedit.h"

#include "editors/OPiceditForm.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/controls/FormResources.h"
#include "platform/controls/dialogs/PictureDialogs.h"
#include "platform/controls/extctrls/BitBtn.h"
#include "platform/controls/extctrls/Shape.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/design/DesignConsts.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/PictureClipboard.h"
#include "platform/windows/Clipbrd.h"
#include "platform/windows/MulDiv.h"

// The form resource names its handlers in On... entries, so each string here must match that entry
// for the event to be bound.
void TPictureEditorDlg::Publish(TPublisher<TPictureEditorDlg>& p) {
  p.Method<&TPictureEditorDlg::FormCreate>("FormCreate");
  p.Method<&TPictureEditorDlg::FormDestroy>("FormDestroy");
  p.Method<&TPictureEditorDlg::FormPaint>("FormPaint");
  p.Method<&TPictureEditorDlg::LoadClick>("LoadClick");
  p.Method<&TPictureEditorDlg::SaveClick>("SaveClick");
  p.Method<&TPictureEditorDlg::btnCopyClick>("btnCopyClick");
  p.Method<&TPictureEditorDlg::Button2Click>("Button2Click");
  p.Method<&TPictureEditorDlg::ClearClick>("ClearClick");
}

// Runs once the resource has been read, so every named component exists. OK becomes the focused
// control when the dialog opens.
void TPictureEditorDlg::Loaded() {
  inherited::Loaded();
  Shape1 = ObjectAs<TShape>(FindComponent("Shape1"));
  Load = ObjectAs<TButton>(FindComponent("Load"));
  Save = ObjectAs<TButton>(FindComponent("Save"));
  btnCopy = ObjectAs<TButton>(FindComponent("btnCopy"));
  Button2 = ObjectAs<TButton>(FindComponent("Button2"));
  Clear = ObjectAs<TButton>(FindComponent("Clear"));
  OK = ObjectAs<TBitBtn>(FindComponent("OK"));
  Cancel = ObjectAs<TBitBtn>(FindComponent("Cancel"));
  HelpBtn = ObjectAs<TBitBtn>(FindComponent("HelpBtn"));
  OpenDialog = ObjectAs<TOpenPictureDialog>(FindComponent("OpenDialog"));
  SaveDialog = ObjectAs<TSavePictureDialog>(FindComponent("SaveDialog"));
  SetActiveControl(OK);
}

// Save starts disabled because the new picture is empty. The Execute of TPictureEditor then fills
// the picture and sets both buttons.
void TPictureEditorDlg::FormCreate(TObject*) {
  FPic = new TPicture();
  Save->SetEnabled(false);
}

// FPic is set back to null, which FormPaint tests before drawing.
void TPictureEditorDlg::FormDestroy(TObject*) {
  delete FPic;
  FPic = nullptr;
}

void TPictureEditorDlg::EnableGraphicButtons() {
  const bool hasGraphic = FPic->Graphic() != nullptr;
  Save->SetEnabled(hasGraphic);
  Clear->SetEnabled(hasGraphic);
}

// The frame is Shape1's bounds, 172 x 169 in the form resource.
void TPictureEditorDlg::FormPaint(TObject*) {
  if (!FPic) return;
  TCanvas* canvas = Canvas();
  canvas->Brush()->SetColor(Color());
  TRect r = Shape1->BoundsRect();
  const int32_t w = r.Width(), h = r.Height();
  const int32_t pw = FPic->Width(), ph = FPic->Height();
  // A width of 0 or less counts as no picture, and the text is centred in the frame.
  if (pw <= 0) {
    canvas->TextOut(r.Left + (w - canvas->TextWidth(srNone)) / 2,
                    r.Top + (h - canvas->TextHeight(srNone)) / 2, srNone);
  } else if (pw <= w && ph <= h) {
    // For example, a 100 x 80 picture in the 172 x 169 frame is drawn at (Left+36, Top+44).
    canvas->Draw(r.Left + (w - pw) / 2, r.Top + (h - ph) / 2, FPic->Graphic());
  } else {
    // Shrunk along its longer side; a picture only a little wider than tall
    // would then come out taller than the frame, so it is fitted to the
    // frame's height instead.
    if (pw > ph && MulDiv(ph, w, pw) <= h)
      r.Bottom = r.Top + MulDiv(ph, w, pw);
    else
      r.Right = r.Left + MulDiv(pw, h, ph);
    // Examples with the 172 x 169 frame: 400 x 300 gives a height of 300*172/400 = 129, so it is
    // drawn 172 x 129. 180 x 178 would be about 170 high, more than 169, so it is drawn about 171
    // x 169 instead. 100 x 400 is not wider than tall, so it is drawn 42 x 169.
    canvas->StretchDraw(r, FPic->Graphic());
  }
}

void TPictureEditorDlg::LoadClick(TObject*) {
  if (!OpenDialog->Execute()) return;
  // The platform picks the graphic class by the extension; a file that fails
  // to load raises and leaves the working picture as it was.
  FPic->LoadFromFile(OpenDialog->FileName());
  // Invalidate makes the form repaint, and the preview is redrawn through FormPaint.
  Invalidate();
  // The loaded file now sets whether Save and Clear are offered.
  EnableGraphicButtons();
}

void TPictureEditorDlg::SaveClick(TObject*) {
  if (!FPic->Graphic()) return;
  // Only the current picture's own format is offered.
  TGraphicClass graphicClass = FPic->Graphic()->ClassType();
  // A bitmap, for instance, is offered only the bitmap extension and filter.
  SaveDialog->SetDefaultExt(GraphicExtension(graphicClass));
  SaveDialog->SetFilter(GraphicFilter(graphicClass));
  if (SaveDialog->Execute()) FPic->SaveToFile(SaveDialog->FileName());
}

// Only the working copy is placed on the clipboard; the property changes only on OK.
void TPictureEditorDlg::btnCopyClick(TObject*) { AssignToClipboard(Clipboard(), FPic); }

void TPictureEditorDlg::Button2Click(TObject*) {
  // Replaces the working picture with the clipboard's content, then repaints the preview.
  AssignFromClipboard(FPic, Clipboard());
  Invalidate();
}

void TPictureEditorDlg::ClearClick(TObject*) {
  // With no graphic, FormPaint shows the none text. Both buttons are disabled just as
  // EnableGraphicButtons would do.
  FPic->SetGraphic(nullptr);
  Invalidate();
  Save->SetEnabled(false);
  Clear->SetEnabled(false);
}

// Registers the class and its resource text so that both can be found when the dialog is created.
void InitializeOPicedit() {
  RegisterClass(TPictureEditorDlg::StaticClass());
  RegisterPictureEditorDlgResource();
}
