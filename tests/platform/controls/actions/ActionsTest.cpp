/*
 * Loads a form from text that ties two buttons and three menu items to the actions of one action
 * list, shows it, and checks how the actions drive those clients. TActionsShown builds that form
 * for each test and finds clients by name. Its Press sends keys to a button's widget, so a
 * shortcut only counts if it is found from there. The tests cover state that flows from action to
 * client, which values streaming writes, running an action by click, menu and key, idle-time
 * updates, check groups, freeing, and the list's own events.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "ControlsTestSupport.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/controls/actions/Action.h"
#include "platform/controls/actions/ActionList.h"
#include "platform/controls/actions/ActionsUnit.h"
#include "platform/controls/menus/Menus.h"
#include "platform/controls/stdctrls/StdCtrls.h"
#include "platform/core/Streams.h"

namespace {

// Publishing these methods by name lets the text's OnExecute lines name SaveExecute and
// BoldExecute. Saves and Bolds count how often each action has run.
class TActionsForm : public TForm {
  MORVANE_CLASS(TActionsForm, TForm)

 public:
  using TForm::TForm;
  void SaveExecute(TObject*) { ++Saves; }
  void BoldExecute(TObject*) { ++Bolds; }
  int Saves = 0;
  int Bolds = 0;
  static void Publish(TPublisher<TActionsForm>& p) {
    p.Method<&TActionsForm::SaveExecute>("SaveExecute");
    p.Method<&TActionsForm::BoldExecute>("BoldExecute");
  }
};

// Values the action gives its clients are not in the clients' objects.
const char* const ActionsFormText = R"(object ActionsForm: TActionsForm
  Left = 0
  Top = 0
  Width = 320
  Height = 200
  Menu = MainMenu1
  object SaveButton: TButton
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    Action = actSave
    TabOrder = 0
  end
  object OwnCaptionButton: TButton
    Left = 8
    Top = 40
    Width = 75
    Height = 25
    Action = actSave
    Caption = 'Keep'
    TabOrder = 1
  end
  object ActionList1: TActionList
    Left = 200
    Top = 8
    object actSave: TAction
      Category = 'File'
      Caption = '&Save'
      Hint = 'Save|Save the file'
      ShortCut = 16467
      OnExecute = SaveExecute
    end
    object actBold: TAction
      AutoCheck = True
      Caption = '&Bold'
      GroupIndex = 1
      SecondaryShortCuts.Strings = (
        'Ctrl+B'
        'F5')
      OnExecute = BoldExecute
    end
    object actItalic: TAction
      AutoCheck = True
      Caption = '&Italic'
      Checked = True
      GroupIndex = 1
    end
  end
  object MainMenu1: TMainMenu
    Left = 240
    Top = 8
    object mFile: TMenuItem
      Caption = '&File'
      object mSave: TMenuItem
        Action = actSave
      end
      object mBold: TMenuItem
        Action = actBold
      end
      object mItalic: TMenuItem
        Action = actItalic
      end
    end
  end
end
)";

// The objects of a form's text, without the form's own properties (which
// the platform's form adds to).
std::string ObjectsOf(const std::string& text) { return text.substr(text.find("\n  object ")); }

// Menus and actions are initialized and the form and button classes registered before the text is
// read. Events are processed after Show so the shown form's pending work is done before the test
// starts.
struct TActionsShown {
  TActionsShown() {
    InitializeMenus();
    InitializeActions();
    RegisterClasses({TActionsForm::StaticClass(), TButton::StaticClass()});
    Form = new TActionsForm(nullptr);
    TextToComponent(ActionsFormText, Form);
    Form->Show();
    QApplication::processEvents();
  }
  ~TActionsShown() { Form->Free(); }
  template <class T>
  T* Find(const char* name) const {
    return ObjectAs<T>(Form->FindComponent(name));
  }
  // The menu bar's entry of an item of the File menu.
  QAction* MenuEntry(int index) const {
    // Entry 0 of the menu bar is the File menu, whose entries follow the text's order: 0 is mSave,
    // 1 is mBold.
    QMenu* file = Find<TMainMenu>("MainMenu1")->MenuBar()->actions()[0]->menu();
    return file->actions()[index];
  }
  void PressCtrlS() const { Press(Qt::Key_S, Qt::ControlModifier); }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    // Both events go to SaveButton's widget rather than to any action, so a key only runs an
    // action if its shortcut is found from that widget.
    QWidget* target = WidgetOf(Find<TButton>("SaveButton"));
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &up);
  }
  TActionsForm* Form;
};

// Clients copy the caption, hint, shortcut and checked state from their action, yet streaming
// writes only values a client set itself. The written text and a binary round trip both reproduce
// the objects exactly as given, with no Caption on SaveButton or the menu items.
TEST(Actions, ClientsTakeTheActionsStateAndTheFileKeepsOnlyTheirOwn) {
  TActionsShown shown;
  auto* list = shown.Find<TActionList>("ActionList1");
  auto* save = shown.Find<TAction>("actSave");
  // The three actions keep the text's order, so actSave is at index 0.
  ASSERT_EQ(list->ActionCount(), 3);
  EXPECT_EQ(list->Actions(0), save);
  EXPECT_EQ(save->ActionList(), list);
  EXPECT_EQ(save->Category(), "File");

  auto* button = shown.Find<TButton>("SaveButton");
  EXPECT_EQ(button->Action(), save);
  EXPECT_EQ(button->Caption(), "&Save");
  EXPECT_EQ(button->Hint(), "Save|Save the file");
  // A Caption written for this button in the text wins over the action's.
  EXPECT_EQ(shown.Find<TButton>("OwnCaptionButton")->Caption(), "Keep");
  auto* item = shown.Find<TMenuItem>("mSave");
  EXPECT_EQ(item->Caption(), "&Save");
  // The menu item takes the action's ShortCut, which the test expects to equal Ctrl+S.
  EXPECT_EQ(item->ShortCut(), TextToShortCut("Ctrl+S"));
  EXPECT_TRUE(shown.Find<TMenuItem>("mItalic")->Checked());

  EXPECT_EQ(ObjectsOf(ComponentToText(shown.Form)), ObjectsOf(ActionsFormText));
  TMemoryStream binary;
  WriteComponent(binary, shown.Form);
  binary.SetPosition(0);
  auto* copy = new TActionsForm(nullptr);
  ReadComponent(binary, copy);
  // The copy read from binary must write the same text, so nothing taken from the action was
  // stored in either form.
  EXPECT_EQ(ObjectsOf(ComponentToText(copy)), ObjectsOf(ActionsFormText));
  copy->Free();

  // A client that shows its own value keeps it when the action changes.
  save->SetCaption("Save &As");
  EXPECT_EQ(button->Caption(), "Save &As");
  EXPECT_EQ(item->Caption(), "Save &As");
  EXPECT_EQ(shown.Find<TButton>("OwnCaptionButton")->Caption(), "Keep");
}

// A click, the menu entry and Ctrl+S each add one to Saves. Disabling the action greys the
// button's widget and the menu entry, stops all three, and makes Execute return false.
TEST(Actions, TheButtonTheMenuAndTheShortCutRunTheActionUntilItIsDisabled) {
  TActionsShown shown;
  auto* button = shown.Find<TButton>("SaveButton");
  auto* save = shown.Find<TAction>("actSave");
  ClickAt(button, QPoint(20, 12));
  EXPECT_EQ(shown.Form->Saves, 1);
  shown.MenuEntry(0)->trigger();
  EXPECT_EQ(shown.Form->Saves, 2);
  shown.PressCtrlS();
  EXPECT_EQ(shown.Form->Saves, 3);

  save->SetEnabled(false);
  EXPECT_FALSE(button->Enabled());
  EXPECT_FALSE(WidgetOf(button)->isEnabled());
  EXPECT_FALSE(shown.Find<TMenuItem>("mSave")->Enabled());
  EXPECT_FALSE(shown.MenuEntry(0)->isEnabled());
  ClickAt(button, QPoint(20, 12));
  shown.PressCtrlS();
  EXPECT_EQ(shown.Form->Saves, 3);
  EXPECT_FALSE(save->Execute());

  save->SetEnabled(true);
  EXPECT_TRUE(WidgetOf(button)->isEnabled());
  // An OnClick of the button's own wins over the action.
  int own = 0;
  button->OnClick = [&](TObject*) { ++own; };
  ClickAt(button, QPoint(20, 12));
  EXPECT_EQ(own, 1);
  // Saves staying at 3 shows that the action did not run alongside the handler.
  EXPECT_EQ(shown.Form->Saves, 3);
}

// Each case's Bolds is the running total after its key. Ctrl+B gives 1 and F5 gives 2. B without
// Ctrl and Shift+F5 leave it at 2, so the modifiers must match exactly.
TEST(Actions, EachSecondaryShortCutRunsTheActionToo) {
  TActionsShown shown;
  auto* bold = shown.Find<TAction>("actBold");
  ASSERT_EQ(bold->SecondaryShortCuts()->Count(), 2);
  EXPECT_EQ(bold->SecondaryShortCuts()->ShortCuts(1), TextToShortCut("F5"));
  struct TCase {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    int Bolds;
  };
  const TCase cases[] = {{Qt::Key_B, Qt::ControlModifier, 1},
                         {Qt::Key_F5, Qt::NoModifier, 2},
                         {Qt::Key_B, Qt::NoModifier, 2},  // not without Ctrl
                         {Qt::Key_F5, Qt::ShiftModifier, 2}};
  for (const TCase& c : cases) {
    shown.Press(c.Key, c.Modifiers);
    EXPECT_EQ(shown.Form->Bolds, c.Bolds) << c.Key << " " << c.Modifiers;
  }
  // actBold starts unchecked, and AutoCheck flipped it on each of the two runs, leaving it off.
  EXPECT_FALSE(bold->Checked()) << "AutoCheck turned it twice";
  // A disabled action takes no key.
  bold->SetEnabled(false);
  shown.Press(Qt::Key_F5, Qt::NoModifier);
  EXPECT_EQ(shown.Form->Bolds, 2);
  // The list as set from code, and cleared.
  bold->SetEnabled(true);
  // SetText replaces the whole list, so F5 no longer runs the action and only Ctrl+Shift+K does,
  // giving 3.
  bold->SecondaryShortCuts()->SetText("Ctrl+Shift+K\n");
  shown.Press(Qt::Key_F5, Qt::NoModifier);
  shown.Press(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(shown.Form->Bolds, 3);
  bold->SecondaryShortCuts()->Clear();
  // An empty list is not written at all.
  EXPECT_EQ(ComponentToText(bold).find("SecondaryShortCuts"), std::string::npos);
}

// Each posted empty message gives HandleMessage something to take. Once it returns, the action's
// OnUpdate has run, so the button's Enabled follows canSave.
TEST(Actions, OnUpdateRunsWhenTheApplicationIsIdle) {
  TActionsShown shown;
  auto* save = shown.Find<TAction>("actSave");
  bool canSave = false;
  save->OnUpdate = [&](TObject*) { save->SetEnabled(canSave); };
  PostMessage(shown.Form->Handle(), WM_NULL, 0, 0);
  Application->HandleMessage();
  EXPECT_FALSE(shown.Find<TButton>("SaveButton")->Enabled());
  canSave = true;
  PostMessage(shown.Form->Handle(), WM_NULL, 0, 0);
  Application->HandleMessage();
  EXPECT_TRUE(shown.Find<TButton>("SaveButton")->Enabled());
}

// Triggering mBold runs actBold, and AutoCheck checks it. actItalic shares GroupIndex 1 and was
// checked in the text, so it becomes unchecked. Both menu items and the Qt menu entry show the
// change.
TEST(Actions, CheckingAnActionUnchecksItsGroupInEveryClient) {
  TActionsShown shown;
  auto* bold = shown.Find<TAction>("actBold");
  auto* italic = shown.Find<TAction>("actItalic");
  shown.MenuEntry(1)->trigger();  // AutoCheck
  EXPECT_EQ(shown.Form->Bolds, 1);
  EXPECT_TRUE(bold->Checked());
  EXPECT_FALSE(italic->Checked());
  EXPECT_TRUE(shown.Find<TMenuItem>("mBold")->Checked());
  EXPECT_FALSE(shown.Find<TMenuItem>("mItalic")->Checked());
  EXPECT_TRUE(shown.MenuEntry(1)->isChecked());
}

// Freeing the list leaves its actions owned by the form but detached, with Index -1. Freeing
// actSave then clears Action on its clients, and a click runs nothing. The button's caption no
// longer comes from an action, so it is written into the text.
TEST(Actions, FreeingTheActionOrTheListLeavesClientsAndActionsSound) {
  TActionsShown shown;
  auto* list = shown.Find<TActionList>("ActionList1");
  auto* bold = shown.Find<TAction>("actBold");
  list->Free();  // the actions stay with the form
  EXPECT_EQ(bold->ActionList(), nullptr);
  EXPECT_EQ(shown.Find<TAction>("actSave")->Index(), -1);

  shown.Find<TAction>("actSave")->Free();
  auto* button = shown.Find<TButton>("SaveButton");
  EXPECT_EQ(button->Action(), nullptr);
  EXPECT_EQ(shown.Find<TMenuItem>("mSave")->Action(), nullptr);
  ClickAt(button, QPoint(20, 12));
  EXPECT_EQ(shown.Form->Saves, 0);
  EXPECT_NE(ComponentToText(shown.Form).find("Caption = '&Save'"), std::string::npos);
}

}  // namespace

namespace {

// The list's OnExecute sees each run first. With handled set to true, the click never reaches
// SaveExecute. With it set to false, Ctrl+S goes on to the action. Both runs are recorded in seen.
TEST(Actions, TheListsOwnEventsComeFirstAndMayHandleTheAction) {
  TActionsShown shown;
  auto* list = shown.Find<TActionList>("ActionList1");
  auto* save = shown.Find<TAction>("actSave");
  auto* button = shown.Find<TButton>("SaveButton");
  std::vector<std::string> seen;
  bool handle = true;
  list->OnExecute = [&](TBasicAction* action, bool& handled) {
    seen.push_back(action->Name());
    handled = handle;
  };
  ClickAt(button, QPoint(20, 12));
  EXPECT_EQ(shown.Form->Saves, 0) << "handled by the list";
  handle = false;
  shown.PressCtrlS();
  EXPECT_EQ(shown.Form->Saves, 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"actSave", "actSave"}));

  // The list's OnUpdate may decide every action's state at idle time.
  save->OnUpdate = [&](TObject*) { save->SetEnabled(true); };
  // The button ends disabled, so this handled result decides the state over the action's own
  // OnUpdate, which would enable it.
  list->OnUpdate = [&](TBasicAction* action, bool& handled) {
    if (action == save) save->SetEnabled(false);
    handled = true;
  };
  PostMessage(shown.Form->Handle(), WM_NULL, 0, 0);
  Application->HandleMessage();
  EXPECT_FALSE(button->Enabled());
}

}  // namespace
