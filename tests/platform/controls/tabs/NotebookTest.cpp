/*
 * Checks the notebook. It shows one page at a time, chosen by index or caption, and its page list
 * can be edited as strings to add, rename, move and delete pages. A tab set given the same strings
 * turns pages by clicks, and pages stream as unnamed children holding their controls. The fixture
 * adds a page "Second" after the notebook's first page, "Default", and puts a named button on it,
 * so a test can tell which page shows from whether the button shows.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "ControlsTestSupport.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/controls/stdctrls/StdCtrls.h"
#include "platform/controls/stdctrls/StdCtrlsUnit.h"
#include "platform/controls/tabs/Notebook.h"
#include "platform/controls/tabs/NotebookPage.h"
#include "platform/controls/tabs/TabSet.h"
#include "platform/controls/tabs/TabsUnit.h"

namespace {

class NotebookTest : public ::testing::Test {
 protected:
  NotebookTest() {
    InitializeStdCtrls();
    InitializeTabs();
    Book = new TNotebook(Shown.Form);
    Book->SetName("Notebook1");
    Book->SetParent(Shown.Form);
    Book->SetBounds(8, 8, 200, 100);
    // The notebook starts with one page, "Default", so this makes page 1.
    Book->Pages()->Add("Second");
    Button = new TButton(Shown.Form);
    Button->SetName("Button1");
    Button->SetParent(Book->Page(1));
    Button->SetBounds(10, 10, 75, 25);
    QApplication::processEvents();
  }
  TShownForm Shown{320, 200};
  TNotebook* Book;
  TButton* Button;
};

TEST_F(NotebookTest, OnePageShowsAtATimeChosenByIndexOrCaption) {
  ASSERT_EQ(Book->PageCount(), 2);
  EXPECT_EQ(Book->Pages()->Text(), "Default\nSecond\n");
  EXPECT_EQ(Book->PageIndex(), 0);
  EXPECT_TRUE(Book->Page(0)->Showing());
  // The button is on page 1, which stays hidden while page 0 shows.
  EXPECT_FALSE(Button->Showing());
  // Each page fills the notebook.
  EXPECT_EQ(Book->Page(1)->BoundsRect(), Book->ClientRect());
  int changes = 0;
  // Counted from here: switching to "Second" and back to 0 makes 2 changes. The unknown caption
  // and index 7 leave page 1 shown and add none.
  Book->OnPageChanged = [&](TObject*) { ++changes; };
  Book->SetActivePage("Second");
  EXPECT_EQ(Book->PageIndex(), 1);
  EXPECT_TRUE(Button->Showing());
  EXPECT_FALSE(Book->Page(0)->Showing());
  Book->SetActivePage("No such page");
  Book->SetPageIndex(7);
  EXPECT_EQ(Book->PageIndex(), 1);
  Book->SetPageIndex(0);
  EXPECT_EQ(Book->ActivePage(), "Default");
  EXPECT_EQ(changes, 2);
}

TEST_F(NotebookTest, ATabSetUnderItTurnsItsPagesByClicks) {
  auto* tabs = new TTabSet(Shown.Form);
  tabs->SetParent(Shown.Form);
  tabs->SetBounds(8, 108, 200, 21);
  tabs->SetTabs(Book->Pages());
  tabs->SetTabIndex(0);
  // The tab set has no link to the notebook; this handler turns the page to the clicked tab's
  // index.
  tabs->OnClick = [&](TObject*) { Book->SetPageIndex(tabs->TabIndex()); };
  QApplication::processEvents();
  TRect second = tabs->ItemRect(1);
  // The click lands at the middle of the second tab's rectangle, in the tab set's own coordinates.
  ClickAt(tabs, QPoint((second.Left + second.Right) / 2, (second.Top + second.Bottom) / 2));
  EXPECT_EQ(Book->PageIndex(), 1);
  EXPECT_TRUE(Button->Showing());
  // The button on the page shown takes real clicks.
  int clicks = 0;
  Button->OnClick = [&](TObject*) { ++clicks; };
  ClickAt(Button, QPoint(5, 5));
  EXPECT_EQ(clicks, 1);
}

TEST_F(NotebookTest, PagesEditedAsStringsAddRenameMoveAndDeletePages) {
  // With page 1 shown, inserting "First" at 0 moves the shown page "Second" to index 2. The rename
  // then changes "Default", now at 1, and the same page stays shown.
  Book->SetPageIndex(1);
  Book->Pages()->Insert(0, "First");
  Book->Pages()->Put(1, "Renamed");
  EXPECT_EQ(Book->Pages()->Text(), "First\nRenamed\nSecond\n");
  EXPECT_EQ(Book->ActivePage(), "Second");  // the page shown stays shown
  // Moving the shown page to the front takes PageIndex with it, to 0.
  Book->Pages()->Move(2, 0);
  EXPECT_EQ(Book->Pages()->Text(), "Second\nFirst\nRenamed\n");
  EXPECT_EQ(Book->PageIndex(), 0);
  // Only indexes 0 to 2 exist, so 3 throws.
  EXPECT_THROW(Book->Pages()->Delete(3), EStringListError);
  // Deleting the page shown deletes its controls and shows the next page.
  Book->Pages()->Delete(0);
  EXPECT_EQ(Shown.Form->FindComponent("Button1"), nullptr);
  EXPECT_EQ(Book->ActivePage(), "First");
  EXPECT_TRUE(Book->Page(0)->Showing());
  Book->Pages()->Clear();
  // With no pages, the index is -1 and the active caption is empty.
  EXPECT_EQ(Book->PageIndex(), -1);
  EXPECT_EQ(Book->ActivePage(), "");
}

TEST_F(NotebookTest, PagesStreamAsUnnamedChildrenWithTheirControls) {
  // The expected text shows each page as "object TPage" with no name and its caption, with Button1
  // nested inside the second.
  Book->SetPageIndex(1);
  std::string text = ComponentToText(Shown.Form);
  const char* expected =
      "    PageIndex = 1\n"
      "    TabOrder = 0\n"
      "    object TPage\n"
      "      Left = 0\n"
      "      Top = 0\n"
      "      Caption = 'Default'\n"
      "    end\n"
      "    object TPage\n"
      "      Left = 0\n"
      "      Top = 0\n"
      "      Caption = 'Second'\n"
      "      object Button1: TButton\n";
  EXPECT_NE(text.find(expected), std::string::npos) << text;
  TShownForm copy;
  TextToComponent(text, copy.Form);
  auto* book = dynamic_cast<TNotebook*>(copy.Form->FindComponent("Notebook1"));
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->Pages()->Text(), "Default\nSecond\n");
  EXPECT_EQ(book->PageIndex(), 1);
  auto* button = dynamic_cast<TButton*>(copy.Form->FindComponent("Button1"));
  ASSERT_NE(button, nullptr);
  // Reading back rebuilds the button under page 1 and shows that page, and writing the copy gives
  // the same text again.
  EXPECT_EQ(button->Parent(), book->Page(1));
  EXPECT_TRUE(button->Showing());
  EXPECT_FALSE(book->Page(0)->Showing());
  EXPECT_EQ(ComponentToText(copy.Form), text);
}

}  // namespace
