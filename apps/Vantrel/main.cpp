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
  // The main window takes its designer off Form2 while both exist; the forms
  // go before the design environment that the designer uses.
  Form1->Free();
  Form1 = nullptr;
  Form2->Free();
  Form2 = nullptr;
  FinalizeDesignUnits();
  return result;
}
