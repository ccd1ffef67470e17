/*
 * Initializes the controls unit, then registers the standard control classes with RegisterClasses.
 * TMaskEdit, which comes from MaskEdit.h rather than the StdCtrls.h collection, is registered in a
 * second call.
 */
#include "platform/controls/stdctrls/StdCtrlsUnit.h"

#include "platform/classes/ClassRegistry.h"
#include "platform/controls/ControlsUnit.h"
#include "platform/controls/stdctrls/MaskEdit.h"
#include "platform/controls/stdctrls/StdCtrls.h"

void InitializeStdCtrls() {
  InitializeControls();
  RegisterClasses({TEdit::StaticClass(), TMemo::StaticClass(), TButton::StaticClass(), TCheckBox::StaticClass(),
                   TRadioButton::StaticClass(), TGroupBox::StaticClass(), TRadioGroup::StaticClass(),
                   TLabel::StaticClass(), TScrollBar::StaticClass(), TListBox::StaticClass(),
                   TComboBox::StaticClass(), TStaticText::StaticClass(), TCheckListBox::StaticClass()});
  RegisterClasses({TMaskEdit::StaticClass()});
}
