// MorvaneEditor: the designer application. Starts the platform and the
// designer library in their order, makes the main window and runs the loop.
//   MorvaneEditor [form file]

#include <QApplication>

#include "apps/Common/DesignUnits.h"
#include "apps/MorvaneEditor/MorvaneMain.h"
#include "apps/MorvaneEditor/ProgramParams.h"
#include "platform/controls/Application.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  SetProgramParams(argc, argv);
  InitializeDesignUnits();
  InitializeMorvaneMain();
  int result = 0;
  try {
    Application->Initialize();
    Application->SetTitle("Morvane Editor");
    TAppBuilder* AppBuilder = nullptr;
    Application->CreateForm(AppBuilder);
    Application->Run();
  } catch (...) {
    Application->HandleException(nullptr);
    result = 1;
  }
  FinalizeDesignUnits();
  return result;
}
