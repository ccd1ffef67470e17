// Vantrel as a user drives it: the live-drag box, "Edit Form2" and
// "Register", with the development environment's registry key present or
// missing.

#include <QTemporaryDir>

#include "InspectorTestSupport.h"
#include "tests/apps/StandardPackagePath.h"
#include "apps/Vantrel/VantrelMain.h"
#include "library/DCLIntf.h"
#include "library/ObjCPal.h"
#include "library/ObjLib.h"
#include "library/ObjPkg.h"
#include "library/ObjStart.h"
#include "platform/config/Registry.h"
#include "platform/controls/Application.h"
#include "platform/controls/ModalResponder.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/CheckBox.h"
#include "platform/core/SysUtils.h"

namespace {

// This is read once at load. An empty path means the build made no package, and the Register test
// then skips.
const std::string StandardPackage = StandardPackagePath();

// Packages stay loaded until the process ends; once one test has loaded the
// standard package, a later one in the same process cannot miss it.
bool PackageLoadedInThisProcess = false;

class VantrelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This points the registry at a file in this test's own temporary folder. It is set before any
    // form exists, so everything that reads the registry during setup sees a fresh, empty
    // registry.
    qputenv("MORVANE_REGISTRY", QByteArray::fromStdString(Folder.filePath("registry.txt").toStdString()));
    static bool registered = false;
    if (!registered) RegisterVantrelForms();
    registered = true;
    // The package and start-up units are initialised before the forms are created. TearDown
    // finalises them only after the forms are freed.
    InitializeObjPkg();
    InitializeObjStart();
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Form1->Show();
    ProcessEvents();
  }
  void TearDown() override {
    Form1->Free();
    Form1 = nullptr;
    Form2->Free();
    Form2 = nullptr;
    ProcessEvents();
    FinalizeObjStart();
    FinalizeObjCPal();
    FinalizeObjPkg();
    // The variable is unset last, so every finalisation step above still uses this test's registry
    // file.
    qunsetenv("MORVANE_REGISTRY");
  }
  void Click(TControl* control) {
    const QPoint middle(control->Width() / 2, control->Height() / 2);
    MousePress(control, middle);
    MouseRelease(control, middle);
    ProcessEvents();
  }
  // The development environment's install entry: a program file in the
  // package's folder.
  void RegisterStudio(const std::string& folder) {
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    // The second argument true creates the key when it is missing. An ASSERT in a void helper
    // returns only from the helper, not from the test.
    ASSERT_TRUE(registry.OpenKey(StudioKey, true));
    // The folder must end with a separator. Both callers ensure it: ExtractFilePath keeps the
    // trailing one, and the other test appends "/".
    registry.WriteString(StudioValue, folder + "studio.exe");
  }

  // Each fixture gets a new folder, removed again when the fixture is destroyed, so every test's
  // registry file starts out absent.
  QTemporaryDir Folder;
};

TEST_F(VantrelTest, TheDesignEnvironmentStartsWithTheHostsLibraryAndNoFormDesigned) {
  ASSERT_NE(GlobalInspector, nullptr);
  EXPECT_TRUE(GlobalInspector->Visible());
  EXPECT_NE(dynamic_cast<TObjectLibrary*>(CompLib), nullptr);
  ASSERT_NE(Form1->Designer(), nullptr);
  EXPECT_EQ(GlobalInspector->GetEditor(), Form1->Designer());
  // The designer exists from the start but edits no form until "Edit Form2" is clicked.
  EXPECT_EQ(Form1->Designer()->Form, nullptr);
  EXPECT_FALSE(Form2->Visible());
  EXPECT_EQ(ActiveDesigner(), nullptr);
}

TEST_F(VantrelTest, TheLiveDragBoxStartsCheckedWithTheOptionOffUntilClicked) {
  EXPECT_TRUE(Form1->CheckBox1->Checked());
  // The box shows checked while LiveDrag is off, so the option follows the box only when it is
  // clicked. The first click unchecks it and LiveDrag stays off; the second click checks it and
  // turns LiveDrag on.
  EXPECT_FALSE(Form1->Designer()->LiveDrag);
  Click(Form1->CheckBox1);
  EXPECT_FALSE(Form1->CheckBox1->Checked());
  EXPECT_FALSE(Form1->Designer()->LiveDrag);
  Click(Form1->CheckBox1);
  EXPECT_TRUE(Form1->CheckBox1->Checked());
  EXPECT_TRUE(Form1->Designer()->LiveDrag);
}

TEST_F(VantrelTest, EditForm2ShowsItInDesignModeOnce) {
  Click(Form1->Button1);
  EXPECT_TRUE(Form2->Visible());
  EXPECT_EQ(Form1->Designer()->Form, Form2);
  EXPECT_TRUE(Form2->ComponentState().Contains(csDesigning));
  EXPECT_EQ(ActiveDesigner(), Form1->Designer());
  Click(Form1->Button1);
  // A second click keeps the same designer on the same form.
  EXPECT_EQ(Form1->Designer()->Form, Form2);
}

TEST_F(VantrelTest, RegisterLoadsThePackageFromTheStudiosFolderOnce) {
  if (StandardPackage.empty()) GTEST_SKIP() << "the standard design package is not built";
  RegisterStudio(ExtractFilePath(StandardPackage));
  // This is set before the click, so even if the assertions below fail, the missing-package test
  // knows the package may already be loaded.
  PackageLoadedInThisProcess = true;
  Click(Form1->Button2);
  ASSERT_EQ(LoadedPackages->Count(), 1);
  ASSERT_NE(FindComponentReg("TButton"), nullptr);
  EXPECT_NE(FindComponentReg("TButton")->Button, nullptr) << "the palette was rebuilt";
  // The page count is recorded to show that a second Register adds no pages, just as it loads no
  // second package.
  const int32_t pages = ComponentPages->Count();
  Click(Form1->Button2);
  EXPECT_EQ(LoadedPackages->Count(), 1);
  EXPECT_EQ(ComponentPages->Count(), pages);
}

TEST_F(VantrelTest, RegisterWithoutThePackageReportsItAndLeavesThePaletteEmpty) {
  // The package stays loaded for the rest of the process, so the missing-package case can only run
  // before any load.
  if (PackageLoadedInThisProcess) GTEST_SKIP() << "the standard package is loaded in this process already";
  // The temporary folder holds no package file, so loading from it fails.
  RegisterStudio(Folder.path().toStdString() + "/");
  TModalResponder responder;
  // The queued OK answers the error box, so the modal dialog does not block the click.
  responder.Answer(mrOk);
  Click(Form1->Button2);
  ASSERT_EQ(responder.Requests().size(), 1u);
  // The error text must name the package file, PKGSTD30.DPL.
  EXPECT_NE(responder.Requests()[0].Text.find("PKGSTD30.DPL"), std::string::npos) << responder.Requests()[0].Text;
  EXPECT_EQ(LoadedPackages->Count(), 0);
  EXPECT_EQ(ComponentPages->Count(), 0);
}

}  // namespace
