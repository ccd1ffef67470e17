/*
 * Helpers for the property editor tests. A global gtest environment initializes the editors' units
 * once before any test runs. EditorOf finds an editor for several objects by gathering them into a
 * temporary component list. The input helpers send mouse and key events straight to a control's
 * widget. TScratchFolder names its temporary folder after the running test and the process id,
 * empties it when the folder is created and removes it when the folder is destroyed.
 */
#include "PropEditTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "editors/OPicedit.h"
#include "editors/OStredit.h"
#include "editors/ObjSProp.h"
#include "platform/controls/Form.h"
#include "platform/design/ComponentList.h"
#include "platform/design/PropertyRegistry.h"
#include "platform/windows/QtWindows.h"

namespace {

// The editors' units need nothing of the Qt application, so the order of
// this environment and the designer's does not matter.
class TEditorsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    InitializeOStredit();
    InitializeOPicedit();
    InitializeObjSProp();
  }
};

// AddGlobalTestEnvironment takes ownership of the environment; the variable exists only so that
// the registration runs during static initialization, before the tests start.
[[maybe_unused]] ::testing::Environment* const Environment =
    ::testing::AddGlobalTestEnvironment(new TEditorsEnvironment);

}  // namespace

std::unique_ptr<TPropertyEditor> EditorOf(const std::vector<TPersistent*>& objects,
                                          const std::string& name, TFormDesigner* designer) {
  TComponentList list;
  for (TPersistent* object : objects) list.Add(object);
  // When no editor is found the pointer is empty; EXPECT_TRUE records a non-fatal failure, and the
  // empty pointer is still returned to the caller.
  std::unique_ptr<TPropertyEditor> found(GetPropertyEditor(&list, name, designer));
  EXPECT_TRUE(found) << "no editor for " << name;
  return found;
}

void WorkShownDialog(TModalRequest& request, const std::function<void()>& work) {
  // ASSERT_* needs a void function; on a null form it returns at once, so the form is neither
  // shown nor worked.
  ASSERT_NE(request.Form, nullptr);
  request.Form->Show();
  // Lets the shown form handle its pending events before work sends input to it.
  ProcessEvents();
  work();
  request.Form->Hide();
}

void Click(TControl* control) {
  // For a 75 x 25 control this is (37, 12).
  const QPoint middle(control->Width() / 2, control->Height() / 2);
  MousePress(control, middle);
  MouseRelease(control, middle);
}

void TypeText(TWinControl* control, const QString& text) {
  QWidget* widget = WindowWidget(control->Handle());
  for (QChar c : text) {
    const bool newLine = c == '\n';
    // Qt key codes for letters equal their upper-case code points, so 'a' is sent as Qt::Key_A
    // with the text "a"; '\n' becomes Return with the text "\r".
    const int key = newLine ? static_cast<int>(Qt::Key_Return) : c.toUpper().unicode();
    const QString typed = newLine ? QString("\r") : QString(c);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
    QApplication::sendEvent(widget, &release);
  }
}

TScratchFolder::TScratchFolder() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // For a test named Loads in process 1234 the name is "morvane-Loads-1234"; parameterized gtest
  // names contain '/', which the loop below turns into '_' so that the name stays a single path
  // component.
  std::string name = std::string("morvane-") + (test ? test->name() : "scratch") + "-" +
                     std::to_string(::getpid());
  for (char& c : name)
    if (c == '/') c = '_';
  FPath = std::filesystem::temp_directory_path() / name;
  // Clears anything left by an earlier process that had the same test name and pid.
  std::filesystem::remove_all(FPath);
  std::filesystem::create_directories(FPath);
}

TScratchFolder::~TScratchFolder() {
  std::error_code ignored;
  // The error_code overload keeps the destructor from throwing when removal fails.
  std::filesystem::remove_all(FPath, ignored);
}

std::string TScratchFolder::Write(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path file = FPath / name;
  // The temporary stream is flushed and closed at the end of this statement, before the name is
  // returned; binary mode writes the bytes unchanged.
  std::ofstream(file, std::ios::binary) << bytes;
  return file.string();
}

std::string TScratchFolder::Read(const std::string& name) const {
  std::ifstream in(FPath / name, std::ios::binary);
  std::ostringstream bytes;
  // Copies the whole file; a file that cannot be opened gives an empty string.
  bytes << in.rdbuf();
  return bytes.str();
}
