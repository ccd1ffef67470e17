/*
 * Builds the View as Text window in code: a bottom panel with Apply and Close buttons, and a memo
 * that fills the rest and holds the form's text. Apply passes the memo's text to ApplyFormText and
 * sets mrOk only when that returns. Close is the cancel button and returns mrCancel. ShowFormText
 * creates the window without an owner, shows it modally and frees it when it returns or throws.
 */
#include "apps/MorvaneEditor/FormTextWindow.h"

#include <memory>

#include "apps/MorvaneEditor/FormText.h"
#include "designer/ObjEdit.h"
#include "platform/controls/MessageDialogs.h"
#include "platform/controls/extctrls/Panel.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/core/Exceptions.h"

TFormTextWindow::TFormTextWindow(TComponent* AOwner, TObjectEditor* ADesigner)
    : TForm(AOwner), FDesigner(ADesigner) {
  SetCaption((ADesigner->Form ? ADesigner->Form->Name() : std::string("Form")) + " as Text");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 560, 520);

  FButtons = new TPanel(this);
  FButtons->SetParent(this);
  FButtons->SetAlign(alBottom);
  FButtons->SetHeight(40);
  FButtons->SetBevelOuter(bvNone);
  FButtons->SetCaption("");

  ApplyBtn = new TButton(this);
  ApplyBtn->SetName("ApplyBtn");
  ApplyBtn->SetParent(FButtons);
  ApplyBtn->SetCaption("&Apply");
  // Positions are measured from the right of the 560-wide window: Apply at 560 − 168 = 392 and
  // Close at 476, each 75 wide. The right anchor keeps both buttons at the right edge when the
  // window is resized.
  ApplyBtn->SetBounds(560 - 2 * 84, 8, 75, 25);
  ApplyBtn->SetAnchors(TAnchors{akRight, akTop});
  ApplyBtn->OnClick.Bind<&TFormTextWindow::ApplyBtnClick>(this);

  CloseBtn = new TButton(this);
  CloseBtn->SetName("CloseBtn");
  CloseBtn->SetParent(FButtons);
  CloseBtn->SetCaption("Close");
  CloseBtn->SetBounds(560 - 84, 8, 75, 25);
  CloseBtn->SetAnchors(TAnchors{akRight, akTop});
  CloseBtn->SetCancel(true);
  CloseBtn->SetModalResult(mrCancel);

  Memo = new TMemo(this);
  Memo->SetName("Memo");
  Memo->SetParent(this);
  Memo->SetAlign(alClient);
  Memo->SetWordWrap(false);
  Memo->SetScrollBars(ssBoth);
  Memo->Font()->SetName("Monospace");
  Memo->Font()->SetPitch(fpFixed);
  Memo->Font()->SetSize(10);
  // The memo starts with the form's text as it is when the window opens; edits to the form made
  // later are not reflected.
  Memo->Lines()->SetText(FormTextOf(ADesigner));
}

void TFormTextWindow::ApplyBtnClick(TObject*) {
  try {
    ApplyFormText(FDesigner, Memo->Lines()->Text());
  } catch (const Exception& e) {
    // A parse error names its line; the window stays for the correction.
    MessageDlg(e.what(), mtError, TMsgDlgButtons{mbOK}, 0);
    return;
  }
  SetModalResult(mrOk);
}

bool ShowFormText(TObjectEditor* Designer) {
  // A null designer, one without a form, or one editing a control other than its form gets no
  // window and answers false.
  if (!Designer || !Designer->Form || Designer->EditControl != Designer->Form) return false;
  std::unique_ptr<TFormTextWindow, void (*)(TFormTextWindow*)> window(
      new TFormTextWindow(nullptr, Designer), [](TFormTextWindow* w) { w->Free(); });
  return window->ShowModal() == mrOk;
}
