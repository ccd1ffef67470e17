// A small program that designs one of its own forms: a form with a panel,
// buttons, an edit, a label, a check box and two timers, with a form
// designer attached, an object inspector that follows the designer's
// selection, a second window whose check box switches between live and
// outline dragging, and the Align palette.
//   designdemo [--live] [--select NAME[,NAME...]] [--events] [--row NAME [--drop]]
//              [--screenshot FILE.png] [--inspector-shot FILE.png]
//              [--open menu|align|size|taborder|creation|palette]
// --select selects the named controls (one shows the grab handles, several
// the corner marks); --events brings the inspector's Events page forward;
// --row makes the inspector's row of that name current and --drop opens its
// value list (for the pictures: a window shown later takes the focus and
// closes the list); --screenshot writes a picture of the designed form,
// --inspector-shot one of the inspector, and the program ends. With --open,
// the design popup menu, a dialog or the palette is opened instead, and
// --screenshot pictures the whole screen while it is open, closes it and ends.

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <iostream>
#include <sstream>

#include "designer/ObjConst.h"
#include "designer/ObjEdit.h"
#include "inspector/ObjDraw.h"
#include "inspector/ObjInsp.h"
#include "inspector/PopList.h"
#include "editors/ObjAPal.h"
#include "editors/ObjAlign.h"
#include "editors/ObjCreat.h"
#include "editors/ObjSize.h"
#include "editors/ObjTab.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Forms.h"
#include "platform/controls/extctrls/ExtCtrlsUnit.h"
#include "platform/controls/extctrls/Panel.h"
#include "platform/controls/extctrls/Timer.h"
#include "platform/controls/menus/MenusUnit.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/CheckBox.h"
#include "platform/controls/stdctrls/Edit.h"
#include "platform/controls/stdctrls/Label.h"
#include "platform/controls/stdctrls/StdCtrlsUnit.h"
#include "platform/controls/grids/GridsUnit.h"
#include "platform/controls/menus/MenusUnit.h"
#include "platform/controls/tabs/PageControl.h"
#include "platform/controls/tabs/TabsUnit.h"
#include "platform/windows/QtWindows.h"

namespace {

template <class T>
T* Place(TForm* form, TWinControl* parent, const char* name, int32_t left, int32_t top,
         int32_t width, int32_t height) {
  auto* control = new T(form);
  control->SetName(name);
  control->SetBounds(left, top, width, height);
  control->SetParent(parent);
  return control;
}

TForm* MakeDesignedForm() {
  auto* form = new TForm(nullptr);
  form->SetName("DemoForm");
  form->SetCaption("Designed form");
  form->SetBounds(80, 80, 420, 300);
  form->SetClientWidth(420);
  form->SetClientHeight(300);
  auto* panel = Place<TPanel>(form, form, "Panel1", 16, 16, 180, 120);
  Place<TButton>(form, panel, "btnInner", 16, 12, 75, 25)->SetCaption("Inner");
  Place<TCheckBox>(form, panel, "cbInner", 16, 88, 150, 17)->SetCaption("Inside the panel");
  Place<TLabel>(form, form, "Label1", 224, 20, 80, 13)->SetCaption("Your name:");
  Place<TEdit>(form, form, "Edit1", 224, 40, 160, 21);
  Place<TButton>(form, form, "btnOK", 224, 232, 75, 25)->SetCaption("OK");
  Place<TButton>(form, form, "btnCancel", 312, 232, 75, 25)->SetCaption("Cancel");
  Place<TCheckBox>(form, form, "cbRemember", 224, 80, 160, 17)->SetCaption("Remember me");
  for (const char* name : {"tmrRefresh", "tmrAutoSave"}) {
    auto* timer = new TTimer(form);
    timer->SetName(name);
    timer->SetEnabled(false);
  }
  return form;
}

// The small window with the switch between live and outline dragging.
TForm* MakeOptionsWindow(bool live) {
  auto* options = new TForm(nullptr);
  options->SetName("Options");
  options->SetCaption("Design options");
  options->SetBounds(540, 80, 220, 60);
  options->SetClientWidth(220);
  options->SetClientHeight(60);
  auto* check = Place<TCheckBox>(options, options, "cbLive", 16, 20, 190, 17);
  check->SetCaption("Visually Size and Move");
  check->SetChecked(live);
  check->OnClick = [check](TObject*) {
    if (TObjectEditor* designer = ActiveDesigner()) designer->LiveDrag = check->Checked();
  };
  options->OnClose = [](TObject*, TCloseAction&) { Application->Terminate(); };
  return options;
}

void SelectByNames(TObjectEditor* designer, TForm* form, const std::string& names) {
  std::istringstream list(names);
  std::string name;
  while (std::getline(list, name, ','))
    if (auto* control = dynamic_cast<TControl*>(form->FindComponent(name)))
      designer->AddToSelection(control, false);
    else
      std::cerr << "No control named " << name << "\n";
  designer->NotifySelection();
}

// Makes the inspector's row of that name current, opening its value list
// when asked.
void ShowRow(TObjectInspector* inspector, const std::string& name, bool drop) {
  TPropGrid* grid = inspector->PropBook->ActivePage() == inspector->MethodSheet ? inspector->MethodGrid
                                                                                  : inspector->PropGrid;
  for (int32_t i = 0; i < grid->VisibleCount(); ++i)
    if (grid->VisibleRow(i)->Caption == name) {
      grid->SetRow(i);
      if (drop && grid->PropEditor()) grid->PropEditor()->DropDown();
      return;
    }
  std::cerr << "No row named " << name << "\n";
}

// The inspector with whatever floats over it (an open value list).
bool SaveScreenPart(const QRect& area, const char* file) {
  QImage image = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                     .toImage();
  if (image.isNull() || !image.save(file)) {
    std::cerr << "Cannot write " << file << "\n";
    return false;
  }
  return true;
}

// Opens what --open names on the designed form.
void OpenOnForm(const std::string& what, TObjectEditor* designer, TForm* form) {
  if (what == "menu") {
    TControl* at = designer->Selection.empty() ? form : designer->Selection.back();
    designer->ShowPopupMenu(at->ClientToScreen({at->Width() / 2, at->Height() / 2}));
  } else if (what == "align") {
    uint8_t horz = 0, vert = 0;
    ShowAlignDialog(horz, vert);
  } else if (what == "size") {
    uint8_t widthCode = 0, heightCode = 0;
    int32_t width = 0, height = 0;
    ShowSizeDialog(widthCode, heightCode, width, height);
  } else if (what == "taborder") {
    EditTabOrder(form);
  } else if (what == "creation") {
    EditCreationOrder(form);
  } else if (what == "palette") {
    ShowAlignPalette();
    // Beside the options window rather than over the designed form.
    AlignPalette()->SetBounds(540, 170, AlignPalette()->Width(), AlignPalette()->Height());
  } else {
    std::cerr << "Nothing to open called " << what << "\n";
  }
}

// Pictures the whole screen, then closes the menu or dialog that is open.
void ScreenshotAndClose(const char* file, int& result) {
  QImage image = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
  if (!image.save(file)) {
    std::cerr << "Cannot write " << file << "\n";
    result = 1;
  }
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InitializeControls();
  InitializeStdCtrls();
  InitializeExtCtrls();
  InitializeObjIntf();
  InitializeObjConst();
  InitializeTabs();
  InitializeGrids();
  InitializeMenus();
  InitializeObjEdit();
  InitializeObjDraw();
  InitializeObjInsp();
  const char* screenshot = nullptr;
  const char* inspectorShot = nullptr;
  std::string row;
  bool events = false;
  bool drop = false;
  InitializeObjCreat();
  InitializeObjTab();
  InitializeObjSize();
  InitializeObjAlign();
  InitializeObjAPal();
  std::string open;
  std::string selection;
  bool live = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--live") == 0) live = true;
    if (i + 1 < argc && std::strcmp(argv[i], "--screenshot") == 0) screenshot = argv[i + 1];
    if (i + 1 < argc && std::strcmp(argv[i], "--select") == 0) selection = argv[i + 1];
    if (i + 1 < argc && std::strcmp(argv[i], "--inspector-shot") == 0) inspectorShot = argv[i + 1];
    if (i + 1 < argc && std::strcmp(argv[i], "--row") == 0) row = argv[i + 1];
    if (std::strcmp(argv[i], "--events") == 0) events = true;
    if (std::strcmp(argv[i], "--drop") == 0) drop = true;
    if (i + 1 < argc && std::strcmp(argv[i], "--open") == 0) open = argv[i + 1];
  }
  int result = 0;
  try {
    TForm* form = MakeDesignedForm();
    TForm* options = MakeOptionsWindow(live);
    form->Show();
    auto* inspector = new TObjectInspector(nullptr);
    inspector->SetBounds(520, 160, 260, 520);
    inspector->Show();
    if (events) inspector->PropBook->SetActivePage(inspector->MethodSheet);
    TObjectEditor* designer = CreateDesigner(form, inspector);
    designer->LiveDrag = live;
    SelectByNames(designer, form, selection);
    if (!row.empty()) ShowRow(inspector, row, drop);
    if (!open.empty()) {
      options->Show();
      form->Show();
      // Opened from the loop, as a user's click would, and pictured once it
      // has drawn itself.
      QTimer::singleShot(400, [&] {
        if (screenshot) QTimer::singleShot(600, [&] { ScreenshotAndClose(screenshot, result); });
        OpenOnForm(open, designer, form);
        if (screenshot && open == "palette")
          QTimer::singleShot(700, [] { Application->Terminate(); });
        else if (screenshot)
          Application->Terminate();
      });
      Application->Run();
    } else if (screenshot || inspectorShot) {
      Application->ProcessMessages();
      if (screenshot) {
        QImage image = WindowWidget(form->Handle())->grab().toImage();
        if (!image.save(screenshot)) {
          std::cerr << "Cannot write " << screenshot << "\n";
          result = 1;
        }
      }
      if (inspectorShot) {
        QRect area = WindowWidget(inspector->Handle())->frameGeometry().adjusted(0, 0, 0, 200);
        if (!SaveScreenPart(area, inspectorShot)) result = 1;
      }
    } else {
      options->Show();
      Application->Run();
    }
    options->Free();
    designer->SetEditControl(nullptr);
    inspector->Free();
    form->Free();
  } catch (const Exception& e) {
    std::cerr << e.ClassName() << ": " << e.Message() << "\n";
    result = 1;
  }
  FinalizeObjAPal();
  FinalizeObjAlign();
  FinalizeObjSize();
  FinalizeObjTab();
  FinalizeObjCreat();
  FinalizeObjEdit();
  FinalizeObjInsp();
  FinalizeObjDraw();
  FinalizeObjIntf();
  FinalizeControls();
  return result;
}
