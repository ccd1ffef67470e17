#pragma once
// The dialogs of the standard package's component editors: a list on the
// left, a column of command buttons on the right and, at its foot, OK and
// Cancel (or Close alone, for editors whose commands act at once). Made in
// code for one use, shown modally and freed by the editor.

#include <string>

#include "platform/controls/Forms.h"

class TButton;
class TListBox;

class TEditorDialog : public TForm {
  MORVANE_CLASS(TEditorDialog, TForm)

 public:
  // withCancel false: a single Close button that answers mrOk.
  TEditorDialog(const std::string& caption, bool withCancel);

  TListBox* List = nullptr;  // null once UseView replaced it
  TButton* OkButton = nullptr;
  TButton* CancelButton = nullptr;  // null without Cancel

  // The next command button of the column.
  TButton* AddCommand(const std::string& caption, TNotifyEvent onClick);
  // Puts view (owned by the dialog) where the list was, instead of it.
  void UseView(TWinControl* view);
  // A labelled edit under the commands, for a property of the item picked.
  TWinControl* AddField(const std::string& caption, TWinControl* field);

 private:
  int32_t FNextTop = 8;
};
