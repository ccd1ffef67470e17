/*
 * A gtest fixture that starts the editor's main window, in a scratch folder, the way the program
 * does. A global environment starts the editor units once per test program. SetUp points the
 * settings file and the registry at the scratch folder, and Start then starts the registry and
 * design units and makes and shows the main window. TearDown closes every open form and the
 * window, then finalizes what Start started. The free helpers write a form file from component
 * text and read one back as text.
 */
#include "EditorFixture.h"

#include <QApplication>
#include <QFile>

#include "apps/MorvaneEditor/EditorSettings.h"
#include "editors/OPicedit.h"
#include "editors/OStredit.h"
#include "editors/ObjAPal.h"
#include "editors/ObjAlign.h"
#include "editors/ObjCreat.h"
#include "editors/ObjSProp.h"
#include "editors/ObjSize.h"
#include "editors/ObjTab.h"
#include "library/ObjCPal.h"
#include "library/ObjPkg.h"
#include "library/ObjStart.h"

#include "apps/MorvaneEditor/ProgramParams.h"
#include "apps/MorvaneEditor/TestForm.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/classes/ObjectText.h"
#include "platform/controls/Application.h"
#include "platform/controls/menus/MenuItem.h"

namespace {
// The library's units that the designer's and the inspector's test support
// do not start, in the program's order; once per test program, as the
// program starts them.
class TEditorEnvironment : public ::testing::Environment {
 public:
  // The units start in the program's order.
  void SetUp() override {
    InitializeOStredit();
    InitializeOPicedit();
    InitializeObjSProp();
    InitializeObjCreat();
    InitializeObjTab();
    InitializeObjSize();
    InitializeObjAlign();
    InitializeObjAPal();
  }
  void TearDown() override {
    // The units that are finalized here go in the reverse of their start order.
    FinalizeObjAPal();
    FinalizeObjAlign();
    FinalizeObjSize();
    FinalizeObjTab();
    FinalizeObjCreat();
  }
};
[[maybe_unused]] ::testing::Environment* const Environment =
    ::testing::AddGlobalTestEnvironment(new TEditorEnvironment);
}  // namespace

void EditorTest::SetUp() {
  // Nothing of this machine's: no settings file, an empty registry.
  SetSettingsFileName(PathOf("MorvaneEditor.INI"));
  qputenv("MORVANE_REGISTRY", QByteArray::fromStdString(PathOf("registry.txt")));
}

void EditorTest::WriteSettings(const std::string& text) {
  QFile file(QString::fromStdString(PathOf("MorvaneEditor.INI")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.c_str());
}

void EditorTest::Start(const std::string& param) {
  // The registry and the design environment as the program starts them.
  InitializeObjPkg();
  // The units start before Started is set, so TearDown finalizes them only when Start got this
  // far.
  InitializeObjStart();
  InitializeMorvaneMain();
  Started = true;
  // The program name comes first in the parameters; an empty param adds nothing after it.
  SetProgramParams(param.empty() ? std::vector<std::string>{"MorvaneEditor"}
                                 : std::vector<std::string>{"MorvaneEditor", param});
  Application->CreateForm(Editor);
  Editor->Show();
  ProcessEvents();
}

void EditorTest::TearDown() {
  // Started and Editor are reset, so a second call (as a test loop makes) does nothing more.
  if (Editor) CloseEditor();
  Editor = nullptr;
  if (Started) {
    FinalizeObjStart();
    FinalizeObjCPal();
    FinalizeObjPkg();
  }
  Started = false;
}

// Runs after TearDown and puts back the settings file name and the environment.
EditorTest::~EditorTest() {
  SetSettingsFileName("");
  qunsetenv("MORVANE_REGISTRY");
}

void EditorTest::CloseEditor() {
  // Forms are the application's: free those still open, then the window.
  while (FormCount() > 0) {
    TCustomForm* form = FormAt(FormCount() - 1);
    int32_t before = FormCount();
    form->Free();
    ProcessEvents();
    if (FormCount() == before) break;
  }
  Editor->Free();
  ProcessEvents();
}

std::string EditorTest::PathOf(const std::string& name) const {
  return Folder.filePath(QString::fromStdString(name)).toStdString();
}

TObjectEditor* EditorTest::DesignerAt(int32_t i) const {
  return static_cast<TObjectEditor*>(Editor->FormFiles()->Objects(i));
}

// The designer of a form in run mode is detached and has no form.
TCustomForm* EditorTest::FormAt(int32_t i) const {
  // Falls back to the editor's run form when the designer has no form.
  TCustomForm* form = DesignerAt(i)->Form;
  return form ? form : Editor->RunForm();
}

std::string EditorTest::FileAt(int32_t i) const { return Editor->FormFiles()->Strings(i); }

void EditorTest::ClickItem(const std::string& name) {
  auto* item = dynamic_cast<TMenuItem*>(Editor->FindComponent(name));
  // A name that is not a menu item fails the test and returns before clicking.
  ASSERT_NE(item, nullptr) << name;
  item->Click();
  ProcessEvents();
}

void EditorTest::ClickButton(TControl* button) {
  // The centre of the button: for 75 by 25 this is (37,12).
  const QPoint middle(button->Width() / 2, button->Height() / 2);
  MousePress(button, middle);
  MouseRelease(button, middle);
  ProcessEvents();
}

void EditorTest::Shortcut(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  KeyStroke(Editor, key, modifiers);
  ProcessEvents();
}

const char* const TwoButtons = R"(object TestForm1: TTestForm
  Left = 10
  Top = 10
  Width = 300
  Height = 200
  Caption = 'Two buttons'
  object Button1: TButton
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    Caption = 'One'
    TabOrder = 0
  end
  object Button2: TButton
    Left = 8
    Top = 40
    Width = 75
    Height = 25
    Caption = 'Two'
    TabOrder = 1
  end
end)";

void WriteFormFile(const std::string& fileName, const std::string& formText) {
  // The form is built from text, then written as a resource under the class name TTestForm and
  // freed; the file closes when the stream leaves scope.
  TTestForm* form = new TTestForm(nullptr);
  TextToComponent(formText, form);
  TFileStream file(fileName, fmCreate);
  WriteComponentRes(file, "TTestForm", form);
  form->Free();
}

std::string FormFileText(const std::string& fileName) {
  TFileStream file(fileName, fmOpenRead);
  TMemoryStream text;
  ObjectResourceToText(file, text);
  // The length comes from the stream's size, not from a terminator.
  return std::string(static_cast<const char*>(text.Memory()), static_cast<size_t>(text.Size()));
}
