#pragma once
// TForm1: Osmira's main window. A host that uses the object inspector alone,
// without a form designer: the inspector shows this window itself, and the
// memo's "Property=Label" lines choose which properties appear and under
// which labels.

#include <string>

#include "platform/controls/Forms.h"

class TMemo;
class TButton;
class TLabel;
class TObjectInspector;
class TPersistent;
class TPropertyEditor;

class TForm1 : public TForm {
  MORVANE_CLASS(TForm1, TForm)

 public:
  explicit TForm1(TComponent* AOwner) : TForm(AOwner) {}
  static void Publish(TPublisher<TForm1>& p);

  TMemo* Memo1 = nullptr;
  TButton* Button2 = nullptr;
  TButton* Button3 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;

  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  // Adds the rule that shows the Name property as "My name is".
  void Button2Click(TObject* Sender);
  // "Refresh Object Inspector": rebuilds the rows with the memo's rules.
  void Button3Click(TObject* Sender);

  // For tests: the window's own inspector.
  TObjectInspector* Inspector() const { return FInspector; }

 protected:
  void Loaded() override;

 private:
  // A property shows when the memo gives it a label, and under that label.
  void FilterProperty(TPersistent* Component, TPropertyEditor* Editor, std::string& Name, bool& Accept);

  TObjectInspector* FInspector = nullptr;
};

extern TForm1* Form1;

// Registers the main window's class and form resource; once per program.
void RegisterOsmiraForms();
