// The design popup menu that a right press opens: its items and their
// enabling, the component editor's verbs on top, and what each command
// hands to its dialog and does with the answer.

#include "CommandsFixture.h"
#include "designer/AlignmentCodes.h"
#include "designer/DesignDialogs.h"
#include "platform/controls/extctrls/Panel.h"
#include "platform/controls/menus/MenuItem.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/design/ComponentEditor.h"

namespace {

// The fixed items' captions joined by '|', as the responder reports a menu; '-' is the separator.
const char* const FixedItems =
    "Align To &Grid|Bring To &Front|Send To &Back|Revert to &inherited|-|&Align...|&Size...|"
    "Scal&e...|Tab &Order...|&Creation Order...";

// A panel whose component editor offers two verbs and records what it runs.
class TVerbPanel : public TPanel {
  // A class of its own, so that a component editor can be registered for this panel alone.
  MORVANE_CLASS(TVerbPanel, TPanel)
 public:
  using TPanel::TPanel;
};
// Verb indexes run by TTwoVerbEditor, cleared by the test that uses it.
std::vector<int32_t> VerbsRun;
class TTwoVerbEditor : public TComponentEditor {
  MORVANE_CLASS(TTwoVerbEditor, TComponentEditor)
 public:
  int32_t GetVerbCount() override { return 2; }
  std::string GetVerb(int32_t Index) override { return Index == 0 ? "&Load..." : "&Clear"; }
  void ExecuteVerb(int32_t Index) override { VerbsRun.push_back(Index); }
};

struct TPopupFixture : TCommandsFixture {
  TButton* A = AddControl<TButton>(Form, Form, "A", 13, 7, 60, 24);
  TButton* B = AddControl<TButton>(Form, Form, "B", 100, 50, 60, 24);
  TPanel* Panel = AddControl<TPanel>(Form, Form, "Panel", 200, 100, 150, 120);
  TButton* Inner = AddControl<TButton>(Form, Panel, "Inner", 10, 10, 60, 24);
  TModalResponder Responder;

  TPopupFixture() { ProcessEvents(); }
  // The dialog hooks are globals set by tests, so they are cleared here to keep one test's hook
  // from reaching the next.
  ~TPopupFixture() override {
    ShowAlignDialogProc = nullptr;
    ShowSizeDialogProc = nullptr;
    EditTabOrderProc = nullptr;
    EditCreationOrderProc = nullptr;
  }
  // A right click with the menu answered by choosing Choice, or cancelled
  // when Choice is empty; answers what the menu offered.
  std::string RightClick(TControl* Control, std::vector<std::string> Choice = {},
                         QPoint At = {5, 5}) {
    // The answer is queued before the press; an empty Choice cancels the menu.
    if (Choice.empty())
      Responder.Answer(mrCancel);
    else
      Responder.Choose(std::move(Choice));
    MousePress(Control, At, Qt::NoModifier, Qt::RightButton);
    MouseRelease(Control, At, Qt::NoModifier, Qt::RightButton);
    ProcessEvents();
    // A queued answer still pending means no menu consumed it.
    EXPECT_EQ(Responder.Pending(), 0u) << "the menu was not shown";
    return Responder.Requests().empty() ? "" : Responder.Requests().back().Text;
  }
  // Enabled flags in menu order, including the separator's.
  std::vector<bool> Enabling() const {
    std::vector<bool> enabled;
    TMenuItem* items = Designer->PopupMenu->Items();
    for (int32_t i = 0; i < items->Count(); ++i) enabled.push_back(items->Items(i)->Enabled());
    return enabled;
  }
};

// Pressing on the bare form leaves the first four items and Align and Size disabled. With A
// selected, only Revert and Scale stay disabled. The separator, Tab Order and Creation Order are
// enabled in both cases.
TEST_F(TPopupFixture, OffersTheFixedItemsEnabledByTheSelection) {
  EXPECT_EQ(RightClick(Form, {}, {300, 250}), FixedItems);
  EXPECT_EQ(Enabling(), std::vector<bool>({false, false, false, false, true, false, false, false,
                                           true, true}));
  EXPECT_EQ(RightClick(A), FixedItems) << "a button's default editor has no verbs";
  EXPECT_EQ(Enabling(), std::vector<bool>({true, true, true, false, true, true, true, false,
                                           true, true}));
  EXPECT_EQ(Responder.Requests().back().Kind, mrkMenu);
}

// With only the form selected, choosing the disabled Align item never reaches the dialog hook.
TEST_F(TPopupFixture, ADisabledItemCannotBeChosen) {
  bool asked = false;
  ShowAlignDialogProc = [&](uint8_t&, uint8_t&) { asked = true; };
  RightClick(Form, {"&Align..."}, {300, 250});
  EXPECT_FALSE(asked);
}

// With one component selected, its editor's verbs come first, then a separator. Verbs are tagged
// index + 1, the separator 255 and the first fixed item 0.
TEST_F(TPopupFixture, TheComponentEditorsVerbsComeFirstForOneSelectedComponent) {
  RegisterComponentEditor(TVerbPanel::StaticClass(), TTwoVerbEditor::StaticClass());
  auto* verbPanel = AddControl<TVerbPanel>(Form, Form, "VerbPanel", 20, 150, 100, 80);
  ProcessEvents();
  VerbsRun.clear();
  const std::string withVerbs = std::string("&Load...|&Clear|-|") + FixedItems;
  EXPECT_EQ(RightClick(verbPanel, {"&Clear"}), withVerbs);
  EXPECT_EQ(VerbsRun, std::vector<int32_t>{1});
  TMenuItem* items = Designer->PopupMenu->Items();
  EXPECT_EQ(items->Items(0)->Tag(), 1);
  EXPECT_EQ(items->Items(1)->Tag(), 2);
  EXPECT_EQ(items->Items(2)->Tag(), 255);
  EXPECT_EQ(items->Items(3)->Tag(), 0);

  EXPECT_EQ(RightClick(verbPanel, {"&Load..."}), withVerbs) << "shown again, not doubled";
  EXPECT_EQ(VerbsRun, std::vector<int32_t>({1, 0}));

  // With a second component selected the grab hides and the verbs go.
  MousePress(A, {5, 5}, Qt::ShiftModifier);
  MouseRelease(A, {5, 5}, Qt::ShiftModifier);
  EXPECT_EQ(RightClick(verbPanel), FixedItems);
  EXPECT_EQ(Designer->PopupMenu->Items()->Count(), 10);
}

TEST_F(TPopupFixture, AlignHandsBothCodesOnHorizontalFirst) {
  // Spacing B, A re-orders them left to right, so the tops then follow A:
  // had the vertical code gone first, they would follow B.
  Select({B, A});
  ShowAlignDialogProc = [](uint8_t& Horz, uint8_t& Vert) {
    EXPECT_EQ(Horz, 0);
    EXPECT_EQ(Vert, 0);
    Horz = acHorzSpaceEqually;
    Vert = acTops;
  };
  RightClick(B, {"&Align..."});
  EXPECT_EQ(Selected(), "A,B");
  EXPECT_EQ(B->BoundsRect(), Bounds(100, 7, 60, 24));
  EXPECT_EQ(A->BoundsRect(), Bounds(13, 7, 60, 24));
  // One Modified notification for each code applied.
  EXPECT_EQ(ModifiedCalls(), 2u);
}

// A dialog that leaves both codes at 0 applies nothing.
TEST_F(TPopupFixture, ACancelledAlignChangesNothing) {
  Select({A, B});
  ShowAlignDialogProc = [](uint8_t&, uint8_t&) {};
  RightClick(B, {"&Align..."});
  EXPECT_EQ(B->BoundsRect(), Bounds(100, 50, 60, 24));
  EXPECT_FALSE(Designer->IsModified);
}

// Size runs even when the dialog changes nothing: the selection still loses Inner, whose parent is
// not A's, while the sizes stay as they were. The second answer sets the width to 90 and grows the
// height to the largest, 24.
TEST_F(TPopupFixture, SizeRunsEvenWhenCancelledAndSoKeepsOnlyTheFirstsParent) {
  Select({A, Inner, B});
  bool asked = false;
  ShowSizeDialogProc = [&](uint8_t&, uint8_t&, int32_t&, int32_t&) { asked = true; };
  RightClick(B, {"&Size..."});
  EXPECT_TRUE(asked);
  EXPECT_EQ(Selected(), "A,B");
  EXPECT_EQ(B->BoundsRect(), Bounds(100, 50, 60, 24));
  EXPECT_FALSE(Designer->IsModified);

  ShowSizeDialogProc = [](uint8_t& W, uint8_t& H, int32_t& Width, int32_t&) {
    W = scAbsolute;
    H = scGrowToLargest;
    Width = 90;
  };
  RightClick(B, {"&Size..."});
  EXPECT_EQ(A->BoundsRect(), Bounds(13, 7, 90, 24));
  EXPECT_EQ(B->BoundsRect(), Bounds(100, 50, 90, 24));
}

// A snaps from 13,7 to 8,0; the order commands then move it to index 0 and to the last index.
TEST_F(TPopupFixture, SnappingAndOrderingFromTheMenu) {
  RightClick(A, {"Align To &Grid"});
  EXPECT_EQ(A->BoundsRect(), Bounds(8, 0, 60, 24));
  RightClick(A, {"Send To &Back"});
  EXPECT_EQ(Form->Controls(0), A);
  RightClick(A, {"Bring To &Front"});
  EXPECT_EQ(Form->Controls(Form->ControlCount() - 1), A);
}

// Where the right press lands and which container's tab order is edited.
TEST_F(TPopupFixture, TabOrderEditsTheGrabbedControlsNearestContainer) {
  // Inner's press edits Panel, Panel's own press edits Panel, and both the bare form and A with B
  // edit the form. A false answer applies nothing; a true one marks the form and notifies once.
  std::vector<TWinControl*> asked;
  bool answer = false;
  EditTabOrderProc = [&](TWinControl* Parent) {
    asked.push_back(Parent);
    return answer;
  };
  RightClick(Inner, {"Tab &Order..."});
  RightClick(Panel, {"Tab &Order..."}, {100, 100});
  RightClick(Form, {"Tab &Order..."}, {300, 250});
  Select({A, B});
  RightClick(A, {"Tab &Order..."});
  EXPECT_EQ(asked, std::vector<TWinControl*>({Panel, Panel, Form, Form}));
  EXPECT_FALSE(Designer->IsModified) << "nothing was applied";

  answer = true;
  Inspector.ClearCalls();
  RightClick(A, {"Tab &Order..."});
  EXPECT_TRUE(Designer->IsModified);
  EXPECT_EQ(ModifiedCalls(), 1u);
}

// Both presses hand the form to the hook. Accepting marks the form modified but sends no Modified
// notification.
TEST_F(TPopupFixture, CreationOrderEditsTheDesignedRootAndOnlyMarksTheForm) {
  std::vector<TComponent*> asked;
  bool answer = false;
  EditCreationOrderProc = [&](TComponent* Root) {
    asked.push_back(Root);
    return answer;
  };
  RightClick(A, {"&Creation Order..."});
  EXPECT_FALSE(Designer->IsModified);
  answer = true;
  Inspector.ClearCalls();
  RightClick(Form, {"&Creation Order..."}, {300, 250});
  EXPECT_EQ(asked, std::vector<TComponent*>({Form, Form}));
  EXPECT_TRUE(Designer->IsModified);
  EXPECT_EQ(ModifiedCalls(), 0u) << "the inspector shows nothing that changed";
}

}  // namespace
