// A form with a button, put into design mode: the button is selected as a
// designer selects it, then the form goes back to running. Prints what it saw
// and answers 0 only when the designer took the form and gave it back and the
// design package built with the installed SDK loads.

#include <QApplication>
#include <cstdio>

#include "designer/ObjConst.h"
#include "designer/ObjEdit.h"
#include "designer/ObjIntf.h"
#include "platform/controls/ControlsUnit.h"
#include "platform/controls/Forms.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/StdCtrlsUnit.h"
#include "platform/design/Packages.h"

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

// Loads the design package built beside the program and lists its units.
bool LoadExamplePackage() {
  try {
    HMODULE module = LoadPackage(EXAMPLE_PACKAGE);
    TPackageInfo info;
    const bool described = GetPackageInfo(module, info) && info.Contains.size() == 1 &&
                           info.Contains.front().Name == "ExampleReg";
    for (const TPackageUnit& unit : info.Contains)
      std::printf("package unit: %s\n", unit.Name.c_str());
    UnloadPackage(module);
    return described;
  } catch (const std::exception& error) {
    std::printf("package not loaded: %s\n", error.what());
    return false;
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  InitializeControls();
  InitializeStdCtrls();
  InitializeObjIntf();
  InitializeObjConst();
  InitializeObjEdit();
  const bool ok = DesignForm() && LoadExamplePackage();
  FinalizeObjEdit();
  FinalizeObjIntf();
  FinalizeControls();
  return ok ? 0 : 1;
}
