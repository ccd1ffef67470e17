#pragma once
// TForm1: Vantrel's main window. A host that designs one of its own forms:
// it starts the design environment with its own component-library class,
// keeps one designer for Form2, loads the standard design package on
// request into its palette, and chooses between live and outline dragging.

#include "designer/ObjEdit.h"
#include "platform/controls/Forms.h"

class TPanel;
class TButton;
class TCheckBox;
class TComponentPalette;

class TForm1 : public TForm {
  MORVANE_CLASS(TForm1, TForm)

 public:
  explicit TForm1(TComponent* AOwner) : TForm(AOwner) {}
  static void Publish(TPublisher<TForm1>& p);

  TPanel* Panel1 = nullptr;
  TButton* Button2 = nullptr;
  TButton* Button1 = nullptr;
  TComponentPalette* Pal = nullptr;
  TCheckBox* CheckBox1 = nullptr;

  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  // "Edit Form2": shows Form2 and puts it into design mode.
  void Button1Click(TObject* Sender);
  // "Register": loads the standard design package and rebuilds the palette.
  void Button2Click(TObject* Sender);
  void CheckBox1Click(TObject* Sender);

  // For tests: the designer kept for Form2.
  TObjectEditor* Designer() const { return FDesigner; }

 protected:
  void Loaded() override;

 private:
  TObjectEditor* FDesigner = nullptr;
};

// TForm2: a blank form that exists only to be designed.
class TForm2 : public TForm {
  MORVANE_CLASS(TForm2, TForm)

 public:
  explicit TForm2(TComponent* AOwner) : TForm(AOwner) {}
};

extern TForm1* Form1;
extern TForm2* Form2;

// The registry key and value naming where the development environment
// keeps its packages.
extern const char* const StudioKey;
extern const char* const StudioValue;

// Registers the two forms' classes and resources; once per program.
void RegisterVantrelForms();
