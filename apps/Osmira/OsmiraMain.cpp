/*
 * Implements Osmira's main window, which inspects itself in a standalone object inspector.
 * FormCreate makes the inspector and binds FilterProperty to it, and FormDestroy frees it.
 * Button3Click clears the inspector and inspects the window again, so the memo's current lines
 * apply. The memo's "Property=Label" lines are the filter's only input, and the form text below
 * gives the starting set.
 */
#include "apps/Osmira/OsmiraMain.h"

#include "inspector/ObjInsp.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/controls/FormResources.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/controls/stdctrls/Label.h"

TForm1* Form1 = nullptr;

void TForm1::Publish(TPublisher<TForm1>& p) {
  p.Method<&TForm1::FormCreate>("FormCreate");
  p.Method<&TForm1::FormDestroy>("FormDestroy");
  p.Method<&TForm1::Button2Click>("Button2Click");
  p.Method<&TForm1::Button3Click>("Button3Click");
}

void TForm1::Loaded() {
  inherited::Loaded();
  // These names must match the objects in Form1Text below.
  Memo1 = ObjectAs<TMemo>(FindComponent("Memo1"));
  Button2 = ObjectAs<TButton>(FindComponent("Button2"));
  Button3 = ObjectAs<TButton>(FindComponent("Button3"));
  Label3 = ObjectAs<TLabel>(FindComponent("Label3"));
  Label4 = ObjectAs<TLabel>(FindComponent("Label4"));
}

void TForm1::FormCreate(TObject*) {
  // No design environment and no designer: the inspector works with its
  // own default designer.
  FInspector = new TObjectInspector(nullptr);
  // The filter is bound before InspectObject, so the first rows shown already pass through it.
  FInspector->OnFilterProperty.Bind<&TForm1::FilterProperty>(this);
  FInspector->InspectObject(this);
  FInspector->Show();
}

void TForm1::FormDestroy(TObject*) {
  FInspector->Free();
  FInspector = nullptr;
}

// Once this line is added, Values("Name") finds "My name is", and the next refresh shows Name
// under that label.
void TForm1::Button2Click(TObject*) { Memo1->Lines()->Add("Name=My name is"); }

void TForm1::Button3Click(TObject*) {
  FInspector->ClearSelection();
  FInspector->InspectObject(this);
}

void TForm1::FilterProperty(TPersistent*, TPropertyEditor*, std::string& Name, bool& Accept) {
  // Values returns the text after '=' on the line whose name matches, so "Width" gives "Width
  // (pixels)". A property with no line gets an empty string and is hidden.
  const std::string label = Memo1->Lines()->Values(Name);
  Accept = !label.empty();
  if (Accept) Name = label;
}

namespace {
// The memo's starting lines show only Left, Top, Width, Height, Caption and TabOrder, with Width
// and Height relabelled.
const char* const Form1Text = R"(object Form1: TForm1
  Left = 118
  Top = 123
  Width = 464
  Height = 235
  Caption = 'Form1'
  Color = clBtnFace
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  object Label3: TLabel
    Left = 176
    Top = 80
    Width = 257
    Height = 41
    AutoSize = False
    Caption = 'If you want''t show property, remove it from listbox'
    Font.Color = clMaroon
    Font.Style = [fsBold]
    ParentFont = False
    WordWrap = True
  end
  object Label4: TLabel
    Left = 177
    Top = 126
    Width = 256
    Height = 59
    AutoSize = False
    Caption = 'To show a property, add a line "Property=Label" to the list and press Refresh: the inspector shows it under that label.'
    Font.Color = clMaroon
    Font.Style = [fsBold]
    ParentFont = False
    WordWrap = True
  end
  object Memo1: TMemo
    Left = 8
    Top = 8
    Width = 153
    Height = 193
    Lines.Strings = (
      'Left=Left'
      'Top=Top'
      'Width=Width (pixels)'
      'Height=Height (pixels)'
      'Caption=Caption'
      'TabOrder=TabOrder')
    TabOrder = 0
  end
  object Button2: TButton
    Left = 176
    Top = 8
    Width = 257
    Height = 25
    Caption = 'Can edit "Name" property of button1'
    TabOrder = 1
    OnClick = Button2Click
  end
  object Button3: TButton
    Left = 176
    Top = 37
    Width = 177
    Height = 25
    Caption = 'Refresh Object Inspector'
    TabOrder = 2
    OnClick = Button3Click
  end
end
)";
}  // namespace

void RegisterOsmiraForms() {
  // The class is registered so that the text's "Form1: TForm1" can be made by name.
  RegisterClass(TForm1::StaticClass());
  RegisterFormResource("TForm1", Form1Text);
}
