// Osmira: a program that shows its own main window in the object inspector,
// with the properties and labels that the memo's lines choose.

#include <QApplication>

#include "apps/Common/DesignUnits.h"
#include "apps/Osmira/OsmiraMain.h"
#include "platform/controls/Application.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InitializeDesignUnits();
  RegisterOsmiraForms();
  int result = 0;
  try {
    Application->Initialize();
    Application->SetTitle("Osmira");
    Application->CreateForm(Form1);
    Application->Run();
  } catch (...) {
    Application->HandleException(nullptr);
    result = 1;
  }
  // The window and its inspector go before the units they are built on.
  Form1->Free();
  Form1 = nullptr;
  FinalizeDesignUnits();
  return result;
}
