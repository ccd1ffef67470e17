// Loading design packages: their units' registrations reach the registry
// with the package as the glyphs' module; a package is loaded once by its
// bare file name; failing units are reported and loading goes on; files
// that are no readable package are refused with a message naming them.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../support/LibraryTest.h"
#include "designer/EditContainer.h"
#include "platform/controls/ModalResponder.h"
#include "platform/core/Exceptions.h"
#include "platform/design/Packages.h"
#include "platform/windows/Modules.h"

namespace {

namespace fs = std::filesystem;

using PackageLoading = LibraryTest;

// A folder of the test's own, removed afterwards.
class TempFolder {
 public:
  // The process id in the folder name keeps test processes running at the same time from sharing a
  // folder. create_directories also makes any missing parent folders.
  TempFolder() : FPath(fs::temp_directory_path() / ("morvane-loading-" + std::to_string(::getpid()))) {
    fs::create_directories(FPath);
  }
  // Deletes the folder together with every file the test put in it.
  ~TempFolder() { fs::remove_all(FPath); }
  const fs::path& Path() const { return FPath; }

 private:
  fs::path FPath;
};

TEST_F(PackageLoading, RegistersEveryUnitWithThePackageAsTheModuleOfItsGlyphs) {
  // LoadDesignPackage both loads the module and calls its units' registration procedures.
  HMODULE module = LoadDesignPackage(LIBGOOD_PACKAGE);
  ASSERT_NE(module, nullptr);
  // While units register, the current module points at the package. Afterwards it must be back to
  // the program's instance.
  EXPECT_EQ(CurrentModule, HInstance());
  ASSERT_EQ(LoadedPackages->Count(), 1);
  EXPECT_EQ(LoadedPackages->Strings(0), "libgood.dpl");
  // The module handle is kept in the list's object slot, cast to a TObject pointer.
  EXPECT_EQ(LoadedPackages->Objects(0), reinterpret_cast<TObject*>(module));
  // The second unit names a class of the first again: only its page is new.
  EXPECT_EQ(Palette(), "Samples: TGoodGauge TGoodChild | Again:");
  TComponentReg* gauge = FindComponentReg("TGoodGauge");
  EXPECT_EQ(gauge->Module, module);
  TBitmap* glyph = gauge->GetBitmap();
  EXPECT_TRUE(gauge->OwnsBitmap);
  EXPECT_NE(glyph, DefaultComponentBitmap);
  // TGoodChild has no glyph of its own and returns the very bitmap object of its parent, not a
  // copy.
  EXPECT_EQ(FindComponentReg("TGoodChild")->GetBitmap(), glyph);
}

TEST_F(PackageLoading, APackageLoadsOnceWhateverFolderOrLetterCaseNamesItAgain) {
  TempFolder folder;
  const fs::path copy = folder.Path() / "LIBGOOD.DPL";
  // The same package under an upper-case name in another folder.
  fs::copy_file(LIBGOOD_PACKAGE, copy);
  ASSERT_NE(LoadDesignPackage(LIBGOOD_PACKAGE), nullptr);
  EXPECT_EQ(LoadDesignPackage(copy.string()), nullptr);
  // A null result on a second load means the package was already listed. That holds whatever the
  // folder or letter case, so the match is on the bare file name.
  EXPECT_EQ(LoadDesignPackage("LibGood.dpl"), nullptr);
  EXPECT_EQ(LoadedPackages->Count(), 1);
  EXPECT_EQ(Palette(), "Samples: TGoodGauge TGoodChild | Again:");
}

TEST_F(PackageLoading, TheStandardPackageFillsThePagesUsersKnowInOrder) {
  HMODULE module = LoadDesignPackage(PKGSTD30_PACKAGE);
  ASSERT_NE(module, nullptr);
  // The standard package registers six pages, in the fixed order listed below.
  ASSERT_EQ(ComponentPages->Count(), 6);
  const char* pages[] = {"Standard", "Additional", "Win32", "System", "Dialogs", "Samples"};
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(ComponentPages->Pages(i)->Name(), pages[i]);
  TComponentReg* button = FindComponentReg("TButton");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Module, module);
  // TTabSheet is not offered on any page.
  EXPECT_EQ(FindComponentReg("TTabSheet"), nullptr);
}

TEST_F(PackageLoading, ClassesRegisteredByAUnitsInitializationTakeTheirGlyphsFromTheProgram) {
  HMODULE module = LoadDesignPackage(LIBEARLY_PACKAGE);
  TComponentReg* early = FindComponentReg("TEarlyThing");
  TComponentReg* late = FindComponentReg("TLateThing");
  ASSERT_TRUE(early && late);
  // A class registered during unit initialization, before the package is current, gets the program
  // as its module and so the default glyph, even though its package has one.
  EXPECT_EQ(early->Module, HInstance());
  EXPECT_EQ(late->Module, module);
  EXPECT_EQ(early->GetBitmap(), DefaultComponentBitmap);
  EXPECT_NE(late->GetBitmap(), DefaultComponentBitmap);
  EXPECT_TRUE(late->OwnsBitmap);
}

TEST_F(PackageLoading, AUnitThatRaisesIsReportedOnceAndTheOthersStillRegister) {
  TModalResponder responder;
  // Every message box is answered with OK, and each request is recorded for checking.
  responder.Answer(mrOk);
  ASSERT_NE(LoadDesignPackage(LIBTHREE_PACKAGE), nullptr);
  ASSERT_EQ(responder.Requests().size(), 1u);
  const TModalRequest& box = responder.Requests()[0];
  EXPECT_EQ(box.Kind, mrkMessage);
  EXPECT_EQ(box.Text, "ThreeSecond cannot register its editors");
  EXPECT_EQ(box.DlgType, mtError);
  EXPECT_EQ(box.Buttons, TMsgDlgButtons{mbOK});
  EXPECT_EQ(box.HelpCtx, 0);
  // What the failing unit registered before it failed stays.
  EXPECT_EQ(Palette(), "Three: TFirstThing TSecondThing TThirdThing");
  // After the reported failure, loading went on to ThreeThird and the current module was still
  // given back.
  EXPECT_EQ(CurrentModule, HInstance());
}

TEST_F(PackageLoading, AFailureOfAnotherKindStopsLoadingWithTheCurrentModuleGivenBack) {
  // An exception that is not EComponentError leaves LoadDesignPackage and stops loading.
  EXPECT_THROW(LoadDesignPackage(LIBFOREIGN_PACKAGE), std::runtime_error);
  EXPECT_EQ(CurrentModule, HInstance());
  EXPECT_EQ(FindComponentReg("TForeignThing"), nullptr);
  // The package's bare name stays listed even though loading stopped.
  EXPECT_EQ(LoadedPackages->IndexOf("libforeign.dpl"), 0);
}

TEST_F(PackageLoading, AModuleWithoutPackageInformationOrOfAnotherKindIsListedAndRegistersNothing) {
  for (const char* path : {LIBNOINFO_PACKAGE, LIBPROGRAM_PACKAGE}) {
    // Both loads succeed and are listed, but with no readable package information no unit is
    // registered.
    EXPECT_NE(LoadDesignPackage(path), nullptr) << path;
  }
  EXPECT_EQ(LoadedPackages->Count(), 2);
  EXPECT_EQ(ComponentPages->Count(), 0);
  EXPECT_EQ(CurrentModule, HInstance());
}

TEST_F(PackageLoading, FilesThatAreNoReadablePackageAreRefusedNamingTheFileAndNothingIsKept) {
  TempFolder folder;
  const fs::path text = folder.Path() / "notes.dpl";
  std::ofstream(text) << "these are notes, not a package\n";
  struct Case {
    std::string Path;
    std::string Named;
  };
  // Three refusals: a file that does not exist, a text file and a damaged package. Each message
  // must name the bare file name.
  const Case cases[] = {
      {(folder.Path() / "missing.dpl").string(), "missing.dpl"},
      {text.string(), "notes.dpl"},
      {LIBDAMAGED_PACKAGE, "libdamaged.dpl"},
  };
  for (const Case& c : cases) {
    // Each file is tried twice. A refused file must not be remembered as loaded, or the second try
    // would return null instead of throwing.
    for (int attempt = 0; attempt < 2; ++attempt) {
      try {
        LoadDesignPackage(c.Path);
        // Reached only when no exception was thrown. Any exception other than EPackageError leaves
        // the loop and fails the test.
        ADD_FAILURE() << c.Path << " loaded";
      } catch (const EPackageError& e) {
        EXPECT_NE(e.Message().find(c.Named), std::string::npos) << e.Message();
      }
    }
  }
  EXPECT_EQ(LoadedPackages->Count(), 0);
  EXPECT_EQ(ComponentPages->Count(), 0);
  EXPECT_EQ(CurrentModule, HInstance());
}

TEST_F(PackageLoading, AUnitNameTooLongForItsExportNameIsRefusedWithAMessageAndTheNextUnitRegisters) {
  TModalResponder responder;
  responder.Answer(mrOk);
  // The unit whose name is too long is reported, and loading goes on to ShortUnit. TLongThing is
  // therefore missing from the palette.
  ASSERT_NE(LoadDesignPackage(LIBLONGNAME_PACKAGE), nullptr);
  ASSERT_EQ(responder.Requests().size(), 1u);
  EXPECT_NE(responder.Requests()[0].Text.find("too long"), std::string::npos)
      << responder.Requests()[0].Text;
  EXPECT_EQ(Palette(), "Long: TShortThing");
}

TEST_F(PackageLoading, PackageInformationAndSingleUnitsCanBeReachedDirectly) {
  HMODULE good = LoadPackage(LIBGOOD_PACKAGE);
  uint32_t size = 0;
  // The size of the information block comes back through the out parameter.
  const uint8_t* info = FindPackageInfo(good, &size);
  ASSERT_NE(info, nullptr);
  EXPECT_GT(size, 8u);
  HMODULE noInfo = LoadPackage(LIBNOINFO_PACKAGE);
  // Called without the size argument.
  EXPECT_EQ(FindPackageInfo(noInfo), nullptr);
  // An unknown unit name registers nothing and does not throw.
  CallUnitRegister(good, "NoSuchUnit");
  EXPECT_EQ(ComponentPages->Count(), 0);
  CallUnitRegister(good, "GoodGauges");
  EXPECT_EQ(Palette(), "Samples: TGoodGauge TGoodChild");
  // Unloaded in the reverse order of loading.
  UnloadPackage(noInfo);
  UnloadPackage(good);
}

}  // namespace
