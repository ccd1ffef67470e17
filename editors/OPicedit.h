#pragma once
// OPicedit: the picture editor. Picture and graphic properties (an image's
// Picture, a button's Glyph, a form's Icon) are edited in the modal
// "Picture" dialog, which previews the picture and loads it from a file,
// saves it, copies it to and pastes it from the clipboard, or clears it.
// The dialog works on a picture of its own, so Cancel discards everything
// done in it; OK hands the result back to the property.

#include "platform/controls/Forms.h"
#include "platform/design/ComponentEditor.h"
#include "platform/design/ObjectEditors.h"
#include "platform/graphics/Picture.h"

class TBitBtn;
class TButton;
class TOpenPictureDialog;
class TSavePictureDialog;
class TShape;

class TPictureEditorDlg : public TForm {
  MORVANE_CLASS(TPictureEditorDlg, TForm)

 public:
  explicit TPictureEditorDlg(TComponent* AOwner) : TForm(AOwner) {}
  static void Publish(TPublisher<TPictureEditorDlg>& p);

  // The components of the form resource, found by name once it is read.
  TShape* Shape1 = nullptr;  // the preview frame
  TButton* Load = nullptr;
  TButton* Save = nullptr;
  TButton* btnCopy = nullptr;
  TButton* Button2 = nullptr;  // Paste
  TButton* Clear = nullptr;
  TBitBtn* OK = nullptr;
  TBitBtn* Cancel = nullptr;
  TBitBtn* HelpBtn = nullptr;
  TOpenPictureDialog* OpenDialog = nullptr;
  TSavePictureDialog* SaveDialog = nullptr;

  // The working picture shown in the preview.
  TPicture* Pic() const { return FPic; }

  // Handlers bound by the form resource.
  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  // Draws the working picture into the preview frame: at its own size and
  // centred when it fits, else shrunk from the frame's top-left corner
  // keeping its proportions; "(None)" centred when there is no picture.
  void FormPaint(TObject* Sender);
  void LoadClick(TObject* Sender);
  void SaveClick(TObject* Sender);
  void btnCopyClick(TObject* Sender);
  // Paste.
  void Button2Click(TObject* Sender);
  void ClearClick(TObject* Sender);

  // Save and Clear are offered exactly when the working picture has a graphic.
  void EnableGraphicButtons();

 protected:
  void Loaded() override;

 private:
  TPicture* FPic = nullptr;
};

// Owns a working picture and the dialog, for one edit.
class TPictureEditor : public TComponent {
  MORVANE_CLASS(TPictureEditor, TComponent)

 public:
  // Made without an owner whatever AOwner is: the one who makes it frees it.
  explicit TPictureEditor(TComponent* AOwner);
  ~TPictureEditor() override;

  TPicture* Picture() const { return FPicture; }
  // Copies value.
  void SetPicture(TPicture* value) { FPicture->Assign(value); }
  // The class of graphic the edited property takes; TGraphic by default.
  TGraphicClass GraphicClass() const { return FGraphicClass; }
  void SetGraphicClass(TGraphicClass value) { FGraphicClass = value; }
  // The dialog, for whoever needs to look at it while it runs.
  TPictureEditorDlg* PicDlg() const { return FPicDlg; }

  // Runs the dialog on a copy of Picture; true when the user pressed OK,
  // and then Picture holds the result.
  bool Execute();

 private:
  TGraphicClass FGraphicClass;
  TPicture* FPicture;
  TPictureEditorDlg* FPicDlg;
};

// Properties of type TPicture: the dialog behind an ellipsis button.
class TPictureProperty : public TPropertyEditor {
  MORVANE_CLASS(TPictureProperty, TPropertyEditor)

 public:
  void Edit() override;
  TPropertyAttributes GetAttributes() override;
  // "(None)" without a graphic, else "(TBitmap)", "(TIcon)" ...
  std::string GetValue() override;
  // An empty text clears the picture; any other text is ignored.
  void SetValue(const std::string& value) override;
};

// Properties of type TGraphic or a descendant (a glyph's TBitmap): the
// dialog offers only the formats of the property's class, and a picture of
// another class is refused with "Invalid graphic format".
class TGraphicProperty : public TClassProperty {
  MORVANE_CLASS(TGraphicProperty, TClassProperty)

 public:
  void Edit() override;
  TPropertyAttributes GetAttributes() override;
  // "(None)" without a graphic or with an empty one.
  std::string GetValue() override;
  // An empty text clears the graphic; any other text is ignored.
  void SetValue(const std::string& value) override;
};

// The component editor of images: double-clicking one on a designed form
// opens the dialog for its picture.
class TGraphicEditor : public TDefaultEditor {
  MORVANE_CLASS(TGraphicEditor, TDefaultEditor)

 protected:
  void EditProperty(TPropertyEditor* PropertyEditor, bool& Continue, bool& FreeEditor) override;
};

// Unit initialization: registers the dialog's class and form resource.
void InitializeOPicedit();
