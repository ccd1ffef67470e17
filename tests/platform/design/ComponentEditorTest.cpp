// Component editors, the registration procedures and the service objects'
// reference counting.

#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/design/ComponentEditor.h"
#include "platform/design/ComponentRegistration.h"
#include "platform/design/ToolInterface.h"
#include "tests/platform/design/DesignTestSupport.h"

namespace {

using TNames = std::vector<std::string>;

// Shared by every editor in this file to record what ran; tests clear it before they compare.
TNames Log;

class TLabelEditor : public TComponentEditor {
  MORVANE_CLASS(TLabelEditor, TComponentEditor)
 public:
  // Two verbs; Edit is expected to run verb 0, so the log shows the "Align &Left" caption.
  int32_t GetVerbCount() override { return 2; }
  std::string GetVerb(int32_t index) override { return index == 0 ? "Align &Left" : "Align &Right"; }
  // The verb caption is logged as it stands, ampersand included, after the edited component's
  // name.
  void ExecuteVerb(int32_t index) override { Log.push_back(Component()->Name() + " " + GetVerb(index)); }
};

// Differs from TLabelEditor only in its class name, so the test can tell which of the two
// registrations was picked.
class TLaterLabelEditor : public TLabelEditor {
  MORVANE_CLASS(TLaterLabelEditor, TLabelEditor)
};

TEST(ComponentEditor, TheClosestAndLatestRegistrationWinsAndEditRunsTheFirstVerb) {
  // Registrations are global and last past this test; the later one for the same class is the one
  // expected to win.
  RegisterComponentEditor(ClassOf<TTestLabel>(), ClassOf<TLabelEditor>());
  RegisterComponentEditor(ClassOf<TTestLabel>(), ClassOf<TLaterLabelEditor>());
  TComponent form(nullptr);
  auto* label = new TTestLabel(&form);
  label->SetName("Label1");
  TRecordingDesigner designer;
  // The caller owns the editor that GetComponentEditor returns, hence the unique_ptr.
  std::unique_ptr<TComponentEditor> editor(GetComponentEditor(label, &designer));
  EXPECT_EQ(editor->ClassName(), "TLaterLabelEditor");
  EXPECT_EQ(editor->Designer(), &designer);
  Log.clear();
  editor->Edit();
  EXPECT_EQ(Log, (TNames{"Label1 Align &Left"}));

  TTestButton button(nullptr);
  // With no editor registered for TTestButton at this point, the lookup falls back to
  // TDefaultEditor, which has no verbs.
  std::unique_ptr<TComponentEditor> fallback(GetComponentEditor(&button, &designer));
  EXPECT_EQ(fallback->ClassName(), "TDefaultEditor");
  EXPECT_EQ(fallback->GetVerbCount(), 0);
}

TEST(DefaultEditor, EditCreatesTheHandlerOfThePreferredEvent) {
  TComponent form(nullptr);
  form.SetName("Form1");
  auto* button = new TTestButton(&form);
  button->SetName("Button1");
  TRecordingDesigner designer;
  // The designer's Root is the form that owns the button.
  designer.Root = &form;
  std::unique_ptr<TComponentEditor> editor(GetComponentEditor(button, &designer));
  // The default editor's Edit creates the handler for the preferred event, names it from the
  // component and the event ("Button1" + "Change"), and shows it.
  editor->Edit();
  // OnChange comes before OnClick in the order of preference.
  EXPECT_EQ(designer.Calls.back(), "ShowMethod Button1Change");
  EXPECT_TRUE(button->OnChange.Assigned());
  EXPECT_FALSE(button->OnClick.Assigned());
}

// Picks the first property it is shown whose name it wants, events or not.
class TCaptionEditor : public TDefaultEditor {
  MORVANE_CLASS(TCaptionEditor, TDefaultEditor)

 protected:
  // Called once for each property, in turn; setting Continue to false stops the walk, and the
  // third flag is left as it is.
  void EditProperty(TPropertyEditor* PropertyEditor, bool& Continue, bool&) override {
    Log.push_back(PropertyEditor->GetName());
    if (PropertyEditor->GetName() == "Caption") Continue = false;
  }
};

TEST(DefaultEditor, ADescendantIsShownEveryPropertyUntilItStops) {
  TTestButton button(nullptr);
  TRecordingDesigner designer;
  // This replaces the button's editor for every later lookup, so the test re-registers
  // TDefaultEditor at the end to undo it.
  RegisterComponentEditor(ClassOf<TTestButton>(), ClassOf<TCaptionEditor>());
  std::unique_ptr<TComponentEditor> editor(GetComponentEditor(&button, &designer));
  Log.clear();
  editor->Edit();
  // In declaration order, the inherited ones first, up to Caption and no further.
  EXPECT_EQ(Log, (TNames{"Name", "Tag", "Accelerator", "Alarm", "Align", "Bytes", "Caption"}));
  RegisterComponentEditor(ClassOf<TTestButton>(), ClassOf<TDefaultEditor>());
}

TEST(ComponentRegistration, ProceduresReachTheirVariablesOrRaiseWhenUnassigned) {
  // With no registration procedure assigned, each call raises EComponentError rather than doing
  // nothing.
  EXPECT_THROW(RegisterComponents("Standard", {ClassOf<TTestButton>()}), EComponentError);
  EXPECT_THROW(RegisterNoIcon({ClassOf<TTestButton>()}), EComponentError);
  EXPECT_THROW(RegisterNonActiveX({ClassOf<TTestButton>()}, axrComponentOnly), EComponentError);

  TNames calls;
  // Each class in the list becomes one "page:ClassName" entry, in the order given.
  RegisterComponentsProc = [&](const std::string& page, const TComponentClasses& classes) {
    for (TComponentClass c : classes) calls.push_back(page + ":" + c->ClassName());
  };
  RegisterNoIconProc = [&](const TComponentClasses& classes) {
    calls.push_back("NoIcon:" + classes.at(0)->ClassName());
  };
  RegisterComponents("Standard", {ClassOf<TTestButton>(), ClassOf<TTestLabel>()});
  RegisterNoIcon({ClassOf<TTestLabel>()});
  // The lambdas capture the local calls vector by reference, so they are cleared before the test
  // returns and the vector goes out of scope.
  RegisterComponentsProc = nullptr;
  RegisterNoIconProc = nullptr;
  EXPECT_EQ(calls, (TNames{"Standard:TTestButton", "Standard:TTestLabel", "NoIcon:TTestLabel"}));
}

class TCountedService : public TInterface {
  MORVANE_CLASS(TCountedService, TInterface)
 public:
  // The optional flag lets a test see when the destructor runs; with nullptr nothing is reported.
  explicit TCountedService(bool* freed = nullptr) : FFreed(freed) {}
  ~TCountedService() override {
    if (FFreed) *FFreed = true;
  }
 private:
  bool* FFreed;
};

TEST(TInterface, FreeReleasesOneReferenceAndTheLastOneFreesTheObject) {
  bool freed = false;
  auto* service = new TCountedService(&freed);
  // A new service starts with one reference, so the first AddRef returns 2.
  EXPECT_EQ(service->AddRef(), 2);
  // Free drops one reference instead of deleting outright, so the object survives while a
  // reference remains.
  service->Free();
  EXPECT_FALSE(freed);
  EXPECT_EQ(service->RefCount(), 1);
  EXPECT_EQ(service->GetVersion(), ServiceInterfaceVersion);
  // Releasing the last reference returns 0 and destroys the object, which sets the flag.
  EXPECT_EQ(service->Release(), 0);
  EXPECT_TRUE(freed);
}

}  // namespace
