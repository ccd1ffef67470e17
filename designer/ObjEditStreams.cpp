#include "designer/ObjEdit.h"

#include <filesystem>

#include "designer/AncestorForms.h"
#include "designer/InheritedFormReader.h"
#include "designer/ObjEditLoading.h"
#include "designer/ObjLoadReport.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/classes/ObjectText.h"
#include "platform/classes/ResourceHeader.h"
#include "platform/classes/StreamRecord.h"
#include "platform/config/SafeSave.h"

// The form stream: the designed form as a component resource named with the
// form's class name, and form files holding one.

void TObjectEditor::SaveToStream(TStream* Stream) {
  // Only a whole form makes a form stream; a designed panel writes nothing.
  if (!EditControl || EditControl != Form) return;
  // Under the class name its file gave it, so that the user's program finds it.
  WriteComponentRes(*Stream, StreamedClassName(*Form), Form);
}

namespace {

// The component stream after the resource header, checked whole before the
// form is touched: a file that is not a form file, or one cut short or
// damaged, is refused with the form as it was.
void ReadCheckedFormStream(TStream& Stream, TMemoryStream& Checked) {
  ReadResHeader(Stream);
  Checked.CopyFrom(Stream, Stream.Size() - Stream.Position());
  Checked.SetPosition(0);
  TStringStream Text;
  ObjectBinaryToText(Checked, Text);
  Checked.SetPosition(0);
}

}  // namespace

void TObjectEditor::LoadFromStream(TStream* Stream) {
  // Loading replaces the form's contents but is no edit of them: moving and
  // sizing the form while its properties are read must not mark it.
  const bool WasModified = IsModified;
  if (!EditControl || EditControl != Form) {
    UnselectAll();
    return;
  }
  TMemoryStream Checked;
  ReadCheckedFormStream(*Stream, Checked);
  UnselectAll();
  LoadReport.clear();
  LoadedList = std::make_unique<std::vector<TControl*>>();
  TLoadReport Report;
  try {
    {
      TInspectorUpdate Update(Inspector);
      TWindowUpdateLock Lock(Form->HandleAllocated() ? Form->Handle() : nullptr);
      {
        // Last first; freeing a control frees the controls inside it, so the
        // count is read again each time.
        while (Form->ComponentCount() > 0) Form->Components(Form->ComponentCount() - 1)->Free();
        // What the last file said of the form is not this file's.
        Form->StreamRecordForWrite() = TStreamRecord();
        TInheritedFormReader Reader(AncestorForms.get(), Report);
        Reader.Read(Form, std::string(static_cast<const char*>(Checked.Memory()), static_cast<size_t>(Checked.Size())),
                    FormFileName);
        Report.CollectKept(Form);
        CollectLoaded(Form, 0, *LoadedList,
                      [this](TComponent* Component) { return ContainerFor(Component); });
        PositionLoadedContainers();
      }
    }
  } catch (...) {
    LoadedList.reset();
    IsModified = WasModified;
    throw;
  }
  LoadedList.reset();
  IsModified = WasModified;
  const TStreamRecord* Record = Form->StreamRecord();
  LoadReport = Report.Text(Record && !Record->Name().empty() ? Record->Name() : Form->Name());
}

void TObjectEditor::SaveToFile(const std::string& FileName) {
  // The stream is made in memory and replaces the file only when complete,
  // so a form that fails to write, or a full disk, never costs the old file.
  TMemoryStream Stream;
  SaveToStream(&Stream);
  SaveFileSafely(FileName, std::string(static_cast<const char*>(Stream.Memory()),
                                       static_cast<size_t>(Stream.Size())));
}

void TObjectEditor::LoadFromStream(TStream* Stream, const std::string& FileName) {
  // The folder is read once per file opened, and only a load that went
  // through takes it on.
  const std::filesystem::path Folder = std::filesystem::path(FileName).parent_path();
  auto Forms = std::make_shared<const TAncestorForms>(Folder.empty() ? std::string(".") : Folder.string());
  std::swap(AncestorForms, Forms);
  std::string OldFileName = FormFileName;
  FormFileName = FileName;
  try {
    LoadFromStream(Stream);
  } catch (...) {
    std::swap(AncestorForms, Forms);
    FormFileName = OldFileName;
    throw;
  }
}

void TObjectEditor::LoadFromFile(const std::string& FileName) {
  TFileStream Stream(FileName, fmOpenRead);
  LoadFromStream(&Stream, FileName);
}
