#pragma once
// Shared by the tests of the property editors and their dialogs. The
// designer's test environment starts the platform; this adds the editors'
// units in their order. Dialogs run under a modal responder: an answer's
// callback shows the live dialog, works it with real input and hides it.

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DesignerTestSupport.h"
#include "designer/ObjIntf.h"
#include "platform/design/PropertyEditor.h"

// The editor that the registries give the property name of the objects
// (all of them at once when there are several), with designer as its
// designer; fails the test when there is none.
std::unique_ptr<TPropertyEditor> EditorOf(const std::vector<TPersistent*>& objects,
                                          const std::string& name, TFormDesigner* designer);

// Shows the modal form of request, runs work on it and hides it again, as a
// user would see it between opening and closing.
void WorkShownDialog(TModalRequest& request, const std::function<void()>& work);

// A left click in the middle of a control, pressed and released.
void Click(TControl* control);
// Types text into the focused control through real key events; '\n' is Return.
void TypeText(TWinControl* control, const QString& text);

// A folder of its own for one test, removed with everything in it at the end.
class TScratchFolder {
 public:
  TScratchFolder();
  ~TScratchFolder();
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;
  std::filesystem::path Path() const { return FPath; }
  // Writes bytes to a file of the folder and answers its full name.
  std::string Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;

 private:
  std::filesystem::path FPath;
};
