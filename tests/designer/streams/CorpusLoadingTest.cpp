// Every real form file opens in a designed form with every object it holds
// (placeholders standing in for classes this program lacks), and saving it
// gives back every property the file said, unchanged. The project's own test
// forms always run; the real-world corpus runs where it sits beside the checkout.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "../clipboard/AttachedDesigner.h"
#include "platform/classes/ObjectText.h"
#include "platform/classes/StreamRecord.h"
#include "tests/support/FormFolders.h"
#include "tests/support/FormTextTree.h"

namespace {

struct TFormFile {
  std::string Name;
  std::filesystem::path Path;
};

void PrintTo(const TFormFile& File, std::ostream* Out) { *Out << File.Name; }

std::vector<TFormFile> FormFiles() {
  std::vector<TFormFile> Files;
  for (const auto& Path : FormFilesIn(std::filesystem::path(MORVANE_SOURCE_DIR) / "tests/data/forms"))
    Files.push_back({"Own_" + Path.stem().string(), Path});
  const auto Corpus = FormFilesIn(MORVANE_CORPUS_DIR);
  for (const auto& Path : Corpus) Files.push_back({"Corpus_" + Path.stem().string(), Path});
  if (Corpus.empty()) Files.push_back({"Corpus", {}});
  return Files;
}

std::string ReadFile(const std::filesystem::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Out;
  Out << In.rdbuf();
  return Out.str();
}

std::string TextOf(TMemoryStream& FormStream) {
  FormStream.SetPosition(0);
  TStringStream Text;
  ObjectResourceToText(FormStream, Text);
  return Text.DataString();
}

// A form file as a form stream, binary or text.
TMemoryStream ResourceOfFile(const std::filesystem::path& Path) {
  const std::string Bytes = ReadFile(Path);
  TStringStream Source(Bytes);
  TMemoryStream FormStream;
  if (!Bytes.empty() && static_cast<unsigned char>(Bytes[0]) == 0xFF)
    FormStream.CopyFrom(Source, Source.Size());
  else
    ObjectTextToResource(Source, FormStream);
  FormStream.SetPosition(0);
  return FormStream;
}

// The names of the components Owner holds, and those they hold (inline frames).
void NamesUnder(TComponent* Owner, std::set<std::string>& Names) {
  for (int32_t I = 0; I < Owner->ComponentCount(); ++I) {
    Names.insert(Owner->Components(I)->Name());
    NamesUnder(Owner->Components(I), Names);
  }
}

// The objects of the file that the designed form lacks.
void MissingObjects(const TFormTextObject& Object, const std::set<std::string>& Names, std::string& Out) {
  for (const auto& Child : Object.Children) {
    if (!Names.count(Child->Name)) Out += Child->Name + " ";
    MissingObjects(*Child, Names, Out);
  }
}

// A control placed on the form itself, not aligned, whose Left and Top the
// file states: moving it must change only those.
TControl* MovableControl(TForm* Form) {
  for (int32_t I = 0; I < Form->ControlCount(); ++I) {
    TControl* Control = Form->Controls(I);
    const TStreamRecord* Record = Control->StreamRecord();
    if (Control->Align() == alNone && Record && Record->FindStated("Left") && Record->FindStated("Top"))
      return Control;
  }
  return nullptr;
}

class CorpusLoading : public AttachedDesigner, public testing::WithParamInterface<TFormFile> {};

TEST_P(CorpusLoading, OpensWholeAndSavesBackEveryProperty) {
  if (GetParam().Path.empty()) SKIP_WITHOUT_CORPUS(MORVANE_CORPUS_DIR);
  // Both sides in the converter's text, so that only what they say is compared.
  TMemoryStream Resource = ResourceOfFile(GetParam().Path);
  const auto Original = ParseFormText(TextOf(Resource));
  ASSERT_NE(Original, nullptr);

  // With the form files beside it: inherited forms and inline frames read
  // their ancestors first, where the folder has them.
  Resource.SetPosition(0);
  Designer->LoadFromStream(&Resource, GetParam().Path.string());
  std::set<std::string> Names;
  NamesUnder(Form(), Names);
  std::string Missing;
  MissingObjects(*Original, Names, Missing);
  EXPECT_EQ(Missing, "") << Designer->LoadReport;

  TMemoryStream Saved;
  Designer->SaveToStream(&Saved);
  const std::string SavedText = TextOf(Saved);
  const auto Back = ParseFormText(SavedText);
  ASSERT_NE(Back, nullptr);
  EXPECT_EQ(Back->Name, Original->Name);
  std::string Lost;
  Differences(*Original, Back.get(), Original->Name, Lost);
  EXPECT_EQ(Lost, "");
  std::string Added;
  Additions(*Original, *Back, Original->Name, Added);
  EXPECT_EQ(Added, "");

  // Moving one control changes its Left and Top, and nothing else.
  if (TControl* Moved = MovableControl(Form())) {
    Moved->SetBounds(Moved->Left() + 8, Moved->Top() + 8, Moved->Width(), Moved->Height());
    TMemoryStream Edited;
    Designer->SaveToStream(&Edited);
    const auto After = ParseFormText(TextOf(Edited));
    std::string Changed;
    Differences(*Original, After.get(), Original->Name, Changed);
    Additions(*Original, *After, Original->Name, Changed);
    const std::string Path = Original->Name + "." + Moved->Name();
    EXPECT_EQ(Changed, Path + ".Left: " + std::to_string(Moved->Left() - 8) + " -> " +
                           std::to_string(Moved->Left()) + "\n" + Path + ".Top: " +
                           std::to_string(Moved->Top() - 8) + " -> " + std::to_string(Moved->Top()) + "\n");
  }

  // Saving again what was saved changes not a byte.
  Saved.SetPosition(0);
  Designer->LoadFromStream(&Saved);
  TMemoryStream Again;
  Designer->SaveToStream(&Again);
  EXPECT_EQ(TextOf(Again), SavedText);
  EXPECT_EQ(Again.Size(), Saved.Size());
}

// The corpus holds a chain: 066 inherits from 064, which inherits from 063.
class CorpusChain : public AttachedDesigner {};

TEST_F(CorpusChain, TheExportDialogReadsBothAncestors) {
  SKIP_WITHOUT_CORPUS(MORVANE_CORPUS_DIR);
  const auto Path = std::filesystem::path(MORVANE_CORPUS_DIR) / "066_FmCodeExportDlg.dfm";
  TMemoryStream Resource = ResourceOfFile(Path);
  Designer->LoadFromStream(&Resource, Path.string());
  // bvlBottom and btnHelp are 063's, btnCancel 064's; the export dialog's
  // file names none of the first two.
  for (const char* Name : {"bvlBottom", "btnHelp", "btnCancel", "pnlBody"}) {
    TComponent* Component = Form()->FindComponent(Name);
    ASSERT_NE(Component, nullptr) << Name;
    EXPECT_TRUE(Component->ComponentState().Contains(csAncestor)) << Name;
  }
  EXPECT_FALSE(Form()->FindComponent("edFile")->ComponentState().Contains(csAncestor));
  EXPECT_NE(Designer->LoadReport.find("Ancestor forms read: 064_FmGenericOKDlg.dfm."), std::string::npos)
      << Designer->LoadReport;
}

INSTANTIATE_TEST_SUITE_P(Forms, CorpusLoading, testing::ValuesIn(FormFiles()),
                         [](const testing::TestParamInfo<TFormFile>& Info) {
                           std::string Name = Info.param.Name;
                           for (char& C : Name)
                             if (!std::isalnum(static_cast<unsigned char>(C))) C = '_';
                           return Name;
                         });

}  // namespace
