#include "designer/InheritedFormReader.h"

#include <algorithm>
#include <filesystem>

#include "designer/AncestorForms.h"
#include "designer/ObjLoadReport.h"
#include "platform/classes/Component.h"
#include "platform/classes/Reader.h"
#include "platform/classes/StreamRecord.h"
#include "platform/classes/Writer.h"
#include "platform/core/Streams.h"
#include "platform/core/SysUtils.h"
#include "platform/rtti/TypInfo.h"

namespace {

// The handlers the ancestor's stream named for the object's events, over
// those its own ancestors named: still the object's handlers, shown on the
// Events page, though never written for it.
void InheritHandlers(const TComponent* Component, const TStreamRecord& Ancestors, TStreamRecord& Fresh) {
  auto inherit = [&](const std::string& Path) {
    PPropInfo Info = GetPropInfo(Component, Path);
    if (Info && Info->PropType->Kind == tkMethod) Fresh.SetInheritedHandler(Path, KeptHandlerName(*Component, Path));
  };
  for (const auto& Handler : Ancestors.InheritedHandlers()) inherit(Handler.first);
  for (const std::string& Path : Ancestors.Order()) inherit(Path);
}

// What the ancestor's stream said is the ancestor's file's, not this one's:
// only the class a stand-in stands for and the handler names stay, and what
// the ancestor made is written, when at all, as inherited.
void ForgetAncestorStream(TComponent* Component, bool AncestorMade) {
  TStreamRecord Fresh;
  if (const TStreamRecord* Record = Component->StreamRecord()) {
    Fresh.SetClassName(Record->ClassName());
    InheritHandlers(Component, *Record, Fresh);
  }
  if (AncestorMade) Fresh.SetFlags(TFilerFlags{ffInherited});
  if (Component->StreamRecord() || AncestorMade) Component->StreamRecordForWrite() = std::move(Fresh);
  for (int32_t I = 0; I < Component->ComponentCount(); ++I) ForgetAncestorStream(Component->Components(I), true);
}

// What each object writes of itself once the whole line is read tells, when
// saving, what was edited since.
void SetBaselines(TComponent* Component, TComponent* Root) {
  Component->StreamRecordForWrite().SetBaseline(TWriter::PropertyValues(Component, Root));
  for (int32_t I = 0; I < Component->ComponentCount(); ++I) SetBaselines(Component->Components(I), Root);
}

}  // namespace

void TInheritedFormReader::Listen(TReader& Reader) {
  FReport.Listen(Reader);
  if (FForms)
    Reader.OnReadInlineAncestor = [this](TReader&, TComponent* Frame, const std::string& ClassName) {
      ReadFrameAncestors(Frame, ClassName);
    };
}

void TInheritedFormReader::ReadAncestor(TComponent* Target, const TAncestorFormFile& File) {
  TStringStream Stream(File.Stream);
  TReader Reader(Stream, 4096);
  Listen(Reader);
  Reader.OnSetName = [Target](TReader&, TComponent* Component, std::string& Name) {
    if (Component == Target) Name = Target->Name();
  };
  Reader.ReadRootComponent(Target);
}

void TInheritedFormReader::ReadLine(TComponent* Target, const std::vector<const TAncestorFormFile*>& Line) {
  if (Line.empty()) return;
  for (const TAncestorFormFile* File : Line) {
    ReadAncestor(Target, *File);
    ForgetAncestorStream(Target, false);
  }
  for (int32_t I = 0; I < Target->ComponentCount(); ++I) Target->Components(I)->SetAncestor(true);
  FAncestorRead = true;
  FReport.NoteAncestorRead(std::filesystem::path(Line.back()->Path).filename().string());
}

void TInheritedFormReader::ReadFrameAncestors(TComponent* Frame, const std::string& ClassName) {
  const bool Nested = std::any_of(FFrames.begin(), FFrames.end(),
                                  [&](const std::string& Outer) { return SameText(Outer, ClassName); });
  if (Nested) return;
  FFrames.push_back(ClassName);
  try {
    ReadLine(Frame, FForms->FrameLine(ClassName));
  } catch (...) {
    FFrames.pop_back();
    throw;
  }
  FFrames.pop_back();
}

void TInheritedFormReader::Read(TComponent* Root, const std::string& Stream, const std::string& FormFileName) {
  if (FForms) ReadLine(Root, FForms->AncestorsOf(Stream, FormFileName));
  TStringStream Own(Stream);
  TReader Reader(Own, 4096);
  Listen(Reader);
  Reader.ReadRootComponent(Root);
  if (FAncestorRead) SetBaselines(Root, Root);
}
