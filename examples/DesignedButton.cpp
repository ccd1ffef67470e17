// A form with a button, put into design mode: the button is selected as a
// designer selects it, then the form goes back to running. Prints what it saw
// and answers 0 only when the designer took the form and gave it back.

#include <QApplication>
#include <cstdio>

#include "designer/ObjConst.h"
#include "designer/ObjEdit.h"
#include "designer/ObjIntf.h"
#include "platform/controls/ControlsUnit.h"
#include "platform/controls/Forms.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/StdCtrlsUnit.h"

namespace {

bool DesignForm() {
  auto* form = new TForm(nullptr);
  form->SetName("Form1");
  form->SetBounds(40, 40, 320, 200);
  auto* button = new TButton(form);
  button->SetName("Button1");
  button->SetBounds(16, 16, 96, 28);
  button->SetParent(form);
  form->Show();
  QApplication::processEvents();

  TObjectEditor* designer = CreateDesigner(form, nullptr);
  designer->AddToSelection(button, true);
  const bool designed = form->Designer() == designer && designer->Selection.size() == 1 &&
                        designer->Selection.front() == button;
  std::printf("%s designed with %zu selected: %s\n", form->Name().c_str(),
              designer->Selection.size(), button->Name().c_str());

  // Detaching frees the designer made by CreateDesigner.
  designer->SetEditControl(nullptr);
  const bool running = form->Designer() == nullptr;
  std::printf("%s running again: %s\n", form->Name().c_str(), running ? "yes" : "no");
  form->Free();
  QApplication::processEvents();
  return designed && running;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  InitializeControls();
  InitializeStdCtrls();
  InitializeObjIntf();
  InitializeObjConst();
  InitializeObjEdit();
  const bool ok = DesignForm();
  FinalizeObjEdit();
  FinalizeObjIntf();
  FinalizeControls();
  return ok ? 0 : 1;
}
