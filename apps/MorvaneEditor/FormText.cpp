/*
 * Converts a designed form between the designer's binary component resource, its text form and
 * form files on disk. Every path goes through a resource held in memory. FormTextOf saves the
 * designer to a stream and converts that resource to text. ApplyFormText and LoadFormFile first
 * convert the text to a resource and only then load it into the designer, so a parse error leaves
 * the form unchanged. ApplyFormText also keeps the old resource, so that LoadResource can restore
 * the form when the load fails partway.
 */
#include "apps/MorvaneEditor/FormText.h"

#include <cctype>

#include "designer/ObjEdit.h"
#include "platform/classes/ObjectText.h"
#include "platform/config/SafeSave.h"
#include "platform/core/Streams.h"

namespace {

std::string FormResourceOf(TObjectEditor* Designer) {
  TMemoryStream stream;
  Designer->SaveToStream(&stream);
  // Copies the stream's bytes into a string, so the resource outlives the stream that held it.
  return std::string(static_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
}

std::string ReadWholeFile(const std::string& FileName) {
  TFileStream stream(FileName, fmOpenRead);
  std::string content(static_cast<size_t>(stream.Size()), '\0');
  // An empty file skips the read and yields an empty string; IsFormTextContent rejects that, so
  // LoadFormFile hands the file to the binary loader.
  if (!content.empty()) stream.ReadBuffer(content.data(), static_cast<int64_t>(content.size()));
  return content;
}

// Loads a form resource; a load that fails midway puts the form back from
// Before, so nothing is left half read.
void LoadResource(TObjectEditor* Designer, const std::string& Resource, const std::string& Before) {
  TMemoryStream stream;
  stream.WriteBuffer(Resource.data(), static_cast<int64_t>(Resource.size()));
  // Rewound so that the designer reads from the first byte just written.
  stream.SetPosition(0);
  try {
    Designer->LoadFromStream(&stream);
  } catch (...) {
    TMemoryStream old;
    old.WriteBuffer(Before.data(), static_cast<int64_t>(Before.size()));
    old.SetPosition(0);
    Designer->LoadFromStream(&old);
    // The restore comes first and the original error is then rethrown; if the restore itself
    // fails, its own error propagates instead.
    throw;
  }
}

std::string TextToResource(const std::string& Text) {
  TStringStream source(Text);
  TMemoryStream resource;
  ObjectTextToResource(source, resource);
  return std::string(static_cast<const char*>(resource.Memory()),
                     static_cast<size_t>(resource.Size()));
}

}  // namespace

std::string FormTextOf(TObjectEditor* Designer) {
  const std::string resource = FormResourceOf(Designer);
  // A form that saves to nothing gives empty text, without calling the converter.
  if (resource.empty()) return {};
  TStringStream source(resource);
  TStringStream text;
  ObjectResourceToText(source, text);
  return text.DataString();
}

void ApplyFormText(TObjectEditor* Designer, const std::string& Text) {
  // Parsed whole before anything is touched.
  const std::string resource = TextToResource(Text);
  // Taken after the parse succeeds and before the action starts, so it is the form exactly as it
  // was before this edit.
  const std::string before = FormResourceOf(Designer);
  TDesignAction action(Designer, "Edit as Text");
  // The load and the notifications that follow happen while the action is alive, which keeps them
  // in the one undo step the header describes.
  LoadResource(Designer, resource, before);
  Designer->NotifySelection();
  Designer->Modified();
}

bool IsFormTextContent(const std::string& Content) {
  // Example: for "  Object Form1: TForm1" the two blanks are skipped and the letters stop at the
  // space, giving "object", which is true. For "object1" the word stops at the digit and still
  // reads "object". For "objects" the word is "objects", which is false.
  size_t at = Content.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  while (at < Content.size() && std::isspace(static_cast<unsigned char>(Content[at]))) ++at;
  std::string word;
  while (at < Content.size() && std::isalpha(static_cast<unsigned char>(Content[at])))
    word += static_cast<char>(std::tolower(static_cast<unsigned char>(Content[at++])));
  return word == "object" || word == "inherited" || word == "inline";
}

bool LoadFormFile(TObjectEditor* Designer, const std::string& FileName) {
  const std::string content = ReadWholeFile(FileName);
  if (!IsFormTextContent(content)) {
    Designer->LoadFromFile(FileName);
    return false;
  }
  const std::string resource = TextToResource(content);
  TMemoryStream stream;
  stream.WriteBuffer(resource.data(), static_cast<int64_t>(resource.size()));
  stream.SetPosition(0);
  // With the file's name, so that its folder gives the ancestors.
  Designer->LoadFromStream(&stream, FileName);
  return true;
}

void SaveFormFile(TObjectEditor* Designer, const std::string& FileName, bool Text) {
  if (!Text) {
    Designer->SaveToFile(FileName);
    return;
  }
  // Text goes through SaveFileSafely, so the old file is replaced only by a complete new one.
  // Binary output uses the designer's own SaveToFile.
  SaveFileSafely(FileName, FormTextOf(Designer));
}
