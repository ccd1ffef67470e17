/*
 * Checks how the designer shows non-visual components, here a timer and an open dialog, as 28 by
 * 28 container windows on the design surface, while the button gets none. A container's place is
 * kept in its component's DesignInfo as Left plus Top times 65536, so moving it by code, dragging
 * it or loading the form writes or reads that value. The fixture builds the form, attaches the
 * designer and then clears the inspector's recorded calls, so each test sees only the calls its
 * own actions cause. The tests cover selecting, freeing, deleting, copying, pasting, placing,
 * renaming and painting containers, and picking a glyph for each class.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "DesignerTestSupport.h"
#include "designer/EditContainer.h"
#include "platform/controls/dialogs/OpenDialog.h"
#include "platform/controls/dialogs/SaveDialog.h"
#include "platform/controls/extctrls/Timer.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/windows/Clipbrd.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/windows/QtWindows.h"

namespace {

// A form with a timer at (40, 16), an open dialog that never moved and a
// button, designed by a designer that reports to a recording inspector.
class Containers : public ::testing::Test {
 protected:
  void SetUp() override {
    Timer = new TTimer(Form());
    Timer->SetName("Timer1");
    Timer->SetEnabled(false);
    // Packs left 40 and top 16 as 40 + 16 * 65536, so the timer's container must start at (40,
    // 16).
    Timer->SetDesignInfo(40 + 16 * 65536);
    Dialog = new TOpenDialog(Form());
    Dialog->SetName("OpenDialog1");
    // The button is a control, so it must get no container (see the last check of the first test).
    Button = AddControl<TButton>(Form(), Form(), "Button1", 120, 100, 75, 25);
    Inspector = new TRecordingInspector();
    Designer = new TObjectEditor();
    Designer->Inspector = Inspector;
    Designer->SetEditControl(Form());
    // Pending events are processed before the calls are cleared, so calls caused by attaching are
    // not left for the tests to see.
    ProcessEvents();
    Inspector->ClearCalls();
  }
  void TearDown() override {
    // The designer is detached from the form before it and its inspector are freed; the Window
    // member and its form outlive TearDown, because gtest destroys the fixture only afterwards.
    Designer->SetEditControl(nullptr);
    Designer->Free();
    Inspector->Free();
  }

  TForm* Form() const { return Window.Form; }
  // Returns null when the component has no container, as for the button.
  TEditContainer* ContainerOf(TComponent* Component) const {
    return Designer->FindContainer(Component);
  }
  void Click(TControl* Control, QPoint At) {
    MousePress(Control, At);
    MouseRelease(Control, At);
  }
  TRect BoundsOf(TControl* Control) const { return Control->BoundsRect(); }

  TDesignedForm Window;
  TTimer* Timer = nullptr;
  TOpenDialog* Dialog = nullptr;
  TButton* Button = nullptr;
  TRecordingInspector* Inspector = nullptr;
  TObjectEditor* Designer = nullptr;
};

TEST_F(Containers, AttachingShowsOneContainerPerNonVisualComponentWhereItsDesignInfoSays) {
  ASSERT_EQ(Designer->Containers.size(), 2u);
  TEditContainer* timer = ContainerOf(Timer);
  TEditContainer* dialog = ContainerOf(Dialog);
  ASSERT_TRUE(timer && dialog);
  // A 28 by 28 container at (40, 16) gives right 68 and bottom 44.
  EXPECT_EQ(BoundsOf(timer), Rect(40, 16, 68, 44));
  // A component that never moved starts in the top-left corner.
  EXPECT_EQ(BoundsOf(dialog), Rect(0, 0, 28, 28));
  EXPECT_TRUE(timer->Visible());
  // The container is a child window of the designer's edit window and has no owner.
  EXPECT_EQ(GetParent(timer->Handle()), Designer->EditHandle);
  EXPECT_EQ(timer->Owner(), nullptr);
  EXPECT_EQ(timer->Color(), clSilver);
  EXPECT_EQ(Designer->FindContainer(Button), nullptr);
}

TEST_F(Containers, MovingAContainerStoresItsPlaceInTheComponentsDesignInfo) {
  struct Case {
    int32_t Left, Top, DesignInfo;
  };
  // Places outside the 16-bit range come back at the nearest edge.
  const Case cases[] = {
      {40, 16, 40 + 16 * 65536}, {0, 0, 0}, {-5, 3, 3 * 65536}, {70000, 2, 65535 + 2 * 65536}};
  // Traced: -5 clamps to left 0, leaving only 3 * 65536; 70000 clamps to 65535, plus 2 * 65536 for
  // the top.
  for (const Case& c : cases) {
    ContainerOf(Timer)->SetBounds(c.Left, c.Top, 28, 28);
    EXPECT_EQ(Timer->DesignInfo(), c.DesignInfo) << c.Left << "," << c.Top;
  }
}

TEST_F(Containers, DraggingAContainerMovesItAndItsDesignInfo) {
  TEditContainer* timer = ContainerOf(Timer);
  // The drag moves by (24, 8), so (40, 16) becomes (64, 24), with right 92 and bottom 52, and
  // DesignInfo becomes 64 + 24 * 65536.
  MouseDrag(timer, QPoint(10, 10), QPoint(34, 18));
  ProcessEvents();
  EXPECT_EQ(BoundsOf(timer), Rect(64, 24, 92, 52));
  EXPECT_EQ(Timer->DesignInfo(), 64 + 24 * 65536);
}

TEST_F(Containers, NoAttemptToResizeAContainerChangesItsSize) {
  TEditContainer* timer = ContainerOf(Timer);
  // Three routes try a resize: SetBounds, a raw SetWindowPos that keeps the position, and Shift
  // with arrow keys after selecting the container, which sizes controls elsewhere. Each one leaves
  // the container at 28 by 28.
  timer->SetBounds(40, 16, 100, 50);
  EXPECT_EQ(BoundsOf(timer), Rect(40, 16, 68, 44));
  SetWindowPos(timer->Handle(), nullptr, 40, 16, 90, 90, SWP_NOZORDER | SWP_NOMOVE);
  EXPECT_EQ(BoundsOf(timer), Rect(40, 16, 68, 44));
  Click(timer, QPoint(5, 5));
  KeyStroke(Form(), Qt::Key_Right, Qt::ShiftModifier);
  KeyStroke(Form(), Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(BoundsOf(timer), Rect(40, 16, 68, 44));
}

TEST_F(Containers, ClickingAContainerSelectsItAndInspectsItsComponent) {
  TEditContainer* timer = ContainerOf(Timer);
  Click(timer, QPoint(5, 5));
  // The selection holds the container itself, while the inspector is shown its component by name.
  ASSERT_EQ(Designer->Selection.size(), 1u);
  EXPECT_EQ(Designer->Selection[0], timer);
  ASSERT_FALSE(Inspector->CallsOf("InspectObject").empty());
  EXPECT_EQ(Inspector->CallsOf("InspectObject").back(), "InspectObject Timer1");
}

TEST_F(Containers, FreeingTheComponentFromCodeTakesItsContainerAndMarksAway) {
  Click(ContainerOf(Timer), QPoint(5, 5));
  Click(ContainerOf(Dialog), QPoint(5, 5));
  // A Shift press and release on the timer adds it to a selection that already holds the dialog.
  MousePress(ContainerOf(Timer), QPoint(5, 5), Qt::ShiftModifier);
  MouseRelease(ContainerOf(Timer), QPoint(5, 5), Qt::ShiftModifier);
  ASSERT_EQ(Designer->Selection.size(), 2u);
  // The component is freed from code, not through the designer, so its container must go and the
  // selection must keep only the dialog's container.
  Timer->Free();
  ProcessEvents();
  EXPECT_EQ(Designer->FindContainer(Timer), nullptr);
  ASSERT_EQ(Designer->Containers.size(), 1u);
  ASSERT_EQ(Designer->Selection.size(), 1u);
  EXPECT_EQ(Designer->Selection[0], ContainerOf(Dialog));
}

TEST_F(Containers, TheDeleteKeyFreesTheComponentOfTheSelectedContainer) {
  Click(ContainerOf(Timer), QPoint(5, 5));
  // Delete frees the component itself, not just its container; the dialog's container remains.
  KeyStroke(Form(), Qt::Key_Delete);
  ProcessEvents();
  EXPECT_EQ(Form()->FindComponent("Timer1"), nullptr);
  EXPECT_EQ(Designer->Containers.size(), 1u);
}

TEST_F(Containers, CopyingAContainerPutsItsComponentOnTheClipboard) {
  Click(ContainerOf(Timer), QPoint(5, 5));
  // Ctrl+Insert copies the selection; the text must describe the component and must not mention
  // the container class.
  KeyStroke(Form(), Qt::Key_Insert, Qt::ControlModifier);
  const std::string text = Clipboard()->AsText();
  EXPECT_NE(text.find("object Timer1: TTimer"), std::string::npos) << text;
  EXPECT_EQ(text.find("TEditContainer"), std::string::npos) << text;
}

TEST_F(Containers, PastingANonVisualComponentShowsItsContainerAtTheCopiedPlaceSelected) {
  Click(ContainerOf(Timer), QPoint(5, 5));
  Designer->CopyToClipboard();
  // The pasted copy is found as Timer2, and its container lands at the copied DesignInfo, (40,
  // 16), and becomes the only selected item.
  Designer->PasteFromClipboard();
  ProcessEvents();
  TComponent* pasted = Form()->FindComponent("Timer2");
  ASSERT_NE(pasted, nullptr);
  TEditContainer* container = ContainerOf(pasted);
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(BoundsOf(container), Rect(40, 16, 68, 44));
  EXPECT_TRUE(container->Visible());
  ASSERT_EQ(Designer->Selection.size(), 1u);
  EXPECT_EQ(Designer->Selection[0], container);
}

TEST_F(Containers, TheRubberBandSelectsContainersTogetherWithControls) {
  // The band from (30, 5) to (200, 130) covers the timer's container (40, 16, 68, 44) and the
  // button (120, 100, 195, 125), but not the dialog's container, which ends at x 28.
  MouseDrag(Form(), QPoint(30, 5), QPoint(200, 130));
  ProcessEvents();
  ASSERT_EQ(Designer->Selection.size(), 2u);
  EXPECT_TRUE(Designer->IsSelected(Button));
  EXPECT_TRUE(Designer->IsSelected(ContainerOf(Timer)));
  EXPECT_FALSE(Designer->IsSelected(ContainerOf(Dialog)));
}

TEST_F(Containers, MovingFromAControlLeavesTheContainersOfTheSelectionBehind) {
  MouseDrag(Form(), QPoint(30, 5), QPoint(200, 130));
  ASSERT_EQ(Designer->Selection.size(), 2u);
  // The drag moves the button by (16, 8), from (120, 100) to (136, 108); its size of 75 by 25
  // gives right 211 and bottom 133.
  MouseDrag(Button, QPoint(10, 10), QPoint(26, 18));
  ProcessEvents();
  EXPECT_EQ(BoundsOf(Button), Rect(136, 108, 211, 133));
  // Only items of the pressed control's parent move; a container has none.
  EXPECT_EQ(Timer->DesignInfo(), 40 + 16 * 65536);
  ASSERT_EQ(Designer->Selection.size(), 1u);
  EXPECT_EQ(Designer->Selection[0], Button);
}

TEST_F(Containers, DraggingOneOfSeveralSelectedContainersMovesThemAll) {
  Click(ContainerOf(Dialog), QPoint(5, 5));
  MousePress(ContainerOf(Timer), QPoint(5, 5), Qt::ShiftModifier);
  MouseRelease(ContainerOf(Timer), QPoint(5, 5), Qt::ShiftModifier);
  // Dragging by (16, 8) moves both selected containers: the timer from (40, 16) to (56, 24) and
  // the dialog from (0, 0) to (16, 8).
  MouseDrag(ContainerOf(Timer), QPoint(10, 10), QPoint(26, 18));
  ProcessEvents();
  EXPECT_EQ(Timer->DesignInfo(), 56 + 24 * 65536);
  EXPECT_EQ(Dialog->DesignInfo(), 16 + 8 * 65536);
}

TEST_F(Containers, SavingAndLoadingTheFormPutsTheContainersBackInPlace) {
  TMemoryStream saved;
  Designer->SaveToStream(&saved);
  // The move made after saving is lost on load, because the container is placed again from the
  // stored DesignInfo.
  ContainerOf(Timer)->SetBounds(200, 200, 28, 28);
  saved.SetPosition(0);
  Designer->LoadFromStream(&saved);
  ProcessEvents();
  TComponent* timer = Form()->FindComponent("Timer1");
  ASSERT_NE(timer, nullptr);
  TEditContainer* container = ContainerOf(timer);
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(BoundsOf(container), Rect(40, 16, 68, 44));
  EXPECT_TRUE(container->Visible());
  EXPECT_EQ(Designer->Containers.size(), 2u);
}

TEST_F(Containers, PlacingANonVisualComponentShowsItsContainerWhereThePressWasSelected) {
  // With an insert class set, a click on the form places a timer whose container's top-left is the
  // press point, so (100, 60) gives (100, 60, 128, 88).
  Designer->SetInsertClass(nullptr, ClassOf<TTimer>());
  Click(Form(), QPoint(100, 60));
  ProcessEvents();
  TComponent* placed = Form()->FindComponent("Timer2");
  ASSERT_NE(placed, nullptr);
  TEditContainer* container = ContainerOf(placed);
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(BoundsOf(container), Rect(100, 60, 128, 88));
  EXPECT_TRUE(container->Visible());
  ASSERT_EQ(Designer->Selection.size(), 1u);
  EXPECT_EQ(Designer->Selection[0], container);
}

TEST_F(Containers, RenamingAContainerRenamesItsComponent) {
  // Setting the container's name renames the component it stands for.
  ContainerOf(Timer)->SetName("Ticker");
  EXPECT_EQ(Timer->Name(), "Ticker");
}

TEST_F(Containers, AContainerPaintsARaisedFrameAroundItsGlyph) {
  TEditContainer* timer = ContainerOf(Timer);
  // Grabs the container's widget as it paints; the grab must have the container's width of 28.
  QImage shot = WindowWidget(timer->Handle())->grab().toImage();
  ASSERT_EQ(shot.width(), 28);
  EXPECT_EQ(QColor(shot.pixel(0, 0)), QColor(Qt::white));
  // Only the RGB bits are compared, because a QRgb carries alpha in its top byte.
  EXPECT_EQ(shot.pixel(27, 27) & 0xFFFFFF, static_cast<QRgb>(ColorToQColor(clBtnShadow).rgb()) & 0xFFFFFF);
  // The default glyph's navy title stripe, stretched into the frame.
  EXPECT_EQ(QColor(shot.pixel(12, 6)), QColor(0, 0, 128));
  // Its see-through corner shows the container's silver.
  EXPECT_EQ(QColor(shot.pixel(2, 25)), QColor(192, 192, 192));
}

TEST(ContainerGlyphs, AClassWithoutAGlyphShowsItsNearestAncestorsElseTheDefault) {
  // TCommonDialog has a glyph of its own. TOpenDialog and TSaveDialog get that same bitmap pointer
  // from their nearest ancestor, while TTimer and a null class get the 24 by 24 default.
  TBitmap* dialogs = GetDesignerComponentBitmap(ClassOf<TCommonDialog>());
  ASSERT_NE(dialogs, nullptr);
  EXPECT_NE(dialogs, DefaultComponentBitmap);
  EXPECT_EQ(GetDesignerComponentBitmap(ClassOf<TOpenDialog>()), dialogs);
  EXPECT_EQ(GetDesignerComponentBitmap(ClassOf<TSaveDialog>()), dialogs);
  EXPECT_EQ(GetDesignerComponentBitmap(ClassOf<TTimer>()), DefaultComponentBitmap);
  EXPECT_EQ(GetDesignerComponentBitmap(nullptr), DefaultComponentBitmap);
  ASSERT_NE(DefaultComponentBitmap, nullptr);
  EXPECT_EQ(DefaultComponentBitmap->Width(), 24);
  EXPECT_EQ(DefaultComponentBitmap->Height(), 24);
}

}  // namespace
