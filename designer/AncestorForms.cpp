#include "designer/AncestorForms.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/classes/ObjectText.h"
#include "platform/classes/Reader.h"
#include "platform/classes/ResourceHeader.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Streams.h"

namespace {

// Form files come with these extensions; anything larger than this is no form.
constexpr uintmax_t kLargestFormFile = 16 * 1024 * 1024;

bool IsFormFileName(const std::filesystem::path& Path) {
  const std::string Ext = LowerCase(Path.extension().string());
  return Ext == ".dfm" || Ext == ".lfm" || Ext == ".xfm" || Ext == ".fmx";
}

std::string ReadBytes(const std::filesystem::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Out;
  Out << In.rdbuf();
  return Out.str();
}

// The component stream of a form file's bytes: after the resource header of
// a binary file, as it stands, or converted from the text form.
std::string ComponentStreamOf(const std::string& Bytes) {
  if (Bytes.compare(0, 4, "TPF0") == 0) return Bytes;
  TStringStream Source(Bytes);
  TStringStream Stream;
  if (!Bytes.empty() && static_cast<unsigned char>(Bytes[0]) == 0xFF) {
    ReadResHeader(Source);
    Stream.CopyFrom(Source, Source.Size() - Source.Position());
  } else {
    ObjectTextToBinary(Source, Stream);
  }
  return Stream.DataString();
}

void DescribeObject(TReader& Reader, TAncestorFormFile& File, bool Top, bool InsideInline) {
  TReader::TNesting Nesting(Reader);
  TFilerFlags Flags;
  int32_t ChildPos = 0;
  Reader.ReadPrefix(Flags, ChildPos);
  const std::string ClassName = Reader.ReadStr();
  const std::string Name = Reader.ReadStr();
  if (Top) {
    File.RootClass = ClassName;
    File.Inherited = Flags.Contains(ffInherited);
  } else if (!InsideInline) {
    File.Names.emplace(Name, ClassName);
    if (Flags.Contains(ffInherited)) File.InheritedNames.push_back(Name);
  }
  while (!Reader.EndOfList()) {
    Reader.ReadStr();
    Reader.SkipValue();
  }
  Reader.ReadListEnd();
  const bool Inline = InsideInline || (!Top && Flags.Contains(ffInline));
  while (!Reader.EndOfList()) DescribeObject(Reader, File, false, Inline);
  Reader.ReadListEnd();
}

bool IsIdentChar(char C) { return std::isalnum(static_cast<unsigned char>(C)) || C == '_' || C == '.'; }

// The source as words and single marks, comments and strings left out.
std::vector<std::string> SourceTokens(const std::string& Source) {
  std::vector<std::string> Tokens;
  size_t I = 0;
  auto skipPast = [&](const std::string& End) {
    const size_t At = Source.find(End, I);
    I = At == std::string::npos ? Source.size() : At + End.size();
  };
  while (I < Source.size()) {
    const char C = Source[I];
    if (std::isspace(static_cast<unsigned char>(C))) {
      ++I;
    } else if (Source.compare(I, 2, "//") == 0) {
      skipPast("\n");
    } else if (C == '{') {
      skipPast("}");
    } else if (Source.compare(I, 2, "(*") == 0) {
      I += 2;
      skipPast("*)");
    } else if (C == '\'') {
      ++I;
      skipPast("'");
    } else if (IsIdentChar(C)) {
      const size_t Start = I;
      while (I < Source.size() && IsIdentChar(Source[I])) ++I;
      Tokens.push_back(Source.substr(Start, I - Start));
    } else {
      Tokens.emplace_back(1, C);
      ++I;
    }
  }
  return Tokens;
}

}  // namespace

std::string DeclaredAncestorClass(const std::string& Source, const std::string& ClassName) {
  const std::vector<std::string> Tokens = SourceTokens(Source);
  for (size_t I = 0; I + 4 < Tokens.size(); ++I) {
    if (!SameText(Tokens[I], ClassName) || Tokens[I + 1] != "=" || !SameText(Tokens[I + 2], "class") ||
        Tokens[I + 3] != "(")
      continue;
    // A unit-qualified ancestor (Forms.TForm) is the class after the last dot.
    const std::string& Ancestor = Tokens[I + 4];
    const size_t Dot = Ancestor.rfind('.');
    return Dot == std::string::npos ? Ancestor : Ancestor.substr(Dot + 1);
  }
  return {};
}

TAncestorFormFile TAncestorForms::Describe(const std::string& Stream) {
  TStringStream Source(Stream);
  TReader Reader(Source, 4096);
  Reader.ReadSignature();
  TAncestorFormFile File;
  DescribeObject(Reader, File, true, false);
  File.Stream = Stream;
  return File;
}

const std::vector<std::unique_ptr<TAncestorFormFile>>& TAncestorForms::Files() const {
  if (FScanned) return FFiles;
  FScanned = true;
  std::error_code Error;
  std::vector<std::filesystem::path> Paths;
  for (const auto& Entry : std::filesystem::directory_iterator(FFolder, Error)) {
    std::error_code EntryError;
    if (Entry.is_regular_file(EntryError) && IsFormFileName(Entry.path()) &&
        Entry.file_size(EntryError) <= kLargestFormFile && !EntryError)
      Paths.push_back(Entry.path());
  }
  // In name order, so that what is found never depends on the directory's order.
  std::sort(Paths.begin(), Paths.end());
  for (const auto& Path : Paths) {
    try {
      auto File = std::make_unique<TAncestorFormFile>(Describe(ComponentStreamOf(ReadBytes(Path))));
      File->Path = Path.string();
      FFiles.push_back(std::move(File));
    } catch (const Exception&) {
      // Not a form file (or a damaged one): it can be no one's ancestor.
    }
  }
  return FFiles;
}

const TAncestorFormFile* TAncestorForms::FindByClass(const std::string& ClassName) const {
  const TAncestorFormFile* Found = nullptr;
  for (const auto& File : Files())
    if (SameText(File->RootClass, ClassName)) {
      // Two files of one class: which one the user means cannot be told.
      if (Found) return nullptr;
      Found = File.get();
    }
  return Found;
}

const TAncestorFormFile* TAncestorForms::AncestorOf(const TAncestorFormFile& Form) const {
  if (!Form.Inherited) return nullptr;
  if (auto Known = FAncestors.find(&Form); Known != FAncestors.end()) return Known->second;
  if (!FSearching.insert(&Form).second) return nullptr;
  const TAncestorFormFile* Found = FindAncestor(Form);
  FSearching.erase(&Form);
  FAncestors[&Form] = Found;
  return Found;
}

std::string TAncestorForms::UnitAncestorClass(const TAncestorFormFile& Form) const {
  if (Form.Path.empty()) return {};
  auto Known = FUnitAncestors.find(Form.Path);
  if (Known != FUnitAncestors.end()) return Known->second;
  std::string Declared;
  for (const char* Ext : {".pas", ".pp", ".PAS"}) {
    std::filesystem::path Unit(Form.Path);
    Unit.replace_extension(Ext);
    std::error_code Error;
    if (!std::filesystem::is_regular_file(Unit, Error) || std::filesystem::file_size(Unit, Error) > kLargestFormFile)
      continue;
    Declared = DeclaredAncestorClass(ReadBytes(Unit), Form.RootClass);
    if (!Declared.empty()) break;
  }
  FUnitAncestors[Form.Path] = Declared;
  return Declared;
}

const TAncestorFormFile* TAncestorForms::FindAncestor(const TAncestorFormFile& Form) const {
  // The unit source beside the form names the ancestor class.
  if (const std::string Declared = UnitAncestorClass(Form); !Declared.empty()) {
    const TAncestorFormFile* Found = FindByClass(Declared);
    if (Found && Found != &Form && !SameText(Found->RootClass, Form.RootClass)) return Found;
  }
  // Else the form whose objects cover every object this one marks inherited.
  // Of a form and its descendant that both cover them, the form is taken:
  // the names a form marks inherited cannot tell its ancestor's descendant
  // from its own sibling, and taking a sibling would show the sibling's
  // objects as this form's. Two unrelated forms that both cover are ambiguous.
  if (Form.InheritedNames.empty()) return nullptr;
  std::vector<const TAncestorFormFile*> Covering;
  for (const auto& File : Files())
    if (File.get() != &Form && !SameText(File->RootClass, Form.RootClass) && Covers(*File, Form))
      Covering.push_back(File.get());
  const TAncestorFormFile* Found = nullptr;
  for (const TAncestorFormFile* Candidate : Covering) {
    const auto Chain = ChainOf(*Candidate);
    // A form that descends from this one cannot be its ancestor.
    const bool ComesRound = std::any_of(Chain.begin(), Chain.end(), [&](const TAncestorFormFile* Further) {
      return SameText(Further->RootClass, Form.RootClass);
    });
    const bool AncestorCovers = std::any_of(Chain.begin(), Chain.end(), [&](const TAncestorFormFile* Further) {
      return std::find(Covering.begin(), Covering.end(), Further) != Covering.end();
    });
    if (ComesRound || AncestorCovers) continue;
    if (Found) return nullptr;
    Found = Candidate;
  }
  return Found;
}

std::vector<const TAncestorFormFile*> TAncestorForms::ChainOf(const TAncestorFormFile& Form) const {
  std::vector<const TAncestorFormFile*> Chain;
  const TAncestorFormFile* Current = &Form;
  while (const TAncestorFormFile* Ancestor = AncestorOf(*Current)) {
    if (Ancestor == &Form || std::find(Chain.begin(), Chain.end(), Ancestor) != Chain.end()) break;
    Chain.push_back(Ancestor);
    Current = Ancestor;
  }
  return Chain;
}

bool TAncestorForms::Covers(const TAncestorFormFile& Candidate, const TAncestorFormFile& Form) const {
  std::vector<const TAncestorFormFile*> Line = {&Candidate};
  if (Candidate.Inherited) {
    const auto Chain = ChainOf(Candidate);
    Line.insert(Line.end(), Chain.begin(), Chain.end());
  }
  auto named = [&](const std::string& Name) {
    return std::any_of(Line.begin(), Line.end(), [&](const TAncestorFormFile* File) { return File->Names.count(Name) > 0; });
  };
  // Each inherited object under the class the form gives it.
  auto inherits = [&](const std::string& Name) {
    const std::string& ClassName = Form.Names.at(Name);
    return std::any_of(Line.begin(), Line.end(), [&](const TAncestorFormFile* File) {
      auto Found = File->Names.find(Name);
      return Found != File->Names.end() && SameText(Found->second, ClassName);
    });
  };
  if (!std::all_of(Form.InheritedNames.begin(), Form.InheritedNames.end(), inherits)) return false;
  // An object the form makes anew cannot be one its ancestor already has:
  // such a file is a sibling of the form, not its ancestor.
  const std::set<std::string, TAncestorFormFile::TCaseLess> Inherited(Form.InheritedNames.begin(),
                                                                     Form.InheritedNames.end());
  return std::none_of(Form.Names.begin(), Form.Names.end(),
                      [&](const auto& Entry) { return !Inherited.count(Entry.first) && named(Entry.first); });
}

std::vector<const TAncestorFormFile*> TAncestorForms::AncestorsOf(const std::string& Stream,
                                                                  const std::string& FormFileName) const {
  TAncestorFormFile Form = Describe(Stream);
  if (!Form.Inherited) return {};
  Form.Path = FormFileName;
  std::vector<const TAncestorFormFile*> Chain;
  // The form's own file in the folder has its class, so it is never taken
  // for its ancestor, nor is one that comes round to it again.
  if (const TAncestorFormFile* Nearest = FindAncestor(Form)) {
    Chain.push_back(Nearest);
    for (const TAncestorFormFile* Further : ChainOf(*Nearest)) {
      if (SameText(Further->RootClass, Form.RootClass)) break;
      Chain.push_back(Further);
    }
  }
  std::reverse(Chain.begin(), Chain.end());
  return Chain;
}

std::vector<const TAncestorFormFile*> TAncestorForms::FrameLine(const std::string& ClassName) const {
  const TAncestorFormFile* Frame = FindByClass(ClassName);
  if (!Frame) return {};
  std::vector<const TAncestorFormFile*> Line = ChainOf(*Frame);
  std::reverse(Line.begin(), Line.end());
  Line.push_back(Frame);
  return Line;
}
