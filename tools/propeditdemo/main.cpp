// The library's string list and picture editors on a small form of a memo
// and an image, as the object inspector runs them: the dialog of the memo's
// Lines or of the image's Picture, and the form showing the result.
//   propeditdemo --strings [FILE]   edit the memo's lines (FILE: its first lines)
//   propeditdemo --picture [FILE]   edit the image's picture (FILE: its first picture)
//   add --screenshot OUT.png to write a picture of the screen with the
//   dialog open, then cancel it.

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "designer/ObjConst.h"
#include "designer/ObjIntf.h"
#include "editors/OPicedit.h"
#include "editors/OStredit.h"
#include "editors/ObjSProp.h"
#include "platform/controls/Application.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Forms.h"
#include "platform/controls/Screen.h"
#include "platform/controls/dialogs/DialogsUnit.h"
#include "platform/controls/extctrls/ExtCtrlsUnit.h"
#include "platform/controls/extctrls/Image.h"
#include "platform/controls/grids/GridsUnit.h"
#include "platform/controls/menus/MenusUnit.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/controls/stdctrls/StdCtrlsUnit.h"
#include "platform/controls/tabs/TabsUnit.h"
#include "platform/design/ComponentList.h"
#include "platform/design/PropertyRegistry.h"

namespace {

// The editor the registries give the property of object.
std::unique_ptr<TPropertyEditor> EditorOf(TPersistent* object, const std::string& name,
                                          TFormDesigner* designer) {
  TComponentList list;
  list.Add(object);
  return std::unique_ptr<TPropertyEditor>(GetPropertyEditor(&list, name, designer));
}

// Once the dialog is up: a picture of the screen, then Cancel.
void ScreenshotLater(const std::string& file, int& result) {
  QTimer::singleShot(700, [file, &result] {
    QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    if (!shot.save(QString::fromStdString(file))) {
      std::cerr << "Cannot write " << file << "\n";
      result = 1;
    }
    if (TForm* dialog = dynamic_cast<TForm*>(Screen->ActiveForm())) dialog->SetModalResult(mrCancel);
  });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InitializeControls();
  InitializeStdCtrls();
  InitializeExtCtrls();
  InitializeTabs();
  InitializeGrids();
  InitializeMenus();
  InitializeDialogs();
  InitializeObjIntf();
  InitializeObjConst();
  InitializeOStredit();
  InitializeOPicedit();
  InitializeObjSProp();
  bool picture = false;
  std::string file, screenshot;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--picture") == 0) picture = true;
    else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) screenshot = argv[++i];
    else if (argv[i][0] != '-') file = argv[i];
  }
  int result = 0;
  auto* form = new TForm(nullptr);
  try {
    Application->SetTitle("Property editors");
    form->SetCaption("Property editors");
    form->SetBounds(60, 60, 420, 260);
    auto* memo = new TMemo(form);
    memo->SetName("Memo1");
    memo->SetBounds(8, 8, 200, 200);
    memo->SetParent(form);
    auto* image = new TImage(form);
    image->SetName("Image1");
    image->SetBounds(216, 8, 190, 200);
    image->SetParent(form);
    if (!file.empty()) {
      if (picture) image->Picture()->LoadFromFile(file);
      else memo->Lines()->LoadFromFile(file);
    }
    form->Show();
    Application->ProcessMessages();
    TObjEditor designer;
    auto editor = picture ? EditorOf(image, "Picture", &designer) : EditorOf(memo, "Lines", &designer);
    if (!screenshot.empty()) ScreenshotLater(screenshot, result);
    editor->Edit();
    if (screenshot.empty()) Application->Run();
  } catch (...) {
    Application->HandleException(nullptr);
    result = 1;
  }
  form->Free();
  FinalizeObjIntf();
  FinalizeControls();
  return result;
}
