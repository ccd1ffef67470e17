#pragma once
// View as Text: the designed form's text in a monospaced editor, shown
// modally. Apply reads the edited text back into the form (one undo step)
// and closes the window; text that does not parse is reported with its line
// and stays open for correction, the form untouched. Close changes nothing.

#include "platform/controls/Forms.h"

class TObjectEditor;
class TMemo;
class TButton;
class TPanel;

class TFormTextWindow : public TForm {
  MORVANE_CLASS(TFormTextWindow, TForm)

 public:
  TFormTextWindow(TComponent* AOwner, TObjectEditor* ADesigner);

  TMemo* Memo = nullptr;
  TButton* ApplyBtn = nullptr;
  TButton* CloseBtn = nullptr;

  void ApplyBtnClick(TObject* Sender);

 private:
  TObjectEditor* FDesigner;
  TPanel* FButtons = nullptr;
};

// Shows the designed form's text; answers whether it was applied.
bool ShowFormText(TObjectEditor* Designer);
