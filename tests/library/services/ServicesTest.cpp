// The development environment's service objects as packages meet them, and
// the start-up that makes them: neutral answers where the program has
// nothing to offer, the designer and the inspector where it has.

#include <gtest/gtest.h>

#include <functional>

#include "../support/LibraryTest.h"
#include "library/DCLIntf.h"
#include "library/ObjLib.h"
#include "platform/controls/Application.h"
#include "platform/design/ComponentList.h"
#include "platform/design/DesignWindow.h"
#include "platform/rtti/Object.h"

namespace {

// A package's tool window that writes down what it hears.
class TListeningWindow : public TDesignWindow {
  MORVANE_CLASS(TListeningWindow, TDesignWindow)

 public:
  // Made with no owner, so the test frees it itself; Heard refers to the caller's vector, which
  // must outlive the window.
  TListeningWindow(const std::string& AName, std::vector<std::string>& AHeard)
      : TDesignWindow(nullptr), Heard(AHeard) {
    SetName(AName);
  }
  // Records the window name, "selection" and the list's count, or -1 for a null list.
  void SelectionChanged(TComponentList* List) override {
    Heard.push_back(Name() + " selection " + std::to_string(List ? List->Count() : -1));
  }
  void FormModified() override { Heard.push_back(Name() + " modified"); }
  // A reference field: every window made with the same vector records into it in the order of the
  // calls.
  std::vector<std::string>& Heard;
};

// A designer that writes down the selections it is given.
class TSelectionDesigner : public TObjEditor {
  MORVANE_CLASS(TSelectionDesigner, TObjEditor)

 public:
  // Keeps the count of each list it is given, or -1 for a null list.
  void SetSelections(TComponentList* List) override { Given.push_back(List ? List->Count() : -1); }
  std::vector<int32_t> Given;
};

class Services : public LibraryTest {
 protected:
  // Passes TRecordingInspector as the inspector class, TObjectEditor as the designer class and an
  // optional library class; the other two classes stay null.
  void Start(TClass Library = nullptr) {
    InitDesignEnvironment(ClassOf<TRecordingInspector>(), ClassOf<TObjectEditor>(), nullptr, Library,
                          nullptr);
  }
};

// Prints a rectangle as "Left,Top,Right,Bottom": an empty one gives "0,0,0,0".
std::string Text(const TRect& R) {
  return std::to_string(R.Left) + "," + std::to_string(R.Top) + "," + std::to_string(R.Right) + "," +
         std::to_string(R.Bottom);
}

// With no service classes given, the library's own TObjToolServices, TObjLibrary and TObjIDE are
// made; the inspector class gives a shared inspector with no owner.
TEST_F(Services, NoServiceClassesGiveTheLibrarysOwnAndTheInspectorClassGivesTheSharedInspector) {
  Start();
  ASSERT_NE(GlobalInspector, nullptr);
  EXPECT_EQ(GlobalInspector->ClassType(), ClassOf<TRecordingInspector>());
  EXPECT_EQ(GlobalInspector->Owner(), nullptr);
  EXPECT_EQ(DesignerClass, ClassOf<TObjectEditor>());
  EXPECT_EQ(ToolServices->ClassType(), ClassOf<TObjToolServices>());
  EXPECT_EQ(CompLib->ClassType(), ClassOf<TObjLibrary>());
  EXPECT_EQ(StudioIDE->ClassType(), ClassOf<TObjIDE>());
}

// Without an inspector class no GlobalInspector is made, while the library class given becomes
// CompLib's class.
TEST_F(Services, AHostsLibraryClassIsMadeThroughItsClassReference) {
  InitDesignEnvironment(nullptr, nullptr, nullptr, ClassOf<TObjectLibrary>(), nullptr);
  EXPECT_EQ(GlobalInspector, nullptr);
  EXPECT_EQ(CompLib->ClassType(), ClassOf<TObjectLibrary>());
}

// TObjIDE, given where a library class belongs, raises EInvalidCast, and neither ToolServices nor
// CompLib exists afterwards.
TEST_F(Services, AClassOfTheWrongKindIsRefusedBeforeAnythingIsMade) {
  EXPECT_THROW(InitDesignEnvironment(nullptr, nullptr, nullptr, ClassOf<TObjIDE>(), nullptr), EInvalidCast);
  EXPECT_EQ(ToolServices, nullptr);
  EXPECT_EQ(CompLib, nullptr);
}

TEST_F(Services, EveryToolServicesRequestGetsItsNeutralAnswer) {
  Start();
  TIToolServices* s = ToolServices;
  std::string unit, file;
  const std::pair<const char*, std::function<std::string()>> answers[] = {
      {"CloseProject", [&] { return std::to_string(s->CloseProject()); }},
      {"OpenFile", [&] { return std::to_string(s->OpenFile("a.pas")); }},
      {"ShowModalDialog", [&] { return std::to_string(s->ShowModalDialog("X", 3)); }},
      {"CreateModuleEx", [&] { return std::to_string(s->CreateModuleEx("", "", "", 0) == nullptr); }},
      {"GetParentHandle", [&] { return std::to_string(s->GetParentHandle() == nullptr); }},
      {"GetProjectName", [&] { return "[" + s->GetProjectName() + "]"; }},
      {"GetUnitCount", [&] { return std::to_string(s->GetUnitCount()); }},
      {"GetUnitName", [&] { return "[" + s->GetUnitName(0) + "]"; }},
      {"GetFormName", [&] { return "[" + s->GetFormName(0) + "]"; }},
      {"GetCurrentFile", [&] { return "[" + s->GetCurrentFile() + "]"; }},
      {"GetNewModuleName", [&] { return std::to_string(s->GetNewModuleName(unit, file)); }},
      {"GetModuleCount", [&] { return std::to_string(s->GetModuleCount()); }},
      {"GetModuleName", [&] { return "[" + s->GetModuleName(0) + "]"; }},
      {"GetComponentName", [&] { return "[" + s->GetComponentName(0, 0) + "]"; }},
      {"AddNotifier", [&] { return std::to_string(s->AddNotifier(nullptr)); }},
      {"RemoveNotifier", [&] { return std::to_string(s->RemoveNotifier(nullptr)); }},
      {"GetMainMenu", [&] { return std::to_string(s->GetMainMenu() == nullptr); }},
      {"GetPackageCount", [&] { return std::to_string(s->GetPackageCount()); }},
      {"InstallPackage", [&] { return std::to_string(s->InstallPackage("x.dpl")); }},
      {"GetEnvironmentName", [&] { return s->GetEnvironmentName(); }},
      {"GetFormBounds", [&] { return Text(s->GetFormBounds("Form1")); }},
      {"AddNotifierEx", [&] { return std::to_string(s->AddNotifierEx(nullptr)); }},
      {"GetCustomModuleCount", [&] { return std::to_string(s->GetCustomModuleCount()); }},
  };
  // The entries pair with answers by position, so both lists must keep the same order. "1" marks a
  // null result, "[]" an empty string; AddNotifier and RemoveNotifier answer 1 while AddNotifierEx
  // answers 0.
  const char* expected[] = {"0", "0", "0", "1", "1", "[]", "0", "[]", "[]", "[]", "0", "0",
                            "[]", "[]", "1", "1", "1", "0", "0", "Studio", "0,0,0,0", "0", "0"};
  // A mismatch reports the name of its request.
  for (size_t i = 0; i < std::size(answers); ++i)
    EXPECT_EQ(answers[i].second(), expected[i]) << answers[i].first;
  // Requests that are procedures do nothing, and raise nothing.
  EXPECT_NO_THROW(s->RaiseException("from a package"));
  EXPECT_NO_THROW(s->ShowStatusText("busy"));
}

// The handle and the exe name come from Application; the main window bounds are 0,0,300,200, and
// there is no main window or active designer.
TEST_F(Services, TheIDEServiceAnswersWithTheProgramsApplication) {
  Start();
  TIStudioIDE* ide = StudioIDE;
  EXPECT_EQ(ide->GetApplicationHandle(), Application->Handle());
  EXPECT_EQ(ide->GetExeName(), Application->ExeName());
  EXPECT_EQ(ide->GetIDEName(), "Studio");
  EXPECT_EQ(Text(ide->GetMainWindowBounds()), "0,0,300,200");
  EXPECT_EQ(ide->GetToolServices(), ToolServices);
  EXPECT_EQ(ide->GetMainWindow(), nullptr);
  EXPECT_EQ(ide->GetActiveDesigner(), nullptr);
  EXPECT_EQ(ide->GetMessage(0), "");
  EXPECT_EQ(ide->GetVersionNumber(), 0);
}

// Each CreateFormInterface call makes a separate object with one reference, served by the editor
// the inspector holds at that moment. The editor is taken off the inspector before it is freed.
TEST_F(Services, TheLibraryHandsOutANewFormObjectPerCallServedByTheInspectorsDesigner) {
  Start();
  auto* designer = new TObjEditor;
  GlobalInspector->SetEditor(designer);
  TIForm* first = CompLib->CreateFormInterface();
  TIForm* second = CompLib->CreateFormInterface();
  EXPECT_NE(first, second);
  EXPECT_EQ(first->RefCount(), 1);
  EXPECT_EQ(first->GetFormDesigner(), designer);
  EXPECT_TRUE(first->IsActive());
  EXPECT_EQ(first->GetBorderStyle(), 0);
  EXPECT_EQ(first->GetFormName(), "");
  EXPECT_EQ(first->GetComponentCount(), 0);
  EXPECT_EQ(first->Release(), 0);
  EXPECT_EQ(second->Release(), 0);
  GlobalInspector->SetEditor(nullptr);
  designer->Free();
  EXPECT_TRUE(CompLib->IsDesigning());
  EXPECT_EQ(CompLib->GetPaletteVersion(), 0);
  EXPECT_EQ(CompLib->GetLibraryName(), "");
  EXPECT_EQ(CompLib->GetComponentClass(0), nullptr);
}

// With no active designer, RegisterWindow attaches nothing. Once a TObjectEditor edits a form it
// is the active designer, which takes the window and lists it in Forms; unregistering undoes both.
TEST_F(Services, TheDefaultLibraryHandsWindowsToTheActiveDesignerOnly) {
  Start();
  TDesignedForm designed;
  TForm* window = new TForm(nullptr);
  CompLib->RegisterWindow(window);
  EXPECT_EQ(window->Designer(), nullptr);
  auto* designer = new TObjectEditor;
  designer->SetEditControl(designed.Form);
  ASSERT_EQ(ActiveDesigner(), designer);
  CompLib->RegisterWindow(window);
  EXPECT_EQ(window->Designer(), designer);
  ASSERT_EQ(designer->Forms.size(), 1u);
  CompLib->UnregisterWindow(window);
  EXPECT_EQ(window->Designer(), nullptr);
  EXPECT_TRUE(designer->Forms.empty());
  designer->SetEditControl(nullptr);
  designer->Free();
  window->Free();
}

// GetSelections copies the inspector's selection into the given list, and SetSelections hands that
// list to the designer, which sees a count of 1. Form is cleared before the designer on the stack
// goes away.
TEST_F(Services, TheLibraryReadsTheInspectorsSelectionAndGivesSelectionsToTheDesigner) {
  Start();
  TDesignedForm designed;
  auto* list = new TComponentList;
  list->Add(designed.Form);
  GlobalInspector->SetSelections(list);
  TComponentList wanted;
  CompLib->GetSelections(&wanted);
  ASSERT_EQ(wanted.Count(), 1);
  EXPECT_EQ(wanted.Items(0), designed.Form);
  TSelectionDesigner designer;
  designer.Form = designed.Form;
  CompLib->SetSelections(&designer, nullptr, &wanted);
  EXPECT_EQ(designer.Given, std::vector<int32_t>{1});
  designer.Form = nullptr;
}

// Registering b, a and then b again keeps each window once, in first-registration order. The
// selection and each modification reach both windows until b unregisters, after which only A
// hears.
TEST_F(Services, AHostsLibraryTellsItsWindowsInOrderOnceEachUntilTheyUnregister) {
  Start(ClassOf<TObjectLibrary>());
  std::vector<std::string> heard;
  TListeningWindow* a = new TListeningWindow("A", heard);
  TListeningWindow* b = new TListeningWindow("B", heard);
  CompLib->RegisterWindow(b);
  CompLib->RegisterWindow(a);
  CompLib->RegisterWindow(b);
  auto* list = new TComponentList;
  list->Add(a);
  list->Add(b);
  // The inspector's selection and the designer's modification are bound.
  GlobalInspector->SetSelections(list);
  auto* designer = new TObjEditor;
  designer->Modified();
  CompLib->UnregisterWindow(b);
  designer->Modified();
  EXPECT_EQ(heard, (std::vector<std::string>{"B selection 2", "A selection 2", "B modified", "A modified",
                                              "A modified"}));
  // The selection is cleared before the windows it holds are freed.
  GlobalInspector->ClearSelection();
  designer->Free();
  a->Free();
  b->Free();
}

// Shut-down clears CompLib and GlobalInspector and drops one library reference, leaving the extra
// AddRef. Restarting afterwards means the fixture's TearDown, which shuts down again, finds the
// unit started.
TEST_F(Services, ShutDownReleasesOneReferenceOfEachServiceAndFreesTheInspector) {
  Start();
  TILibrary* library = CompLib;
  library->AddRef();
  FinalizeObjStart();
  EXPECT_EQ(CompLib, nullptr);
  EXPECT_EQ(GlobalInspector, nullptr);
  EXPECT_EQ(library->RefCount(), 1);
  EXPECT_EQ(library->Release(), 0);
  InitializeObjStart();
}

}  // namespace
