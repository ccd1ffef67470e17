#pragma once
// Designed forms of the designer benchmarks: the text of buttons, a form file
// of 5,000 components (250 panels of 19 buttons each), and a shown form with
// a designer attached.

#include <QApplication>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "designer/ObjEdit.h"
#include "platform/classes/ObjectText.h"
#include "platform/controls/Forms.h"

inline std::string ButtonText(int number, int left, int top, const std::string& indent) {
  return indent + "object Button" + std::to_string(number) + ": TButton\n" + indent +
         "  Left = " + std::to_string(left) + "\n" + indent + "  Top = " + std::to_string(top) +
         "\n" + indent + "  Width = 60\n" + indent + "  Height = 20\n" + indent +
         "  Caption = 'Button " + std::to_string(number) + "'\n" + indent +
         "  OnClick = ButtonClick\n" + indent + "end\n";
}

// A form file: 250 panels of 19 buttons, 5,000 components in all; named
// after the benchmark program so that two programs never share one.
inline std::string FormFile(const std::string& program) {
  std::string text = "object Form1: TForm\n  Left = 20\n  Top = 20\n  Width = 800\n"
                     "  Height = 600\n  Caption = 'Designed'\n";
  int number = 0;
  for (int p = 1; p <= 250; ++p) {
    text += "  object Panel" + std::to_string(p) + ": TPanel\n    Left = " +
            std::to_string((p % 10) * 70) + "\n    Top = " + std::to_string((p / 10) * 20) +
            "\n    Width = 68\n    Height = 400\n";
    for (int b = 0; b < 19; ++b) text += ButtonText(++number, 2, 2 + b * 20, "    ");
    text += "  end\n";
  }
  text += "end\n";
  TStringStream source(text);
  TMemoryStream resource;
  ObjectTextToResource(source, resource);
  auto path = std::filesystem::temp_directory_path() /
              (program + "-" + std::to_string(::getpid()) + ".dfm");
  resource.SaveToFile(path.string());
  return path.string();
}

// A shown form with a designer attached; the application must be started.
struct TDesignSurface {
  TDesignSurface() : Form(new TForm(nullptr)), Designer(new TObjectEditor()) {
    Form->SetName("Form1");
    Form->SetBounds(20, 20, 800, 600);
    Form->Show();
    QApplication::processEvents();
    Designer->SetEditControl(Form);
  }
  ~TDesignSurface() {
    Designer->SetEditControl(nullptr);
    Designer->Free();
    Form->Free();
    QApplication::processEvents();
  }
  TForm* Form;
  TObjectEditor* Designer;
};
