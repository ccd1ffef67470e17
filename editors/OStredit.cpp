/*
 * Implements the string list editor. TStringListProperty::Edit makes a TStrEditDlg from its form
 * resource for a single run, fills the rich edit from the property's lines and writes them back on
 * OK. The dialog's handlers load and save text files. The memo's OnChange keeps the line count
 * label current. Loaded binds the named components and loads the OK button's glyph.
 */
#include "editors/OStredit.h"

#include "designer/ObjConst.h"
#include "editors/FreeingPtr.h"
#include "editors/OStreditForm.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/controls/Application.h"
#include "platform/controls/FormResources.h"
#include "platform/controls/dialogs/OpenDialog.h"
#include "platform/controls/dialogs/SaveDialog.h"
#include "platform/controls/extctrls/Bevel.h"
#include "platform/controls/extctrls/BitBtn.h"
#include "platform/controls/extctrls/RichEdit.h"
#include "platform/controls/stdctrls/Label.h"
#include "platform/core/SysUtils.h"
#include "platform/graphics/Bitmap.h"
#include "platform/windows/Modules.h"

TPropertyAttributes TStringListProperty::GetAttributes() {
  // Removing paSubProperties shows an ellipsis button instead of expanding the list object's own
  // properties.
  return inherited::GetAttributes() - paSubProperties + paDialog;
}

void TStringListProperty::Edit() {
  // Application is the owner, but the TFreeingPtr frees the dialog at the end of Edit whatever
  // happens.
  TFreeingPtr<TStrEditDlg> dialog(CreateForm<TStrEditDlg>(Application));
  // A value that is not a TStrings makes dynamic_cast yield null, and the memo stays empty.
  if (auto* lines = dynamic_cast<TStrings*>(GetObjectValue())) dialog->Memo->SetLines(lines);
  // Called directly so that the label matches the lines just set, whether or not setting them
  // raised OnChange.
  dialog->UpdateStatus(dialog.get());
  dialog->SetActiveControl(dialog->Memo);
  // Each edited object copies the memo's lines through its own setter.
  if (dialog->ShowModal() == mrOk) SetObjectValue(dialog->Memo->Lines());
}

void TStrEditDlg::Publish(TPublisher<TStrEditDlg>& p) {
  p.Method<&TStrEditDlg::FileOpen>("FileOpen");
  p.Method<&TStrEditDlg::FileSave>("FileSave");
  p.Method<&TStrEditDlg::UpdateStatus>("UpdateStatus");
}

void TStrEditDlg::Loaded() {
  inherited::Loaded();
  Bevel1 = ObjectAs<TBevel>(FindComponent("Bevel1"));
  LineCount = ObjectAs<TLabel>(FindComponent("LineCount"));
  Memo = ObjectAs<TRichEdit>(FindComponent("Memo"));
  LoadBtn = ObjectAs<TBitBtn>(FindComponent("LoadBtn"));
  SaveBtn = ObjectAs<TBitBtn>(FindComponent("SaveBtn"));
  OkBtn = ObjectAs<TBitBtn>(FindComponent("OkBtn"));
  CancelBtn = ObjectAs<TBitBtn>(FindComponent("CancelBtn"));
  HelpBtn = ObjectAs<TBitBtn>(FindComponent("HelpBtn"));
  OpenDialog = ObjectAs<TOpenDialog>(FindComponent("OpenDialog"));
  SaveDialog = ObjectAs<TSaveDialog>(FindComponent("SaveDialog"));
  // The OK kind's two glyphs (normal and disabled) on a button that keeps
  // its own caption.
  LoadBitBtnGlyph(bkOK, OkBtn->Glyph());
}

void TStrEditDlg::FileOpen(TObject*) {
  // A file that cannot be read raises before the memo is touched.
  if (OpenDialog->Execute()) Memo->Lines()->LoadFromFile(OpenDialog->FileName());
}

void TStrEditDlg::FileSave(TObject*) {
  // Starts from the name last loaded, so saving right after a load offers the same file.
  SaveDialog->SetFileName(OpenDialog->FileName());
  if (SaveDialog->Execute()) Memo->Lines()->SaveToFile(SaveDialog->FileName());
}

void TStrEditDlg::UpdateStatus(TObject*) {
  const int32_t count = Memo->Lines()->Count();
  // A count of 1 uses sLine. Every other count, 0 included, uses sLines.
  LineCount->SetCaption(Format("%d %s", {count, LoadStr(count == 1 ? sLine : sLines)}));
}

void InitializeOStredit() {
  RegisterClass(TStrEditDlg::StaticClass());
  RegisterStrEditDlgResource();
}
