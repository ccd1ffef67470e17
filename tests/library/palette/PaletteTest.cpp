// The component palette with real mouse input: its layout, the buttons of
// each page with their scroll offsets, the user's choice reaching the
// active designer, and going back to the selector after placing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTabBar>
#include <QWidget>

#include "../support/LibraryTest.h"
#include "designer/EditContainer.h"
#include "library/ObjCPal.h"
#include "platform/controls/dialogs/Dialogs.h"
#include "platform/controls/extctrls/Panel.h"
#include "platform/controls/extctrls/Timer.h"
#include "platform/controls/stdctrls/StdCtrls.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/windows/QtWindows.h"

namespace {

// Fourteen classes: more than the eleven buttons a palette 400 wide shows.
TComponentClasses ManyClasses() {
  // The order here is the order of the buttons on the Standard page: TButton at index 0, up to
  // TFontDialog at index 13.
  return {ClassOf<TButton>(),   ClassOf<TLabel>(),       ClassOf<TEdit>(),     ClassOf<TMemo>(),
          ClassOf<TCheckBox>(), ClassOf<TRadioButton>(), ClassOf<TListBox>(),  ClassOf<TComboBox>(),
          ClassOf<TScrollBar>(), ClassOf<TGroupBox>(),   ClassOf<TTimer>(),    ClassOf<TOpenDialog>(),
          ClassOf<TSaveDialog>(), ClassOf<TFontDialog>()};
}

class Palette : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    // Host and palette are made fresh for each test. TearDown deletes only Host, and Pal is not
    // deleted separately.
    Host = new TDesignedForm(500, 120);
    Pal = new TComponentPalette(Host->Form);
    Pal->SetParent(Host->Form);
    ProcessEvents();
  }
  void TearDown() override {
    delete Host;
    LibraryTest::TearDown();
  }

  void Fill() {
    // Two pages: Standard with fourteen classes and Small with one. Refresh then builds the tabs
    // and buttons from them.
    RegisterComponents("Standard", ManyClasses());
    RegisterComponents("Small", {ClassOf<TPanel>()});
    Pal->Refresh();
    ProcessEvents();
  }
  // The result of FindComponentReg is dereferenced unchecked, so the class must be registered.
  TCompButton* ButtonOf(const char* ClassName) const { return FindComponentReg(ClassName)->Button; }
  void Click(TControl* Control) {
    // Press and release at the control's centre, in the control's own coordinates.
    const QPoint middle(Control->Width() / 2, Control->Height() / 2);
    MousePress(Control, middle);
    MouseRelease(Control, middle);
    ProcessEvents();
  }
  // A user's click on a tab of the palette's tab row.
  void ClickTab(int32_t Index) {
    // The tab row is looked up among the children of the palette's native widget. If it is
    // missing, the ASSERT returns before any event is sent.
    auto* bar = WindowWidget(Pal->Handle())->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    const QPoint at = bar->tabRect(Index).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
    ProcessEvents();
  }
  // The class names of the current page's visible buttons, left to right.
  std::string VisibleButtons() const {
    std::string names;
    // Uses the page at the palette's TabIndex, so tab index and page index must agree.
    // Registrations without a button are skipped.
    TComponentPage* page = ComponentPages->Pages(Pal->TabIndex());
    for (int32_t i = 0; i < page->Count(); ++i) {
      TCompButton* button = page->Regs(i)->Button;
      if (button && button->Visible()) names += (names.empty() ? "" : " ") + page->Strings(i);
    }
    return names;
  }

  TDesignedForm* Host = nullptr;
  TComponentPalette* Pal = nullptr;
};

TEST_F(Palette, TheButtonAreaFollowsTheWidthInWholeButtons) {
  struct Case {
    int32_t Width, AreaRight, Buttons;
  };
  // The expected numbers follow right = 50 + 28 × (the whole 28-pixel buttons in Width − 66),
  // never less than 50. 400 gives 334, so 11 buttons and 358. 94 gives 28, so 1 button and 78. 93
  // gives 27, so 0 buttons and 50. 60 is negative and also gives 50.
  const Case cases[] = {{400, 358, 11}, {94, 78, 1}, {93, 50, 0}, {60, 50, 0}};
  Fill();
  for (const Case& c : cases) {
    Pal->SetBounds(0, 0, c.Width, 100);
    ProcessEvents();
    // The requested height of 100 is overridden: the palette keeps a height of 58.
    EXPECT_EQ(Pal->Height(), 58) << c.Width;
    EXPECT_EQ(Pal->ButtonArea(), Rect(50, 26, c.AreaRight, 54)) << c.Width;
    EXPECT_EQ(Pal->RightScroller()->Left(), c.AreaRight + 2) << c.Width;
    int32_t visible = 0;
    for (int32_t i = 0; i < ComponentPages->Pages(0)->Count(); ++i)
      visible += ComponentPages->Pages(0)->Regs(i)->Button->Visible() ? 1 : 0;
    EXPECT_EQ(visible, c.Buttons) << c.Width;
  }
}

TEST_F(Palette, RefreshMakesATabPerPageAndASquareButtonPerClassWithItsNameAsHint) {
  Fill();
  ASSERT_EQ(Pal->Tabs()->Count(), 2);
  EXPECT_EQ(Pal->Tabs()->Strings(0), "Standard");
  EXPECT_EQ(Pal->Tabs()->Strings(1), "Small");
  EXPECT_EQ(Pal->TabIndex(), 0);
  TCompButton* edit = ButtonOf("TEdit");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->Reg(), FindComponentReg("TEdit"));
  // TEdit is the third button: 50 + 2 × 28 = 106 to 134, and 26 to 54 tall, a 28-pixel square.
  EXPECT_EQ(edit->BoundsRect(), Rect(106, 26, 134, 54));
  EXPECT_EQ(edit->Hint(), "TEdit");
  EXPECT_EQ(edit->GroupIndex(), 1971);
  // Panel is on the Small page, which is not shown, so its button is hidden.
  EXPECT_FALSE(ButtonOf("TPanel")->Visible());
  EXPECT_EQ(VisibleButtons(), "TButton TLabel TEdit TMemo TCheckBox TRadioButton TListBox TComboBox "
                              "TScrollBar TGroupBox TTimer");
  EXPECT_TRUE(Pal->Selector()->Down());
  // A second refresh replaces the buttons rather than adding more.
  Pal->Refresh();
  // Three other components plus one button per registered class, 14 + 1. A second refresh must not
  // add another 15.
  EXPECT_EQ(Pal->ComponentCount(), 3 + 15);
}

TEST_F(Palette, TheScrollButtonsShiftTheRowUntilItsEndsAreInSight) {
  Fill();
  EXPECT_FALSE(Pal->LeftScroller()->Enabled());
  ASSERT_TRUE(Pal->RightScroller()->Enabled());
  // Each click shifts the row by one button. After three, TMemo (index 3) is the first shown
  // button and TFontDialog (index 13) sits at 50 + 10 × 28.
  for (int i = 0; i < 3; ++i) Click(Pal->RightScroller());
  EXPECT_EQ(ButtonOf("TFontDialog")->Left(), 50 + 10 * 28);
  EXPECT_EQ(VisibleButtons(), "TMemo TCheckBox TRadioButton TListBox TComboBox TScrollBar TGroupBox "
                              "TTimer TOpenDialog TSaveDialog TFontDialog");
  EXPECT_FALSE(Pal->RightScroller()->Enabled());
  EXPECT_TRUE(Pal->LeftScroller()->Enabled());
  Click(Pal->LeftScroller());
  // One step back puts TButton two buttons left of the area, at 50 − 56 = −6.
  EXPECT_EQ(ButtonOf("TButton")->Left(), 50 - 2 * 28);
  EXPECT_TRUE(Pal->RightScroller()->Enabled());
}

TEST_F(Palette, EachPageKeepsItsOffsetAcrossTabChangesUntilTheNextRefresh) {
  Fill();
  Click(Pal->RightScroller());
  ClickTab(1);
  EXPECT_EQ(Pal->TabIndex(), 1);
  EXPECT_EQ(VisibleButtons(), "TPanel");
  EXPECT_FALSE(ButtonOf("TLabel")->Visible());
  ClickTab(0);
  // The Standard page keeps the one-step shift it had before the tab change, so TButton is at 22
  // and outside the area.
  EXPECT_EQ(ButtonOf("TButton")->Left(), 50 - 28);
  EXPECT_FALSE(ButtonOf("TButton")->Visible());
  Pal->Refresh();
  // A refresh resets every page's offset.
  EXPECT_EQ(ButtonOf("TButton")->Left(), 50);
}

TEST_F(Palette, APressWithNoFormBeingDesignedOnlyKeepsTheButtonDown) {
  Fill();
  ASSERT_EQ(ActiveDesigner(), nullptr);
  Click(ButtonOf("TEdit"));
  // With no designer active, a pressed class button stays down and the selector comes up.
  EXPECT_TRUE(ButtonOf("TEdit")->Down());
  EXPECT_FALSE(Pal->Selector()->Down());
  Click(Pal->Selector());
  EXPECT_FALSE(ButtonOf("TEdit")->Down());
  EXPECT_TRUE(Pal->Selector()->Down());
}

TEST_F(Palette, ButtonsReportGoingDownAndUpAsTheGroupMovesOn) {
  Fill();
  std::vector<std::string> heard;
  for (const char* name : {"TEdit", "TMemo"}) {
    TCompButton* button = ButtonOf(name);
    // The lambdas capture the log by reference and each button's class name by value.
    button->OnPressDown = [&heard, name](TObject*) { heard.push_back(std::string(name) + " down"); };
    button->OnPressUp = [&heard, name](TObject*) { heard.push_back(std::string(name) + " up"); };
  }
  Click(ButtonOf("TEdit"));
  Click(ButtonOf("TEdit"));  // already down: nothing changes
  // Pressing TMemo first raises TEdit, so TEdit's "up" is logged before TMemo's "down".
  Click(ButtonOf("TMemo"));
  // The reset message raises the button that is down and puts the selector back down.
  Pal->Perform(WM_PALETTERESET, 0, 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"TEdit down", "TEdit up", "TMemo down", "TMemo up"}));
  EXPECT_TRUE(Pal->Selector()->Down());
}

TEST_F(Palette, AChosenClassIsPlacedByTheNextPressOnTheFormAndThePaletteGoesBackToTheSelector) {
  Fill();
  TDesignedForm designed(300, 200);
  // Attaching the new designer to the form makes it the designer the palette's choice reaches. It
  // is detached before it is freed.
  auto* designer = new TObjectEditor;
  designer->SetEditControl(designed.Form);
  Click(ButtonOf("TButton"));
  EXPECT_EQ(designer->InsertClass, ClassOf<TButton>());
  EXPECT_EQ(designer->InsertNotify, Pal);
  MousePress(designed.Form, QPoint(40, 30));
  MouseRelease(designed.Form, QPoint(40, 30));
  ProcessEvents();
  TComponent* placed = designed.Form->FindComponent("Button1");
  ASSERT_NE(placed, nullptr);
  // The control is placed with its left edge at the press point's x of 40.
  EXPECT_EQ(static_cast<TControl*>(placed)->Left(), 40);
  EXPECT_TRUE(Pal->Selector()->Down());
  EXPECT_FALSE(ButtonOf("TButton")->Down());
  EXPECT_EQ(designer->InsertClass, nullptr);
  designer->SetEditControl(nullptr);
  designer->Free();
}

TEST_F(Palette, AStandardPackageTimerChosenOnItsPageIsPlacedAsAContainer) {
  ASSERT_NE(LoadDesignPackage(PKGSTD30_PACKAGE), nullptr);
  Pal->Refresh();
  // Tab 3 is System in the standard package's page order.
  ASSERT_EQ(Pal->Tabs()->Strings(3), "System");
  TDesignedForm designed(300, 200);
  auto* designer = new TObjectEditor;
  designer->SetEditControl(designed.Form);
  ClickTab(3);
  ASSERT_TRUE(ButtonOf("TTimer")->Visible());
  Click(ButtonOf("TTimer"));
  MousePress(designed.Form, QPoint(60, 40));
  MouseRelease(designed.Form, QPoint(60, 40));
  ProcessEvents();
  TComponent* timer = designed.Form->FindComponent("Timer1");
  ASSERT_NE(timer, nullptr);
  TEditContainer* container = designer->FindContainer(timer);
  ASSERT_NE(container, nullptr);
  // The timer gets an edit container 28 pixels square, with its corner at the press point (60,
  // 40).
  EXPECT_EQ(container->BoundsRect(), Rect(60, 40, 88, 68));
  // The container shows the glyph the palette shows.
  EXPECT_EQ(GetComponentBitmapProc(timer->ClassType()), FindComponentReg("TTimer")->GetBitmap());
  EXPECT_TRUE(Pal->Selector()->Down());
  designer->SetEditControl(nullptr);
  designer->Free();
}

TEST_F(Palette, SwitchingTabsWhileAButtonIsDownGivesTheChoiceBackToTheSelector) {
  Fill();
  TDesignedForm designed(300, 200);
  auto* designer = new TObjectEditor;
  designer->SetEditControl(designed.Form);
  Click(ButtonOf("TTimer"));
  ASSERT_EQ(designer->InsertClass, ClassOf<TTimer>());
  // Switching tabs while TTimer is down withdraws the class from the designer.
  ClickTab(1);
  EXPECT_TRUE(Pal->Selector()->Down());
  EXPECT_EQ(designer->InsertClass, nullptr);
  // Choosing the selector again does not disturb anything.
  Click(Pal->Selector());
  EXPECT_TRUE(Pal->Selector()->Down());
  designer->SetEditControl(nullptr);
  designer->Free();
}

TEST_F(Palette, AButtonStuckDownShowsTheCheckerboardAroundItsGlyph) {
  Fill();
  TCompButton* edit = ButtonOf("TEdit");
  Click(edit);
  // The palette is captured as an image to read the pixels actually drawn.
  QImage shot = WindowWidget(Pal->Handle())->grab().toImage();
  const QRgb highlight = ColorToQColor(clBtnHighlight).rgb();
  const QRgb face = ColorToQColor(clBtnFace).rgb();
  // Inside the sunken edge, left of the glyph: the pattern's two colours.
  const int x = edit->Left() + 1;
  const int y = edit->Top() + 2;
  // The colour alternates with the parity of x + y. When x + y is even the pixel is the highlight
  // colour, otherwise the face colour. Alpha is masked off before comparing.
  EXPECT_EQ(shot.pixel(x, y) & 0xFFFFFF, ((x + y) % 2 == 0 ? highlight : face) & 0xFFFFFF);
  EXPECT_EQ(shot.pixel(x + 1, y) & 0xFFFFFF, ((x + 1 + y) % 2 == 0 ? highlight : face) & 0xFFFFFF);
}

TEST_F(Palette, RegistrationsFreedWhileTheirButtonsShowLeaveNoButtonPointingAtThem) {
  Fill();
  TCompButton* panel = ButtonOf("TPanel");
  HideComponentPage("Small");
  // Hiding the page frees its registration, and the button no longer refers to it while it still
  // exists.
  EXPECT_EQ(panel->Reg(), nullptr);
  EXPECT_FALSE(panel->Visible());
  Pal->Refresh();
  // After a refresh only the Standard tab remains.
  EXPECT_EQ(Pal->Tabs()->Count(), 1);
}

}  // namespace
