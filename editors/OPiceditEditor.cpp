/*
 * Implements TPictureEditor, which pairs a picture it owns with a dialog created under it. Execute
 * copies the picture into the dialog, sets both file dialogs for the graphic class and runs the
 * dialog modally. It copies the result back only on OK.
 */
#include "editors/OPicedit.h"

#include "platform/controls/FormResources.h"
#include "platform/controls/dialogs/PictureDialogs.h"
#include "platform/controls/stdctrls/Button.h"

TPictureEditor::TPictureEditor(TComponent*)
    : TComponent(nullptr), FGraphicClass(ClassOf<TGraphic>()), FPicture(new TPicture()) {
  // If creating the dialog raises, the destructor never runs. The picture made in the initializer
  // list is therefore freed here before the exception is rethrown.
  try {
    FPicDlg = CreateForm<TPictureEditorDlg>(this);
  } catch (...) {
    delete FPicture;
    throw;
  }
}

TPictureEditor::~TPictureEditor() { delete FPicture; }

bool TPictureEditor::Execute() {
  FPicDlg->Pic()->Assign(FPicture);
  // Both dialogs are set alike, which overrides the filters stored in the form resource.
  for (TOpenDialog* dialog : {static_cast<TOpenDialog*>(FPicDlg->OpenDialog),
                              static_cast<TOpenDialog*>(FPicDlg->SaveDialog)}) {
    dialog->SetOptions({ofHideReadOnly, ofShowHelp, ofFileMustExist});
    dialog->SetDefaultExt(GraphicExtension(FGraphicClass));
    dialog->SetFilter(GraphicFilter(FGraphicClass));
  }
  FPicDlg->EnableGraphicButtons();
  if (FPicDlg->ShowModal() != mrOk) return false;
  FPicture->Assign(FPicDlg->Pic());
  return true;
}
