#pragma once
// OStredit: the string list editor. TStringListProperty edits properties of
// type TStrings (a memo's Lines, a list box's Items) in the modal dialog
// TStrEditDlg, which is made from its form resource for each edit: the lines
// are typed in a rich edit that counts them, loaded from and saved to text
// files, and written to the property only when the user presses OK.

#include "platform/controls/Forms.h"
#include "platform/design/ObjectEditors.h"

class TBevel;
class TBitBtn;
class TLabel;
class TOpenDialog;
class TRichEdit;
class TSaveDialog;

class TStringListProperty : public TClassProperty {
  MORVANE_CLASS(TStringListProperty, TClassProperty)

 public:
  // An ellipsis button instead of the list object's sub-properties.
  TPropertyAttributes GetAttributes() override;
  // Runs the dialog on a copy of the lines; OK writes them to every edited
  // object through its own setter, which copies them.
  void Edit() override;
};

class TStrEditDlg : public TForm {
  MORVANE_CLASS(TStrEditDlg, TForm)

 public:
  explicit TStrEditDlg(TComponent* AOwner) : TForm(AOwner) {}
  static void Publish(TPublisher<TStrEditDlg>& p);

  // The components of the form resource, found by name once it is read.
  TBevel* Bevel1 = nullptr;
  TLabel* LineCount = nullptr;
  TRichEdit* Memo = nullptr;
  TBitBtn* LoadBtn = nullptr;
  TBitBtn* SaveBtn = nullptr;
  TBitBtn* OkBtn = nullptr;
  TBitBtn* CancelBtn = nullptr;
  TBitBtn* HelpBtn = nullptr;
  TOpenDialog* OpenDialog = nullptr;
  TSaveDialog* SaveDialog = nullptr;

  // Handlers bound by the form resource; Sender is not used.
  // Replaces the lines with a text file's.
  void FileOpen(TObject* Sender);
  // Writes the lines to a text file; the property is not touched.
  void FileSave(TObject* Sender);
  // "1 Line", "12 Lines": the count of the memo's lines.
  void UpdateStatus(TObject* Sender);

 protected:
  void Loaded() override;
};

// Unit initialization: registers the dialog's class and form resource.
void InitializeOStredit();
