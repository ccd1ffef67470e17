// Vantrel: a program that designs one of its own forms. "Register" loads the
// development environment's standard design package into the palette,
// "Edit Form2" puts the second form into design mode.

#include <QApplication>

#include "apps/Common/DesignUnits.h"
#include "apps/Vantrel/VantrelMain.h"
#include "platform/controls/Application.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InitializeDesignUnits();
  RegisterVantrelForms();
  int result = 0;
  try {
    Application->Initialize();
    Application->SetTitle("Vantrel");
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->Run();
  } catch (...) {
    Application->HandleException(nullptr);
    result = 1;
  }
  // The forms go before the design environment that their designer uses.
  delete Form2;
  Form2 = nullptr;
  delete Form1;
  Form1 = nullptr;
  FinalizeDesignUnits();
  return result;
}
