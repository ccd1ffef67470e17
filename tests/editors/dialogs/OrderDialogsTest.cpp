// The "Edit Tab Order" and "Creation Order" dialogs: what they list, the
// editing of the order by the arrows and by dragging, and how the new
// order is applied.

#include <gtest/gtest.h>

#include <functional>

#include "EditorsTestSupport.h"
#include "editors/ObjCreat.h"
#include "editors/ObjTab.h"
#include "platform/classes/ObjectText.h"
#include "platform/controls/extctrls/BitBtn.h"
#include "platform/controls/extctrls/Panel.h"
#include "platform/controls/extctrls/Timer.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/Edit.h"
#include "platform/controls/stdctrls/Label.h"
#include "platform/controls/stdctrls/ListBox.h"
#include "platform/graphics/Bitmap.h"

namespace {

using TDialogWork = std::function<void(TOrderListDialog* Dialog)>;

// A panel holding three edits, a label and an inner panel with an edit of
// its own, on a shown form.
struct TTabOrderFixture : ::testing::Test {
  // Members are initialised in declaration order, so Panel's children are created as Edit1,
  // Label1, Edit2, Inner, Edit3, with InnerEdit inside Inner. Label1 is not windowed and does not
  // appear in the tab order list.
  TDesignedForm Designed{400, 300};
  TForm* Form = Designed.Form;
  TPanel* Panel = AddControl<TPanel>(Form, Form, "Panel", 10, 10, 300, 200);
  TEdit* Edit1 = AddControl<TEdit>(Form, Panel, "Edit1", 10, 10, 100, 21);
  TLabel* Label1 = AddControl<TLabel>(Form, Panel, "Label1", 120, 10, 60, 13);
  TEdit* Edit2 = AddControl<TEdit>(Form, Panel, "Edit2", 10, 40, 100, 21);
  TPanel* Inner = AddControl<TPanel>(Form, Panel, "Inner", 150, 40, 120, 80);
  TEdit* InnerEdit = AddControl<TEdit>(Form, Inner, "InnerEdit", 10, 10, 100, 21);
  TEdit* Edit3 = AddControl<TEdit>(Form, Panel, "Edit3", 10, 70, 100, 21);
  TModalResponder Responder;
  std::string Listed;

  TTabOrderFixture() { ProcessEvents(); }
  // Runs EditTabOrder on Container with the dialog answered by Result after
  // Work, and records what the dialog listed when it opened.
  bool Edit(TWinControl* Container, TModalResult Result, TDialogWork Work = {}) {
    // Listed is taken as soon as the dialog opens, before Work changes anything. The test expects
    // EditTabOrder's result to be true only when an arrow was pressed or an item was dragged and
    // the dialog was closed with OK.
    Responder.Answer(Result, [&](TModalRequest& r) {
      auto* dialog = ObjectAs<TTabOrderDlg>(r.Form);
      Listed = ItemsOf(dialog->TabList);
      if (Work) Work(dialog);
    });
    return EditTabOrder(Container);
  }
  // GetTabOrderList may yield controls nested deeper, such as InnerEdit. The parent check keeps
  // only Container's direct children, joined by commas.
  std::string TabOrderOf(TWinControl* Container) const {
    std::string names;
    std::vector<TWinControl*> order;
    Container->GetTabOrderList(order);
    for (TWinControl* c : order)
      if (c->Parent() == Container) names += (names.empty() ? "" : ",") + c->Name();
    return names;
  }
};

// A press and release on the item's point selects it the way a user's click does.
void SelectItem(TOrderListDialog* Dialog, int32_t Index) {
  TListBox* list = Dialog->OrderList();
  ListMouse(list, lmPress, ItemPoint(list, Index));
  ListMouse(list, lmRelease, ItemPoint(list, Index));
}

TEST_F(TTabOrderFixture, ListsTheContainersOwnWindowedChildrenInTabOrder) {
  EXPECT_FALSE(Edit(Panel, mrOk, [](TOrderListDialog* d) {
    EXPECT_EQ(d->Caption(), "Edit Tab Order");
    EXPECT_EQ(d->ClientWidth(), 273);
    EXPECT_EQ(d->ClientHeight(), 258);
    EXPECT_EQ(d->Label1->Caption(), "&Controls listed in tab order:");
    EXPECT_EQ(d->Label1->FocusControl(), d->OrderList());
    EXPECT_EQ(d->UpButton->NumGlyphs(), 2);
  })) << "OK without working on the order applies nothing";
  EXPECT_EQ(Listed, "Edit1: TEdit|Edit2: TEdit|Inner: TPanel|Edit3: TEdit");
  // On the form, only its direct windowed child Panel is listed; the edits inside the panel are
  // not.
  EXPECT_TRUE(Edit(Form, mrCancel) == false);
  EXPECT_EQ(Listed, "Panel: TPanel");
}

TEST_F(TTabOrderFixture, TheArrowsMoveTheSelectedItemAndOkAppliesTheOrder) {
  EXPECT_TRUE(Edit(Panel, mrOk, [](TOrderListDialog* d) {
    // Starting from Edit1, Edit2, Inner, Edit3: selecting Edit3 and pressing Up twice gives Edit1,
    // Edit3, Edit2, Inner, with the selection following to index 1. Selecting Edit2 at index 2 and
    // pressing Down gives Edit1, Edit3, Inner, Edit2.
    SelectItem(d, 3);
    EXPECT_EQ(d->OrderList()->ItemIndex(), 3);
    ClickOn(d->UpButton);
    ClickOn(d->UpButton);
    EXPECT_EQ(d->OrderList()->ItemIndex(), 1);
    SelectItem(d, 2);
    ClickOn(d->DownButton);
    EXPECT_EQ(ItemsOf(d->OrderList()), "Edit1: TEdit|Edit3: TEdit|Inner: TPanel|Edit2: TEdit");
  }));
  EXPECT_EQ(TabOrderOf(Panel), "Edit1,Edit3,Inner,Edit2");
  EXPECT_EQ(Edit3->TabOrder(), 1);
  EXPECT_EQ(Edit2->TabOrder(), 3);
}

TEST_F(TTabOrderFixture, PressingAnArrowCountsAsAChangeEvenWhenNothingMoves) {
  EXPECT_TRUE(Edit(Panel, mrOk, [](TOrderListDialog* d) {
    // Neither press moves anything, yet Edit returns true. The order stays as it was.
    ClickOn(d->DownButton);  // nothing selected
    SelectItem(d, 0);
    ClickOn(d->UpButton);  // already first
  }));
  EXPECT_EQ(TabOrderOf(Panel), "Edit1,Edit2,Inner,Edit3");

  auto* empty = AddControl<TPanel>(Form, Form, "Empty", 320, 10, 60, 60);
  // An empty panel lists nothing, and OK alone returns false. Pressing Up on the empty list still
  // makes Edit return true.
  EXPECT_FALSE(Edit(empty, mrOk));
  EXPECT_EQ(Listed, "");
  EXPECT_TRUE(Edit(empty, mrOk, [](TOrderListDialog* d) { ClickOn(d->UpButton); }));
}

TEST_F(TTabOrderFixture, CancelAppliesNothing) {
  EXPECT_FALSE(Edit(Panel, mrCancel, [](TOrderListDialog* d) {
    SelectItem(d, 3);
    ClickOn(d->UpButton);
  }));
  EXPECT_EQ(TabOrderOf(Panel), "Edit1,Edit2,Inner,Edit3");
}

// Dragging starts once the mouse has moved past the threshold and drops the
// item onto the place of the item under the pointer. The dialog is shown, so
// that the pointer finds the list on the screen.
TEST_F(TTabOrderFixture, DraggingAnItemMovesItWhereItIsDropped) {
  // Showing the dialog puts the list on screen for the pointer. The 2-pixel move passes the drag
  // threshold, and the drop on item 2 takes Edit1 from the top to index 2 while the others move up
  // one place.
  EXPECT_TRUE(Edit(Panel, mrOk, [](TOrderListDialog* d) {
    d->Show();
    ProcessEvents();
    TListBox* list = d->OrderList();
    ListMouse(list, lmPress, ItemPoint(list, 0));
    ListMouse(list, lmMove, ItemPoint(list, 0) + QPoint(0, 2));
    ListMouse(list, lmMove, ItemPoint(list, 2));
    ListMouse(list, lmRelease, ItemPoint(list, 2));
    EXPECT_EQ(ItemsOf(list), "Edit2: TEdit|Inner: TPanel|Edit1: TEdit|Edit3: TEdit");
    EXPECT_EQ(list->ItemIndex(), 2);

    // Below the last item there is no place to drop on.
    const QPoint below = ItemPoint(list, 4) + QPoint(0, 20);
    ListMouse(list, lmPress, ItemPoint(list, 1));
    ListMouse(list, lmMove, below);
    ListMouse(list, lmRelease, below);
    EXPECT_EQ(ItemsOf(list), "Edit2: TEdit|Inner: TPanel|Edit1: TEdit|Edit3: TEdit");
  }));
  EXPECT_EQ(TabOrderOf(Panel), "Edit2,Inner,Edit1,Edit3");
}

TEST_F(TTabOrderFixture, APlainClickOnAnItemDropsNothing) {
  Edit(Panel, mrCancel, [](TOrderListDialog* d) {
    d->Show();
    ProcessEvents();
    TListBox* list = d->OrderList();
    ListMouse(list, lmPress, ItemPoint(list, 1));
    // A 1,1 move stays inside the threshold, so no drag starts and the press only selects item 1.
    ListMouse(list, lmMove, ItemPoint(list, 1) + QPoint(1, 1));
    ListMouse(list, lmRelease, ItemPoint(list, 1) + QPoint(1, 1));
    EXPECT_FALSE(d->Changed()) << "the mouse stayed within the threshold";
    EXPECT_EQ(list->ItemIndex(), 1);
    ListMouse(list, lmPress, ItemPoint(list, 4) + QPoint(0, 20));
    EXPECT_FALSE(list->Dragging()) << "a press below the last item starts nothing";
    ListMouse(list, lmRelease, ItemPoint(list, 4) + QPoint(0, 20));
  });
}

// A form with a button and three timers, designed, so that saving writes
// the form stream.
struct TCreationOrderFixture : ::testing::Test {
  TRecordingInspector Inspector;
  TDesignedForm Designed{300, 200};
  TForm* Form = Designed.Form;
  TButton* Button1 = AddControl<TButton>(Form, Form, "Button1", 10, 10, 75, 25);
  TModalResponder Responder;
  std::string Listed;

  // The timer is owned by Form, so it joins the form's components after those already there. It is
  // disabled so it never fires during a test.
  TTimer* AddTimer(const std::string& Name) {
    auto* timer = new TTimer(Form);
    timer->SetName(Name);
    timer->SetEnabled(false);
    return timer;
  }
  // Listed is taken when the dialog opens. EditCreationOrder lists only the form's non-visual
  // components, so the buttons are never shown.
  bool Edit(TModalResult Result, TDialogWork Work = {}) {
    Responder.Answer(Result, [&](TModalRequest& r) {
      auto* dialog = ObjectAs<TCreationOrderDlg>(r.Form);
      EXPECT_EQ(dialog->Caption(), "Creation Order");
      EXPECT_EQ(dialog->Label1->Caption(), "&Creation order of non-visual components:");
      Listed = ItemsOf(dialog->CreationList);
      if (Work) Work(dialog);
    });
    return EditCreationOrder(Form);
  }
  // Names of the form's components in their current order, the order the creation order dialog
  // changes.
  std::string Components() const {
    std::string names;
    for (int32_t i = 0; i < Form->ComponentCount(); ++i)
      names += (i ? "," : "") + Form->Components(i)->Name();
    return names;
  }
};

TEST_F(TCreationOrderFixture, AFormOfControlsOnlyListsNothing) {
  // Without timers the list is empty, and OK returns false.
  EXPECT_FALSE(Edit(mrOk));
  EXPECT_EQ(Listed, "");
}

TEST_F(TCreationOrderFixture, TheNewOrderIsTheOrderASavedFormWrites) {
  AddTimer("Timer1");
  AddTimer("Timer2");
  AddTimer("Timer3");
  AddControl<TButton>(Form, Form, "Button2", 10, 50, 75, 25);
  TObjectEditor* designer = CreateDesigner(Form, &Inspector);
  ProcessEvents();
  // Timer3 at index 2 is selected and moved up twice, giving Timer3, Timer1, Timer2.
  EXPECT_TRUE(Edit(mrOk, [](TOrderListDialog* d) {
    SelectItem(d, 2);
    ClickOn(d->UpButton);
    ClickOn(d->UpButton);
  }));
  EXPECT_EQ(Listed, "Timer1: TTimer|Timer2: TTimer|Timer3: TTimer");
  // Button2 was added after the timers but now comes before them. Applying the new order places
  // the reordered components after the form's other components.
  EXPECT_EQ(Components(), "Button1,Button2,Timer3,Timer1,Timer2");

  // The designer saves the form to a binary stream, which is rewound and converted to text. The
  // timers' "object" lines must appear in the new order.
  TMemoryStream saved;
  designer->SaveToStream(&saved);
  saved.SetPosition(0);
  TStringStream text;
  ObjectResourceToText(saved, text);
  const std::string written = text.DataString();
  const auto at = [&written](const char* name) { return written.find(name); };
  EXPECT_LT(at("object Timer3"), at("object Timer1"));
  EXPECT_LT(at("object Timer1"), at("object Timer2"));
  // The designer is detached here because this fixture has no destructor that would do it.
  designer->SetEditControl(nullptr);
}

TEST_F(TCreationOrderFixture, CancelKeepsTheOrder) {
  AddTimer("Timer1");
  AddTimer("Timer2");
  // Timer2 is moved up but the dialog is cancelled, so the components keep their creation order.
  EXPECT_FALSE(Edit(mrCancel, [](TOrderListDialog* d) {
    SelectItem(d, 1);
    ClickOn(d->UpButton);
  }));
  EXPECT_EQ(Components(), "Button1,Timer1,Timer2");
}

}  // namespace
