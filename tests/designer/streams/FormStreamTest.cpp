/*
 * Tests that the designer writes a form as a binary form stream or file and reads it back. A
 * filled form round-trips to the same text, and a saved file matches what the external converter
 * reads. A project form file and a corpus file both load, and an unregistered class loads as a
 * placeholder. A save that throws leaves the existing file untouched. The fixture gives each test
 * a temporary folder named after the process id, created in SetUp and removed in TearDown. The
 * helpers convert between the text form and the binary stream.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../clipboard/AttachedDesigner.h"
#include "platform/classes/ObjectText.h"
#include "platform/classes/Writer.h"
#include "platform/controls/extctrls/Image.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/controls/extctrls/Panel.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/controls/stdctrls/Label.h"
#include "tests/support/FormFolders.h"

namespace {

// A component that cannot be written, as a form whose writing fails midway.
class TWriteFailure : public TComponent {
  MORVANE_CLASS(TWriteFailure, TComponent)

 public:
  using TComponent::TComponent;
  // Only a writer triggers the throw, so creating and reading this component works, while any save
  // that reaches it fails partway through with EWriteError.
  void DefineProperties(TFiler* Filer) override {
    if (dynamic_cast<TWriter*>(Filer)) throw EWriteError("The disk is full");
    TComponent::DefineProperties(Filer);
  }
};

std::string ReadFile(const std::filesystem::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Out;
  Out << In.rdbuf();
  return Out.str();
}

// The text form of a form stream.
std::string TextOf(TMemoryStream& FormStream) {
  // A stream that has just been written sits at its end, so the stream is rewound first; otherwise
  // the converter would find nothing to read.
  FormStream.SetPosition(0);
  TStringStream Text;
  ObjectResourceToText(FormStream, Text);
  return Text.DataString();
}

// The result is rewound so that it can go straight into LoadFromStream.
TMemoryStream ResourceOf(const std::string& Text) {
  TStringStream Source(Text);
  TMemoryStream FormStream;
  ObjectTextToResource(Source, FormStream);
  FormStream.SetPosition(0);
  return FormStream;
}

class FormStream : public AttachedDesigner {
 protected:
  void SetUp() override {
    AttachedDesigner::SetUp();
    Folder = std::filesystem::temp_directory_path() /
             ("morvane-streams-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Folder);
  }
  void TearDown() override {
    // The folder is removed before the base fixture tears down the designer.
    std::filesystem::remove_all(Folder);
    AttachedDesigner::TearDown();
  }
  // Nested panels, a string list, a font and a picture.
  void FillForm() {
    // This creates six components: Outer, which holds Nested, which holds Deep; plus Notes, Title
    // and Picture. The round-trip test checks that count.
    auto* Outer = AddControl<TPanel>(Form(), Form(), "Outer", 10, 10, 200, 150);
    auto* Nested = AddControl<TPanel>(Form(), Outer, "Nested", 5, 5, 120, 100);
    AddControl<TButton>(Form(), Nested, "Deep", 4, 4, 60, 25)->SetCaption("&Deep");
    auto* Memo = AddControl<TMemo>(Form(), Form(), "Notes", 220, 10, 150, 80);
    Memo->Lines()->Add("first line");
    Memo->Lines()->Add("it's the second");
    auto* Title = AddControl<TLabel>(Form(), Form(), "Title", 10, 170, 100, 20);
    Title->Font()->SetName("Courier New");
    Title->Font()->SetSize(14);
    Title->Font()->SetStyle(TFontStyles{fsBold});
    auto* Picture = AddControl<TImage>(Form(), Form(), "Picture", 10, 200, 16, 16);
    TBitmap* Bitmap = Picture->Picture()->Bitmap();
    Bitmap->SetSize(8, 8);
    // The red diagonal gives the bitmap content, so the image writes a Picture.Data property.
    for (int32_t I = 0; I < 8; ++I) Bitmap->Canvas()->SetPixels(I, I, clRed);
    ProcessEvents();
  }
  std::filesystem::path Folder;
};

// With a panel as the edit control, saving writes no bytes. SaveToFile still creates the file, and
// it is left empty.
TEST_F(FormStream, WritesNothingWhileAPanelIsDesigned) {
  auto* Panel = AddControl<TPanel>(Form(), Form(), "Panel1", 10, 10, 100, 100);
  Designer->SetEditControl(Panel);
  TMemoryStream Stream;
  Designer->SaveToStream(&Stream);
  EXPECT_EQ(Stream.Size(), 0);
  Designer->SaveToFile((Folder / "Panel.dfm").string());
  EXPECT_EQ(ReadFile(Folder / "Panel.dfm"), "");
}

TEST_F(FormStream, LoadingWhatWasSavedGivesTheSameFormBack) {
  FillForm();
  TMemoryStream Saved;
  Designer->SaveToStream(&Saved);
  const std::string Before = TextOf(Saved);
  for (const char* Name : {"Deep", "Notes", "Title", "Picture", "Font.Name",
                           "the second", "Picture.Data"})
    EXPECT_NE(Before.find(Name), std::string::npos) << Name;

  // A selection and a cleared modified flag are set up before the load, so the test can check that
  // loading drops the selection, stays unmodified, resets LoadedList and leaves the inspector's
  // update depth balanced.
  Designer->AddToSelection(static_cast<TControl*>(Form()->FindComponent("Notes")), true);
  Designer->ClearModified();
  Saved.SetPosition(0);
  Designer->LoadFromStream(&Saved);
  ProcessEvents();

  TMemoryStream Again;
  Designer->SaveToStream(&Again);
  EXPECT_EQ(TextOf(Again), Before);
  EXPECT_EQ(Form()->ComponentCount(), 6);
  EXPECT_EQ(SelectedNames(), "");
  EXPECT_FALSE(Designer->IsModified);
  EXPECT_EQ(Designer->LoadedList, nullptr);
  EXPECT_EQ(Inspector->UpdateDepth, 0);
}

TEST_F(FormStream, FormFilesAreWhatTheConverterReadsAndWrites) {
  FillForm();
  const auto File = Folder / "Form1.dfm";
  Designer->SaveToFile(File.string());
  // The external converter turns the saved binary file into text, and it must exit with status
  // zero.
  const std::string Command = std::string(DFMCONV_PATH) + " bin2text " + File.string() + " " +
                              (Folder / "Form1.txt").string();
  ASSERT_EQ(std::system(Command.c_str()), 0);
  TMemoryStream Saved;
  Designer->SaveToStream(&Saved);
  EXPECT_EQ(ReadFile(Folder / "Form1.txt"), TextOf(Saved));

  // And a form file of the project's own loads into the designed form.
  Designer->LoadFromFile(std::string(MORVANE_SOURCE_DIR) + "/tests/data/forms/FormFile.dfm");
  EXPECT_NE(Form()->FindComponent("ListBox1"), nullptr);
  EXPECT_NE(Form()->FindComponent("Grid"), nullptr);
  // Deep is gone, which shows that loading replaced the form's components rather than adding to
  // them.
  EXPECT_EQ(Form()->FindComponent("Deep"), nullptr);
}

TEST_F(FormStream, ARealFormFileMadeFromItsTextLoads) {
  // The test is skipped when no corpus directory is configured.
  SKIP_WITHOUT_CORPUS(MORVANE_CORPUS_DIR);
  FillForm();
  const std::string Corpus = ReadFile(std::filesystem::path(MORVANE_CORPUS_DIR) / "015_StrForm.dfm");
  TMemoryStream Resource = ResourceOf(Corpus);
  Designer->LoadFromStream(&Resource);
  EXPECT_GT(Form()->ComponentCount(), 0);
  EXPECT_EQ(Form()->FindComponent("Deep"), nullptr);
}

TEST_F(FormStream, AnUnregisteredClassLoadsAsAPlaceholderWithTheBracketClosed) {
  TMemoryStream Resource = ResourceOf(
      "object Form1: TForm\n  object Early: TButton\n  end\n"
      "  object Odd: TNoSuchControl\n  end\nend\n");
  Designer->LoadFromStream(&Resource);
  EXPECT_EQ(Designer->LoadedList, nullptr);
  EXPECT_EQ(Inspector->UpdateDepth, 0);
  ASSERT_NE(Form()->FindComponent("Odd"), nullptr);
  // The placeholder exists, LoadedList is cleared and UpdateDepth is back to zero, and the report
  // names the unknown class.
  EXPECT_NE(Designer->LoadReport.find("TNoSuchControl"), std::string::npos);
}

TEST_F(FormStream, AFailedSaveKeepsTheOldFile) {
  const auto File = Folder / "Kept.dfm";
  std::ofstream(File, std::ios::binary) << "the old form";
  (new TWriteFailure(Form()))->SetName("Failure");
  EXPECT_THROW(Designer->SaveToFile(File.string()), EWriteError);
  EXPECT_EQ(ReadFile(File), "the old form");
  // A single directory entry means the failed save left no temporary or partial file beside the
  // kept one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder),
                          std::filesystem::directory_iterator()),
            1);
}

}  // namespace
