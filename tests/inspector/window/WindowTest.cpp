// The inspector window: its form resource, the component selector, the
// inspector contract as the designer drives it, and the window's menu.

#include "InspectorTestSupport.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>

#include "platform/classes/Strings.h"
#include "platform/controls/extctrls/Panel.h"
#include "platform/controls/menus/MenuItem.h"
#include "platform/controls/menus/PopupMenu.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/Edit.h"
#include "platform/controls/tabs/PageControl.h"
#include "platform/windows/QtWindows.h"
#include "platform/windows/Windows.h"

namespace {

struct TWindowTest : TInspectorFixture {
  // Set when the fixture is built. The TInspectorFixture base is constructed first, so Inspector
  // is already assigned here. The pointer is copied once, so it keeps naming the selector the
  // window had at that moment.
  TCompsCombo* Selector = Inspector->Selector;
  // Copies the selector's item strings in list order on every call, so each check sees the list as
  // it is now.
  std::vector<std::string> Entries() const {
    std::vector<std::string> entries;
    for (int32_t i = 0; i < Selector->Items()->Count(); ++i) entries.push_back(Selector->Items()->Strings(i));
    return entries;
  }
  // An exact string match against a fresh snapshot, so an entry must be given whole, as in
  // "Button1: TButton".
  bool Listed(const std::string& entry) const {
    auto entries = Entries();
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
  }
  // Clicks an item of an open list where a user's click lands: the viewport.
  static void ClickItem(TPopupListbox* list, int32_t index) {
    // ItemRect is in the list's coordinates. The point is 10 pixels in from the item's left edge,
    // at its vertical middle: an item spanning Top 16 to Bottom 32 is hit at y 24.
    TRect item = list->ItemRect(index);
    QPoint at(item.Left + 10, (item.Top + item.Bottom) / 2);
    // The cast assumes the list's native widget is a scroll area. The item rectangle is then used
    // as a position inside its viewport.
    QWidget* viewport = static_cast<QAbstractScrollArea*>(WindowWidget(list->Handle()))->viewport();
    // Press first, then release. The press reports LeftButton as held and the release reports no
    // button held, which is the state Qt gives once the button is up.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, QPointF(at), viewport->mapToGlobal(QPointF(at)), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(viewport, &event);
    }
    // sendEvent delivers each event at once. Work the click sets off, such as closing the list,
    // runs here, before the caller checks.
    ProcessEvents();
  }
};

TEST_F(TWindowTest, FormResourceGivesTheWindowItsPagesAndMenu) {
  EXPECT_EQ(Inspector->Caption(), "Object Inspector");
  EXPECT_EQ(Inspector->BorderStyle(), bsSizeToolWin);
  EXPECT_EQ(Inspector->PropSheet->Caption(), "Properties");
  EXPECT_EQ(Inspector->MethodSheet->Caption(), "Events");
  EXPECT_EQ(Inspector->PropBook->ActivePage(), Inspector->PropSheet);
  EXPECT_EQ(Inspector->PopupMenu(), Inspector->LocalPopupMenu);
  EXPECT_EQ(Inspector->LocalPopupMenu->HelpContext(), 4735);
  struct TItem {
    TMenuItem* Item;
    const char* Caption;
    bool Enabled;
    int32_t HelpContext;
  };
  // Each row gives a menu item, its caption with the & accelerator mark, whether it is enabled and
  // its help context. The ASSERT stops the loop before a null item is dereferenced.
  for (TItem item : {TItem{Inspector->Revert, "&Revert to inherited", false, 0},
                     TItem{Inspector->Expand, "E&xpand", false, 2378},
                     TItem{Inspector->Collapse, "&Collapse", false, 2379},
                     TItem{Inspector->miStayontop, "&Stay on top", true, 2375},
                     TItem{Inspector->miHide, "&Hide", true, 2376},
                     TItem{Inspector->Help1, "H&elp", false, 2377}}) {
    ASSERT_NE(item.Item, nullptr) << item.Caption;
    EXPECT_EQ(item.Item->Caption(), item.Caption);
    EXPECT_EQ(item.Item->Enabled(), item.Enabled) << item.Caption;
    EXPECT_EQ(item.Item->HelpContext(), item.HelpContext) << item.Caption;
  }
}

TEST_F(TWindowTest, SelectorSitsAboveThePagesAndFollowsTheWidth) {
  // At width 300 the selector has a 3-pixel margin left, top and right, which is why its width is
  // the client width less 6. The page control starts 3 pixels below the selector and fills the
  // client area to the bottom edge.
  Inspector->SetWidth(300);
  ProcessEvents();
  EXPECT_EQ(Selector->Left(), 3);
  EXPECT_EQ(Selector->Top(), 3);
  EXPECT_EQ(Selector->Width(), Inspector->ClientWidth() - 6);
  EXPECT_EQ(Inspector->PropBook->Top(), Selector->Top() + Selector->Height() + 3);
  EXPECT_EQ(Inspector->PropBook->Width(), Inspector->ClientWidth());
  EXPECT_EQ(Inspector->PropBook->Top() + Inspector->PropBook->Height(), Inspector->ClientHeight());
}

TEST_F(TWindowTest, SelectorListsTheFormAndWhatItOwns) {
  EXPECT_EQ(Inspector->GetRoot(), Form);
  // The root form comes first, followed by the components it owns in the order given here. Button3
  // sits inside Panel1 and still appears.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Form1: TForm", "Button1: TButton", "Button2: TButton",
                                                  "Edit1: TEdit", "Panel1: TPanel", "Button3: TButton"}));
  Click(Button2);
  EXPECT_EQ(Selector->Text(), "Button2: TButton");
  // Index 2 rather than 1 because the form's own entry takes index 0.
  EXPECT_EQ(Selector->ItemIndex(), 2);
  // The shift-click adds Button1 to the selection, leaving two components selected.
  Click(Button1, {5, 5}, Qt::ShiftModifier);
  EXPECT_EQ(Selector->Text(), "") << "several components have no single entry";
}

TEST_F(TWindowTest, ChoosingAnEntryInspectsTheComponentAndSelectsItOnTheForm) {
  Click(Button1);
  MousePress(Selector, {10, Selector->Height() / 2});
  MouseRelease(Selector, {10, Selector->Height() / 2});
  ASSERT_TRUE(Selector->List->DroppedDown);
  // Index 1 is Button1, the entry after the form. Item 3 below is Edit1.
  EXPECT_EQ(Selector->List->ItemIndex(), 1) << "the list opens on the shown entry";
  ClickItem(Selector->List, 3);
  EXPECT_FALSE(Selector->List->DroppedDown);
  EXPECT_EQ(Selector->Text(), "Edit1: TEdit");
  ASSERT_EQ(Inspector->GetSelection()->Count(), 1);
  EXPECT_EQ(Inspector->GetSelection()->Items(0), Edit1);
  // Choosing an entry must reach both the inspector's selection and the designer's, each holding
  // only Edit1.
  ASSERT_EQ(Designer->Selection.size(), 1u);
  EXPECT_EQ(Designer->Selection[0], Edit1);
  EXPECT_GE(RowOf(Inspector->PropGrid, "Text"), 0);
}

TEST_F(TWindowTest, ClickingElsewhereInTheWindowClosesTheSelectorsList) {
  Click(Button1);
  MousePress(Selector, {10, Selector->Height() / 2});
  MouseRelease(Selector, {10, Selector->Height() / 2});
  ASSERT_TRUE(Selector->List->DroppedDown);
  // A click in a property cell closes the open list but leaves the inspected component unchanged.
  ClickCell(Inspector->PropGrid, 1, 2, 40);
  EXPECT_FALSE(Selector->List->DroppedDown);
  EXPECT_EQ(Inspector->GetSelection()->Items(0), Button1);
}

TEST_F(TWindowTest, DeletingTheInspectedComponentClearsTheInspector) {
  Click(Button1);
  SelectRow(Inspector->PropGrid, "Width");
  // Leaves an uncommitted edit in the Width editor while the component it belongs to is deleted.
  TypeText(Editor(), "5");
  Click(Button1);
  KeyStroke(Form, Qt::Key_Delete);
  ProcessEvents();
  ASSERT_EQ(Form->FindComponent("Button1"), nullptr);
  // The component is gone, so the fixture's pointer to it is cleared.
  Button1 = nullptr;
  // What the designer selects next is the designer's; it is alive.
  if (TComponentList* selection = Inspector->GetSelection()) {
    auto* next = ObjectAs<TComponent>(selection->Items(0));
    EXPECT_TRUE(next == Form || Form->FindComponent(next->Name()) == next);
  }
  EXPECT_FALSE(Listed("Button1: TButton"));
  Click(Button2);
  EXPECT_EQ(Inspector->GetSelection()->Items(0), Button2);
}

TEST_F(TWindowTest, RenamingChangesTheEntryAndTheSelectorText) {
  Click(Button1);
  SelectRow(Inspector->PropGrid, "Name");
  Editor()->SelectAll();
  TypeText(Editor(), "btnGo");
  TypeKey(Editor(), Qt::Key_Return, "\r");
  EXPECT_EQ(Button1->Name(), "btnGo");
  EXPECT_EQ(Selector->Text(), "btnGo: TButton");
  EXPECT_TRUE(Listed("btnGo: TButton"));
  Button2->SetName("btnOther");
  EXPECT_TRUE(Listed("btnOther: TButton"));
  EXPECT_EQ(Selector->Text(), "btnGo: TButton") << "another component's rename leaves the text";
}

TEST_F(TWindowTest, SameSelectionAgainRebuildsNothing) {
  int32_t changes = 0;
  // Counts how often the selection is reported as changed.
  OnSelectionChanged = [&](TComponentList*) { ++changes; };
  auto select = [&](std::initializer_list<TPersistent*> items) {
    // Each call builds a new list, so equality must come from the list's members and their order,
    // not from the list object.
    auto* list = new TComponentList();
    for (TPersistent* item : items) list->Add(item);
    Inspector->SetSelections(list);
  };
  select({Button1, Edit1});
  TPropObject* first = Inspector->PropGrid->VisibleRow(0);
  select({Button1, Edit1});
  EXPECT_EQ(changes, 1);
  // The same row object at the top shows the grid was not rebuilt.
  EXPECT_EQ(Inspector->PropGrid->VisibleRow(0), first) << "the same rows";
  select({Edit1, Button1});
  EXPECT_EQ(changes, 2) << "another order is another selection";
  // Cleared because the handler captures the local counter by reference and must not be called
  // after the test returns.
  OnSelectionChanged = {};
}

TEST_F(TWindowTest, AnObjectTheSelectorDoesNotListShowsItsNamePath) {
  // Created with no owner, so no form lists it and the selector can only show its name.
  auto* loose = new TButton(nullptr);
  loose->SetName("Loose");
  Inspector->InspectObject(loose);
  EXPECT_EQ(Selector->Text(), "Loose");
  EXPECT_EQ(Selector->ItemIndex(), -1);
  SelectRow(Inspector->PropGrid, "Width");
  // An edit is pending in the Width editor when the object is freed.
  TypeText(Editor(), "5");
  loose->Free();
  EXPECT_EQ(Inspector->GetSelection(), nullptr) << "a freed component leaves nothing inspected";
  EXPECT_FALSE(Inspector->PropGrid->Visible());
  EXPECT_FALSE(Inspector->MethodGrid->Visible());
  EXPECT_EQ(Inspector->PropGrid->VisibleCount(), 0);
}

TEST_F(TWindowTest, ComponentsMadeInBulkAppearAtEndUpdateInOrder) {
  // Components made between BeginUpdate and EndUpdate are not listed until EndUpdate.
  Inspector->BeginUpdate();
  auto* first = new TButton(Form);
  first->SetName("Button8");
  auto* second = new TButton(Form);
  second->SetName("Button9");
  auto* inner = new TButton(Panel1);
  inner->SetName("Inner");
  EXPECT_FALSE(Listed("Button8: TButton"));
  Inspector->EndUpdate();
  auto entries = Entries();
  ASSERT_GE(entries.size(), 2u);
  // Form-owned components are added at the end in creation order: Button8 second to last, Button9
  // last.
  EXPECT_EQ(entries[entries.size() - 2], "Button8: TButton");
  EXPECT_EQ(entries.back(), "Button9: TButton");
  EXPECT_FALSE(Listed("Inner: TButton")) << "only what the form owns is listed";
  EXPECT_EQ(Inspector->PendingComponents, nullptr);
}

TEST_F(TWindowTest, AnotherRootReplacesTheEntries) {
  // A local form. The root is set back to Form before the test ends, so the inspector is not left
  // on a destroyed form.
  TDesignedForm other;
  other.Form->SetName("Form2");
  AddControl<TEdit>(other.Form, other.Form, "Edit9", 8, 8, 80, 24);
  Click(Button1);
  Inspector->SetRoot(other.Form);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Form2: TForm", "Edit9: TEdit"}));
  EXPECT_EQ(Inspector->GetSelection(), nullptr);
  Inspector->SetRoot(Form);
}

TEST_F(TWindowTest, TheDefaultDesignerStandsInWhenNoneIsGiven) {
  TObjEditor* own = Inspector->DefaultDesigner;
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(Inspector->GetEditor(), Designer) << "the attached designer set itself";
  // With no editor given, the inspector uses its own DefaultDesigner and points it back at itself.
  Inspector->SetEditor(nullptr);
  EXPECT_EQ(Inspector->GetEditor(), own);
  EXPECT_EQ(own->Inspector, Inspector);
  Inspector->SetEditor(Designer);
  EXPECT_EQ(Designer->Inspector, Inspector);
}

TEST_F(TWindowTest, ClosingHidesTheWindowAndStayOnTopKeepsTheFocus) {
  Click(Button1);
  SelectRow(Inspector->PropGrid, "Width");
  // The Width editor holds the focus. Toggling stay-on-top must leave that editor as the active
  // control.
  TWinControl* active = Inspector->ActiveControl();
  Inspector->miStayontop->Click();
  EXPECT_TRUE(Inspector->miStayontop->Checked());
  EXPECT_EQ(Inspector->FormStyle(), fsStayOnTop);
  EXPECT_EQ(Inspector->ActiveControl(), active);
  Inspector->miStayontop->Click();
  EXPECT_EQ(Inspector->FormStyle(), fsNormal);
  Inspector->Close();
  ProcessEvents();
  EXPECT_FALSE(Inspector->Visible());
  Inspector->Show();
  Inspector->miHide->Click();
  EXPECT_FALSE(Inspector->Visible());
}

TEST_F(TWindowTest, EventsPageListsTheEventsOfTheSelection) {
  Click(Button1);
  // Switch to the events page before selecting Edit1, so the events grid is filled for Edit1.
  Inspector->PropBook->SetActivePage(Inspector->MethodSheet);
  Click(Edit1);
  TPropGrid* events = Inspector->MethodGrid;
  EXPECT_TRUE(events->Visible());
  EXPECT_GE(RowOf(events, "OnChange"), 0);
  EXPECT_TRUE(events->VisibleRow(0)->InheritsFrom(TMethodObject::StaticClass()));
  // A negative RowOf means the row is absent. Properties such as Width are not listed among the
  // events.
  EXPECT_LT(RowOf(events, "Width"), 0);
}

}  // namespace
