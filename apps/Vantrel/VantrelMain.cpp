/*
 * Implements Vantrel's two windows. Form1 holds a component palette and a designer, and Form2 is
 * the plain form that designer edits. FormCreate starts the design environment, makes the designer
 * and gives it to the global inspector. Button1Click then shows Form2 and hands it to the
 * designer, Button2Click loads a standard design package and refreshes the palette, and the check
 * box sets live dragging. FormDestroy detaches the inspector before it frees the designer.
 */
#include "apps/Vantrel/VantrelMain.h"

#include "inspector/ObjInsp.h"
#include "library/DCLIntf.h"
#include "library/ObjCPal.h"
#include "library/ObjLib.h"
#include "library/ObjPkg.h"
#include "library/ObjStart.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/config/Registry.h"
#include "platform/controls/FormResources.h"
#include "platform/controls/extctrls/Panel.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/CheckBox.h"
#include "platform/core/SysUtils.h"

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;

// Read under HKEY_LOCAL_MACHINE. The named value holds a file path, and only its directory part is
// used to find the package.
const char* const StudioKey = "\\Software\\Halvard\\Studio\\3.0";
const char* const StudioValue = "Studio 3";

void TForm1::Publish(TPublisher<TForm1>& p) {
  p.Method<&TForm1::FormCreate>("FormCreate");
  p.Method<&TForm1::FormDestroy>("FormDestroy");
  p.Method<&TForm1::Button1Click>("Button1Click");
  p.Method<&TForm1::Button2Click>("Button2Click");
  p.Method<&TForm1::CheckBox1Click>("CheckBox1Click");
}

void TForm1::Loaded() {
  inherited::Loaded();
  Panel1 = ObjectAs<TPanel>(FindComponent("Panel1"));
  Button2 = ObjectAs<TButton>(FindComponent("Button2"));
  Button1 = ObjectAs<TButton>(FindComponent("Button1"));
  Pal = ObjectAs<TComponentPalette>(FindComponent("Pal"));
  CheckBox1 = ObjectAs<TCheckBox>(FindComponent("CheckBox1"));
}

void TForm1::FormCreate(TObject*) {
  InitDesignEnvironment(ClassOf<TObjectInspector>(), ClassOf<TObjectEditor>(), nullptr,
                        ClassOf<TObjectLibrary>(), nullptr);
  GlobalInspector->Show();
  // Attached to nothing until "Edit Form2"; the host keeps it for the
  // program's life.
  FDesigner = new TObjectEditor();
  // The inspector gets the designer before any Button1Click, so it already holds the same designer
  // that later receives Form2.
  GlobalInspector->SetEditor(FDesigner);
  GlobalInspector->Show();
}

// The program ends here: the designer goes with the window that made it,
// before the design environment's inspector does.
void TForm1::FormDestroy(TObject*) {
  // Detached first, so the inspector is left holding no pointer to the designer freed on the next
  // line.
  if (GlobalInspector) GlobalInspector->SetEditor(nullptr);
  if (FDesigner) FDesigner->Free();
  FDesigner = nullptr;
}

void TForm1::Button1Click(TObject*) {
  Form2->Show();
  FDesigner->SetEditControl(Form2);
}

// Where the development environment is installed, or nothing: then the
// package loader looks for the bare name as it looks for any package.
void TForm1::Button2Click(TObject*) {
  std::string value;
  TRegistry registry;
  registry.SetRootKey(HKEY_LOCAL_MACHINE);
  if (registry.OpenKey(StudioKey, false)) value = registry.ReadString(StudioValue);
  // ExtractFilePath keeps the directory with its trailing separator. A value of
  // "D:\Tools\bin\tool.exe" gives "D:\Tools\bin\PKGSTD30.DPL", and a missing key leaves value
  // empty, which gives the bare name.
  LoadDesignPackage(ExtractFilePath(value) + "PKGSTD30.DPL");
  // The palette is refreshed so it lists the classes the package just registered.
  Pal->Refresh();
}

// The box starts checked in the form text, but this line is the only place in the file that sets
// LiveDrag, so LiveDrag follows the box only from the first click on.
void TForm1::CheckBox1Click(TObject*) { FDesigner->LiveDrag = CheckBox1->Checked(); }

namespace {
// Pal is made from this text as a TComponentPalette, which is why RegisterVantrelForms makes sure
// that class is registered.
const char* const Form1Text = R"(object Form1: TForm1
  Left = 168
  Top = 141
  Width = 537
  Height = 127
  Caption = 'Form1'
  Color = clBtnFace
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 89
    Height = 100
    Align = alLeft
    BevelOuter = bvNone
    TabOrder = 0
    object Button2: TButton
      Left = 8
      Top = 3
      Width = 75
      Height = 25
      Caption = 'Register'
      TabOrder = 0
      OnClick = Button2Click
    end
    object Button1: TButton
      Left = 8
      Top = 31
      Width = 74
      Height = 25
      Caption = 'Edit Form2'
      TabOrder = 1
      OnClick = Button1Click
    end
  end
  object Pal: TComponentPalette
    Left = 89
    Top = 0
    Width = 440
    Height = 58
    Align = alClient
  end
  object CheckBox1: TCheckBox
    Left = 96
    Top = 59
    Width = 265
    Height = 17
    Caption = 'Visually Size and Move'
    Checked = True
    State = cbChecked
    TabOrder = 2
    OnClick = CheckBox1Click
  end
end
)";

// Form2's text declares no components, so its designer starts on an empty form.
const char* const Form2Text = R"(object Form2: TForm2
  Left = 2
  Top = 100
  Width = 544
  Height = 375
  Caption = 'Form2'
  Color = clBtnFace
end
)";
}  // namespace

void RegisterVantrelForms() {
  RegisterClasses({TForm1::StaticClass(), TForm2::StaticClass()});
  // Registered only when no class of that name is found, so a palette class that is already
  // registered is not registered again.
  if (!GetClass("TComponentPalette")) RegisterClass(TComponentPalette::StaticClass());
  RegisterFormResource("TForm1", Form1Text);
  RegisterFormResource("TForm2", Form2Text);
}
