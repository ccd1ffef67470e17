/*
 * Sets up and tears down the controls layer's globals: graphics, cursor identifier conversion, the
 * form and frame classes, Screen and Application.
 */
#include "platform/controls/ControlsUnit.h"

#include "platform/classes/ClassRegistry.h"
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Screen.h"
#include "platform/graphics/GraphicsUnit.h"
#include "platform/rtti/IntConsts.h"

void InitializeControls() {
  // Application doubles as the guard, so a second call returns at once.
  if (Application) return;
  InitializeGraphics();
  RegisterIntegerConsts(TypeInfoTCursor(), IdentToCursor, CursorToIdent);
  RegisterClasses({TForm::StaticClass(), TFrame::StaticClass()});
  Screen = new TScreen(nullptr);
  Application = new TApplication(nullptr);
  Application->Initialize();
}

void FinalizeControls() {
  if (!Application) return;
  TApplication* application = Application;
  // Application is freed before Screen, and the cursor identifiers go last.
  application->Free();
  Application = nullptr;
  Screen->Free();
  Screen = nullptr;
  UnregisterIntegerConsts(TypeInfoTCursor());
}
