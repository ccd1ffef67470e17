// The start-up the settings file drives: the class of new forms, the design
// packages (or the registry's known packages), the hidden palette entries,
// the palette, the inspector's place; and the three tool windows' commands.

#include <QFile>

#include "EditorFixture.h"
#include "tests/apps/StandardPackagePath.h"
#include "apps/MorvaneEditor/EditorSettings.h"
#include "apps/MorvaneEditor/TestForm.h"
#include "editors/ObjAPal.h"
#include "library/DCLIntf.h"
#include "library/ObjCPal.h"
#include "library/ObjPkg.h"
#include "platform/config/Registry.h"
#include "platform/controls/ModalResponder.h"
#include "platform/controls/dialogs/OpenDialog.h"
#include "platform/controls/extctrls/SpeedButton.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/core/SysUtils.h"

namespace {

// Resolved once, at static initialization; an empty path means the package is not built, and SetUp
// then skips the test.
const std::string StandardPackage = StandardPackagePath();

// "Page: TClassA TClassB | Page2: ..." of the registry the palette shows.
std::string Palette() {
  // Pages are joined with " | " and the separator is left out before the first page, so an empty
  // page list gives "" and a single page gives, for example, "Standard: TButton TLabel".
  std::string text;
  for (int32_t i = 0; i < ComponentPages->Count(); ++i) {
    TComponentPage* page = ComponentPages->Pages(i);
    text += (i ? " | " : "") + page->Name() + ":";
    for (int32_t j = 0; j < page->Count(); ++j) text += " " + page->Strings(j);
  }
  return text;
}

bool OnPalette(const std::string& page, const std::string& className) {
  // This returns false both when the page is missing (IndexOf gives -1) and when the class is
  // absent from it.
  const int32_t p = ComponentPages->IndexOf(page);
  return p >= 0 && ComponentPages->Pages(p)->IndexOf(className) >= 0;
}

// This is the lower bound that MainWindowTest allows for the main window's height.
constexpr int32_t StripHeight = 110;

class SettingsTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    // GTEST_SKIP in SetUp marks the test as skipped, and its body is not run.
    if (StandardPackage.empty()) GTEST_SKIP() << "the standard design package is not built";
  }
  void ExpectInspectorBelowStrip() {
    // The inspector must be shown at the left edge after Start(), whatever the settings, as long
    // as start-up is not stopped.
    ASSERT_NE(GlobalInspector, nullptr);
    EXPECT_TRUE(GlobalInspector->Visible());
    EXPECT_EQ(GlobalInspector->Left(), 0);
    // Below the strip as it stood when placed: at the top, its stored height.
    EXPECT_EQ(GlobalInspector->Top(), StripHeight);
  }
};

TEST_F(SettingsTest, WithoutSettingsOrKnownPackagesNothingIsLoadedAndTheInspectorShows) {
  Start();
  // Without a settings file and with no known packages in the registry, nothing is loaded, the
  // palette is empty and no form opens.
  EXPECT_EQ(LoadedPackages->Count(), 0);
  EXPECT_EQ(Palette(), "");
  EXPECT_EQ(FormCount(), 0);
  ExpectInspectorBelowStrip();
  ClickButton(Editor->btnNew);
  ASSERT_EQ(FormCount(), 1);
  EXPECT_EQ(FormAt(0)->ClassType(), TTestForm::StaticClass());
  // New forms sit beside the inspector.
  EXPECT_EQ(FormAt(0)->Left(), GlobalInspector->Width());
  // The new form's designer must share the one global inspector.
  EXPECT_EQ(DesignerAt(0)->Inspector, GlobalInspector);
}

TEST_F(SettingsTest, PackagesLoadAndPalettePagesAndClassesAreHidden) {
  // The value "  all " checks that values are trimmed and matched case-insensitively; the second
  // Standard line and the unknown page and class must not stop start-up.
  WriteSettings("[Packages]\n" + StandardPackage +
                "=\n"
                "[Hide Components]\n"
                "Dialogs=  all \n"
                "Standard=TMainMenu; TPopupMenu\n"
                "Standard=TButton\n"
                "NoSuchPage=ALL\n"
                "Additional=TNoSuchClass\n");
  Start();
  EXPECT_EQ(LoadedPackages->Count(), 1);
  EXPECT_EQ(ComponentPages->IndexOf("Dialogs"), -1);
  EXPECT_FALSE(OnPalette("Standard", "TMainMenu"));
  EXPECT_FALSE(OnPalette("Standard", "TPopupMenu"));
  // A page named twice takes its first line's value both times.
  EXPECT_TRUE(OnPalette("Standard", "TButton"));
  EXPECT_TRUE(OnPalette("Standard", "TLabel"));
  EXPECT_TRUE(OnPalette("Samples", "TSpinEdit"));
  // TLabel must have a palette button after the hidden entries are applied.
  EXPECT_TRUE(FindComponentReg("TLabel")->Button) << "the palette was rebuilt";
  ExpectInspectorBelowStrip();
}

TEST_F(SettingsTest, WithoutPackagesInTheSettingsTheRegistrysKnownPackagesLoad) {
  {
    // The inner block ends the TRegistry object's lifetime before Start() reads the known
    // packages.
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(registry.OpenKey(KnownPackagesKey, true));
    registry.WriteString(StandardPackage, "Standard controls");
  }
  WriteSettings("[Hide Components]\nSamples=ALL\n");
  Start();
  ASSERT_EQ(LoadedPackages->Count(), 1);
  // LoadedPackages holds the file name without its folder, which is compared here
  // case-insensitively.
  EXPECT_TRUE(SameText(LoadedPackages->Strings(0), ExtractFileName(StandardPackage)));
  EXPECT_TRUE(OnPalette("Standard", "TButton"));
  EXPECT_EQ(ComponentPages->IndexOf("Samples"), -1);
}

TEST_F(SettingsTest, AnUnloadablePackageIsReportedAndTheStartUpGoesOn) {
  const std::string missing = PathOf("gone.dpl");
  // The missing package is listed before the standard one, so the error on the first line must not
  // keep the second one from loading.
  WriteSettings("[Packages]\n" + missing + "=\n" + StandardPackage + "=\n[Hide Components]\nDialogs=ALL\n");
  TModalResponder responder;
  // The responder answers each modal request with mrOk and records it; here exactly one is
  // expected: an mtError box that names gone.dpl.
  responder.Answer(mrOk);
  Start(PathOf("new.dfm"));
  ASSERT_EQ(responder.Requests().size(), 1u);
  EXPECT_NE(responder.Requests()[0].Text.find("gone.dpl"), std::string::npos) << responder.Requests()[0].Text;
  EXPECT_EQ(responder.Requests()[0].DlgType, mtError);
  EXPECT_TRUE(OnPalette("Standard", "TButton"));
  EXPECT_EQ(ComponentPages->IndexOf("Dialogs"), -1);
  EXPECT_EQ(Editor->Left(), 0);
  ExpectInspectorBelowStrip();
  ASSERT_EQ(FormCount(), 1);
  // After the error, the file given to Start() must still become the single open form.
  EXPECT_EQ(FileAt(0), PathOf("new.dfm"));
}

// A form class that GetClass cannot find gives one message naming it and stops start-up before
// packages load, the inspector shows or a form opens, even though the settings list a package.
TEST_F(SettingsTest, AFormClassOutsideTheClassRegistryStopsTheStartUpWithItsError) {
  WriteSettings("[Form]\nFormClass=TNoSuchForm\n[Packages]\n" + StandardPackage + "=\n");
  TModalResponder responder;
  responder.Answer(mrOk);
  Start(PathOf("new.dfm"));
  ASSERT_EQ(responder.Requests().size(), 1u);
  EXPECT_NE(responder.Requests()[0].Text.find("TNoSuchForm"), std::string::npos) << responder.Requests()[0].Text;
  EXPECT_EQ(LoadedPackages->Count(), 0);
  EXPECT_FALSE(GlobalInspector->Visible());
  EXPECT_EQ(FormCount(), 0);
}

TEST_F(SettingsTest, ARegisteredFormClassMakesTheNewForms) {
  WriteSettings("[Form]\nFormClass=TForm\n");
  // This test is skipped when TForm is not registered.
  if (!GetClass("TForm")) GTEST_SKIP() << "TForm is not in the class registry";
  Start();
  ClickButton(Editor->btnNew);
  ASSERT_EQ(FormCount(), 1);
  EXPECT_EQ(FormAt(0)->ClassType(), GetClass("TForm"));
}

TEST_F(SettingsTest, TheViewMenuHidesAndShowsTheInspectorWhereItWas) {
  Start();
  ClickButton(Editor->btnNew);
  // The left edge is moved before hiding, so the check after showing proves the place is kept; F11
  // is the Object Inspector item's shortcut and hides the inspector here.
  GlobalInspector->SetLeft(20);
  Shortcut(Qt::Key_F11, Qt::NoModifier);
  EXPECT_FALSE(GlobalInspector->Visible());
  ClickItem("ViewObjectInspector");
  EXPECT_TRUE(GlobalInspector->Visible());
  EXPECT_EQ(GlobalInspector->Left(), 20);
  // When it is shown again, the inspector must be rooted at the open form.
  EXPECT_EQ(GlobalInspector->GetRoot(), FormAt(0));
}

TEST_F(SettingsTest, TheAlignButtonShowsTheAlignmentPalette) {
  Start();
  ClickButton(Editor->AdvSpeedButton1);
  ASSERT_NE(AlignPalette(), nullptr);
  EXPECT_TRUE(AlignPalette()->Visible());
  AlignPalette()->Hide();
}

TEST_F(SettingsTest, ThePackageButtonLoadsTheChosenPackageOnceAndRebuildsThePalette) {
  Start();
  TModalResponder responder;
  // The first click is cancelled: nothing loads, and the one recorded request carries the dialog's
  // caption and filter.
  responder.Answer(mrCancel);
  ClickButton(Editor->AdvSpeedButton2);
  EXPECT_EQ(LoadedPackages->Count(), 0);
  ASSERT_EQ(responder.Requests().size(), 1u);
  EXPECT_EQ(responder.Requests()[0].Caption, "Add Design Package");
  EXPECT_EQ(responder.Requests()[0].Filter, "Package library (*.dpl)|*.dpl");

  // Choose makes the next open dialog return this file, as if the user had picked it.
  responder.Choose({StandardPackage});
  ClickButton(Editor->AdvSpeedButton2);
  EXPECT_EQ(LoadedPackages->Count(), 1);
  ASSERT_NE(FindComponentReg("TButton"), nullptr);
  EXPECT_NE(FindComponentReg("TButton")->Button, nullptr);
  const std::string before = Palette();

  // Choosing the same package again must keep the count at 1 and leave the palette text exactly as
  // it was.
  responder.Choose({StandardPackage});
  ClickButton(Editor->AdvSpeedButton2);
  EXPECT_EQ(LoadedPackages->Count(), 1);
  EXPECT_EQ(Palette(), before);
}

}  // namespace
