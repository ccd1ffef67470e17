/*
 * Registers TSpinEdit and TSpinButton with the class registry when InitializeSpin runs.
 */
#include "platform/controls/spin/SpinUnit.h"

#include "platform/classes/ClassRegistry.h"
#include "platform/controls/spin/SpinButton.h"
#include "platform/controls/spin/SpinEdit.h"

void InitializeSpin() { RegisterClasses({TSpinEdit::StaticClass(), TSpinButton::StaticClass()}); }
