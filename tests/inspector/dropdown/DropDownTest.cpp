// The in-place editor's buttons: the drop-down list of values with its
// incremental search and its drawers, closing it, and the ellipsis button
// that opens the property's dialog.

#include "InspectorTestSupport.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>

#include "inspector/ObjDraw.h"
#include "platform/classes/Strings.h"
#include "platform/controls/Screen.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/Edit.h"
#include "platform/core/SysUtils.h"
#include "platform/windows/QtWindows.h"
#include "platform/windows/Windows.h"

namespace {

// Grid is the inspector's property grid and List is the popup list of its in-place editor; the
// button is clicked 4 pixels in from the editor's right edge, at half its height.
struct TDropDownTest : TInspectorFixture {
  TPropGrid* Grid = Inspector->PropGrid;
  TPopupListbox* List() const { return Editor()->List; }
  void ClickEditorButton() {
    QPoint at(Editor()->Width() - 4, Editor()->Height() / 2);
    MousePress(Editor(), at);
    MouseRelease(Editor(), at);
    // Lets the list open or close before the caller checks it.
    ProcessEvents();
  }
  // Selects Edit1's row and opens its list with the editor's button.
  void OpenList(const std::string& caption) {
    Click(Edit1);
    SelectRow(Grid, caption);
    // An ASSERT failure here returns only from OpenList; the test still goes on after it.
    ASSERT_EQ(Editor()->ButtonKind, TPropInplaceEditor::bkDropDown);
    ClickEditorButton();
    ASSERT_TRUE(List()->DroppedDown);
  }
  std::string SelectedItem() const {
    int32_t index = List()->ItemIndex();
    // When nothing is selected the index is -1 and the result is empty.
    return index < 0 ? std::string() : List()->Items()->Strings(index);
  }
};

TEST_F(TDropDownTest, TypingTheFirstLettersChoosesAColourAndEnterAppliesIt) {
  OpenList("Color");
  EXPECT_TRUE(IsWindowVisible(List()->Handle()));
  EXPECT_EQ(List()->HookedWnd, Editor()->Handle());
  TypeText(Editor(), "clB");
  std::string chosen = SelectedItem();
  // Only the first three letters are compared, in upper case, so the search is checked without
  // regard to letter case.
  EXPECT_EQ(AnsiUpperCase(chosen.substr(0, 3)), "CLB") << chosen;
  EXPECT_EQ(List()->SearchText, "clB");
  TypeText(Editor(), "q");
  EXPECT_EQ(SelectedItem(), chosen) << "a letter that matches nothing is ignored";
  EXPECT_EQ(Editor()->Text(), "clWindow") << "the edit keeps its text while the list has the keys";
  // Return applies the chosen item, closes the list and releases the editor's hook.
  TypeKey(Editor(), Qt::Key_Return, "\r");
  EXPECT_FALSE(List()->DroppedDown);
  EXPECT_EQ(List()->HookedWnd, nullptr);
  // The chosen name is turned into a colour so it can be compared with Edit1's colour.
  EXPECT_EQ(Edit1->Color(), StringToColor(chosen));
  EXPECT_EQ(Editor()->Text(), chosen);
  EXPECT_TRUE(Designer->IsModified);
}

TEST_F(TDropDownTest, BackspaceClearsTheSearchAndEnterThenSendsNothing) {
  OpenList("Color");
  TypeText(Editor(), "clB");
  TypeKey(Editor(), Qt::Key_Backspace, "\b");
  EXPECT_EQ(List()->SearchText, "");
  // Clearing the search also clears the selection, so Return has no item to apply.
  EXPECT_EQ(List()->ItemIndex(), -1);
  TypeKey(Editor(), Qt::Key_Return, "\r");
  EXPECT_FALSE(List()->DroppedDown);
  // The test expects close result 2, with Edit1 keeping clWindow and the designer unmodified.
  EXPECT_EQ(List()->CloseResult, 2);
  EXPECT_EQ(Edit1->Color(), clWindow);
  EXPECT_FALSE(Designer->IsModified);
}

TEST_F(TDropDownTest, ButtonPressedWhileOpenClosesWithoutChanging) {
  OpenList("Color");
  // Down moves the selection first, so this checks that a selection made with the keys is not
  // applied when the button closes the list.
  TypeKey(Editor(), Qt::Key_Down, "");
  ClickEditorButton();
  EXPECT_FALSE(List()->DroppedDown);
  EXPECT_EQ(Edit1->Color(), clWindow);
  EXPECT_FALSE(Designer->IsModified);
}

TEST_F(TDropDownTest, ChoosingTheShownValueChangesNothing) {
  OpenList("Color");
  int32_t index = List()->Items()->IndexOf("clWindow");
  ASSERT_GE(index, 0);
  // The list opens with clWindow selected; applying that value again does not count as a change.
  EXPECT_EQ(List()->ItemIndex(), index) << "the list opens on the current value";
  TypeKey(Editor(), Qt::Key_Return, "\r");
  EXPECT_FALSE(Designer->IsModified);
}

TEST_F(TDropDownTest, ClickingAnItemAcceptsIt) {
  OpenList("BorderStyle");
  // Each row is ItemHeight high, plus 2 pixels; with 16-pixel rows two values give 34.
  EXPECT_EQ(List()->Height(), 2 * List()->ItemHeight() + 2) << "two values, two rows";
  int32_t none = List()->Items()->IndexOf("bsNone");
  ASSERT_GE(none, 0);
  // A list's items take the mouse in the list's viewport, as a user's
  // clicks reach them.
  TRect item = List()->ItemRect(none);
  // A point 10 pixels in from the item's left edge, at its vertical middle.
  QPoint at(item.Left + 10, (item.Top + item.Bottom) / 2);
  QWidget* viewport = static_cast<QAbstractScrollArea*>(WindowWidget(List()->Handle()))->viewport();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // The press carries LeftButton in its button state; the release carries NoButton because the
    // button is no longer held.
    QMouseEvent event(type, QPointF(at), viewport->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
  }
  EXPECT_FALSE(List()->DroppedDown);
  EXPECT_EQ(Edit1->BorderStyle(), bsNone);
}

TEST_F(TDropDownTest, LongListsOpenEightRowsHigh) {
  OpenList("Color");
  EXPECT_GT(List()->Items()->Count(), 8);
  // However many colours there are, the height stops at eight rows plus 2 pixels.
  EXPECT_EQ(List()->Height(), 8 * List()->ItemHeight() + 2);
}

TEST_F(TDropDownTest, ChoosingAnotherRowClosesTheList) {
  OpenList("Color");
  SelectRow(Grid, "Width");
  EXPECT_FALSE(List()->DroppedDown);
  EXPECT_EQ(Edit1->Color(), clWindow);
}

TEST_F(TDropDownTest, CursorRowsUseTheirDrawerUntilTheRowChanges) {
  Click(Edit1);
  SelectRow(Grid, "Color");
  EXPECT_EQ(Editor()->Drawer, TColorDrawer::StaticClass());
  // Color rows use the colour drawer with 16-pixel items; Cursor rows use 32-pixel items, and
  // moving on to Width brings back 16.
  EXPECT_EQ(List()->ItemHeight(), 16);
  SelectRow(Grid, "Cursor");
  EXPECT_EQ(Editor()->Drawer, TCursorDrawer::StaticClass());
  EXPECT_EQ(List()->ItemHeight(), 32);
  ClickEditorButton();
  EXPECT_TRUE(List()->DroppedDown);
  TypeKey(Editor(), Qt::Key_Escape, "\x1b");
  SelectRow(Grid, "Width");
  EXPECT_EQ(List()->ItemHeight(), 16);
}

TEST_F(TDropDownTest, ListOpensAboveAnEditNearTheBottomAndLeftOfOneNearTheRightEdge) {
  Click(Edit1);
  SelectRow(Grid, "Width");
  TPopupListbox* list = List();
  list->Items()->Add("one");
  list->Items()->Add("two");
  // On a 1920 x 1080 screen the point is (1890, 1050), and the test expects the list at (1790,
  // 1016): moved 100 pixels to the left and 34 pixels up.
  TPoint at = Point(Screen->Width() - 30, Screen->Height() - 30);
  list->PopupAt(Grid, Editor()->Handle(), at, 20, 100, 34);
  ASSERT_TRUE(list->DroppedDown);
  RECT r{};
  GetWindowRect(list->Handle(), &r);
  EXPECT_EQ(r.Left, at.X - 100);
  EXPECT_EQ(r.Top, at.Y - 34);
  // Closing without accepting still clears both hooks.
  list->CloseUp(false);
  EXPECT_EQ(list->HookedWnd, nullptr);
  EXPECT_EQ(list->HookedControl, nullptr);
}

TEST_F(TDropDownTest, ListWithoutItemsDoesNotOpen) {
  Click(Edit1);
  SelectRow(Grid, "Width");
  List()->Items()->Clear();
  // With no items PopupAt neither shows the list nor hooks the editor.
  List()->PopupAt(Grid, Editor()->Handle(), Point(10, 10), 20, 100, 34);
  EXPECT_FALSE(List()->DroppedDown);
  EXPECT_EQ(List()->HookedWnd, nullptr);
  EXPECT_EQ(List()->HookedControl, nullptr);
}

TEST_F(TDropDownTest, EllipsisButtonOpensThePropertysDialog) {
  Click(Button1);
  SelectRow(Grid, "Font");
  ASSERT_EQ(Editor()->ButtonKind, TPropInplaceEditor::bkEllipsis);
  TModalResponder responder;
  // The font dialog takes these two choices as face and size, which is why the size becomes 15.
  responder.Choose({"Courier", "15"});
  ClickEditorButton();
  ASSERT_EQ(responder.Requests().size(), 1u);
  EXPECT_EQ(responder.Requests()[0].ClassName, "TFontDialog");
  EXPECT_EQ(Button1->Font()->Size(), 15);
  EXPECT_TRUE(Designer->IsModified);
}

TEST_F(TDropDownTest, CancelledDialogChangesNothing) {
  Click(Button1);
  SelectRow(Grid, "Font");
  TModalResponder responder;
  // The font dialog is cancelled, so the size read before the click has to stay the same.
  responder.Answer(mrCancel);
  int32_t size = Button1->Font()->Size();
  ClickEditorButton();
  EXPECT_EQ(responder.Requests().size(), 1u);
  EXPECT_EQ(Button1->Font()->Size(), size);
  EXPECT_FALSE(Designer->IsModified);
}

}  // namespace
