// The rules a control's size and place follow: anchors when the parent is
// resized like a user resizes a window, constraints and OnCanResize on every
// new size, margins and padding when a parent aligns its children; and the
// properties behind them streaming both ways with their defaults unwritten.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>

#include "ControlsTestSupport.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/controls/Margins.h"
#include "platform/controls/SizeConstraints.h"
#include "platform/windows/QtWindows.h"

namespace {

// Resizes the form's window as the window manager does, so that the form
// hears it through its messages.
void ResizeWindow(TForm* form, int width, int height) {
  WindowWidget(form->Handle())->resize(width, height);
  QApplication::processEvents();
}

TEST(SizingRules, AnchoredControlsFollowTheirParentsRealResize) {
  struct TCase {
    TAnchors Anchors;
    TRect After;  // the form grows from 200 x 150 to 300 x 200
  } cases[] = {
      {{akLeft, akTop}, Bounds(20, 30, 40, 20)},
      {{akTop, akRight}, Bounds(120, 30, 40, 20)},
      {{akLeft, akTop, akRight}, Bounds(20, 30, 140, 20)},
      {{akLeft, akTop, akRight, akBottom}, Bounds(20, 30, 140, 70)},
      {{akLeft, akBottom}, Bounds(20, 80, 40, 20)},
      {{akRight, akBottom}, Bounds(120, 80, 40, 20)},
      // Neither side: the centre stays where it was in proportion (40 of 200
      // -> 60 of 300; 40 of 150 -> 53 of 200).
      {{}, Bounds(40, 43, 40, 20)},
  };
  for (const TCase& c : cases) {
    TShownForm shown(200, 150);
    auto* windowed = new TTestPanel(shown.Form);
    windowed->SetBounds(20, 30, 40, 20);
    windowed->SetParent(shown.Form);
    windowed->SetAnchors(c.Anchors);
    auto* graphic = new TTestShape(shown.Form);
    graphic->SetBounds(20, 30, 40, 20);
    graphic->SetParent(shown.Form);
    graphic->SetAnchors(c.Anchors);
    ResizeWindow(shown.Form, 300, 200);
    ASSERT_EQ(shown.Form->ClientWidth(), 300);
    EXPECT_EQ(windowed->BoundsRect(), c.After) << c.Anchors.ToOrdinal();
    EXPECT_EQ(graphic->BoundsRect(), c.After) << c.Anchors.ToOrdinal();
    // Back to the first size, back to the first place: nothing drifts.
    ResizeWindow(shown.Form, 200, 150);
    EXPECT_EQ(windowed->BoundsRect(), Bounds(20, 30, 40, 20)) << c.Anchors.ToOrdinal();
  }
}

TEST(SizingRules, AControlMovedByTheProgramAnchorsFromItsNewPlace) {
  TShownForm shown(200, 150);
  auto* panel = new TTestPanel(shown.Form);
  panel->SetBounds(20, 30, 40, 20);
  panel->SetParent(shown.Form);
  panel->SetAnchors({akTop, akRight});
  ResizeWindow(shown.Form, 250, 150);
  EXPECT_EQ(panel->Left(), 70);
  panel->SetLeft(10);  // 240 from the right edge now
  ResizeWindow(shown.Form, 300, 150);
  EXPECT_EQ(panel->Left(), 60);
}

TEST(SizingRules, ConstraintsBoundEveryNewSize) {
  TShownForm shown;
  auto* panel = new TTestPanel(shown.Form);
  panel->SetParent(shown.Form);
  panel->SetBounds(0, 0, 100, 60);
  panel->Constraints()->SetMinWidth(50);
  panel->Constraints()->SetMaxWidth(120);
  panel->Constraints()->SetMinHeight(30);
  struct TCase {
    int32_t Width, Height;
    int32_t ExpectedWidth, ExpectedHeight;
  } cases[] = {{10, 10, 50, 30}, {500, 500, 120, 500}, {80, 40, 80, 40}, {-5, 0, 50, 30}};
  for (const TCase& c : cases) {
    panel->SetBounds(5, 6, c.Width, c.Height);
    EXPECT_EQ(panel->BoundsRect(), Bounds(5, 6, c.ExpectedWidth, c.ExpectedHeight)) << c.Width;
    RECT r;
    GetClientRect(panel->Handle(), &r);
    EXPECT_EQ(r.Right, c.ExpectedWidth);  // the window follows
  }
  // A tighter bound applies at once to the size the control has.
  panel->SetHeight(300);
  panel->Constraints()->SetMaxHeight(100);
  EXPECT_EQ(panel->Height(), 100);
  // Bounds that cross each other: the last one set wins.
  panel->Constraints()->SetMinWidth(200);
  EXPECT_EQ(panel->Constraints()->MaxWidth(), 200);
  EXPECT_EQ(panel->Width(), 200);
}

TEST(SizingRules, OnCanResizeMayRefuseOrChangeASizeAndOnConstrainedResizeTheBounds) {
  TShownForm shown;
  auto* shape = new TTestShape(shown.Form);
  shape->SetParent(shown.Form);
  shape->SetBounds(0, 0, 20, 20);
  bool allow = false;
  shape->OnCanResize = [&](TObject*, int32_t& width, int32_t&, bool& resize) {
    resize = allow;
    width += 1;
  };
  shape->SetBounds(3, 3, 40, 40);
  EXPECT_EQ(shape->BoundsRect(), Bounds(0, 0, 20, 20));  // refused: not even moved
  allow = true;
  shape->SetBounds(3, 3, 40, 40);
  EXPECT_EQ(shape->BoundsRect(), Bounds(3, 3, 41, 40));
  shape->OnConstrainedResize = [](TObject*, int32_t&, int32_t&, int32_t& maxWidth, int32_t&) { maxWidth = 30; };
  shape->SetBounds(3, 3, 60, 40);
  EXPECT_EQ(shape->Width(), 30);
}

TEST(SizingRules, MarginsAndPaddingSpaceAlignedControls) {
  TShownForm shown(200, 150);
  auto* container = new TTestPanel(shown.Form);
  container->SetParent(shown.Form);
  container->SetAlign(alClient);
  container->Padding()->SetLeft(4);
  container->Padding()->SetTop(6);
  auto make = [&](TAlign align, bool withMargins) {
    auto* panel = new TTestPanel(shown.Form);
    panel->SetBounds(0, 0, 30, 20);
    panel->SetParent(container);
    panel->SetAlignWithMargins(withMargins);
    panel->SetAlign(align);
    return panel;
  };
  TTestPanel* top = make(alTop, true);
  TTestPanel* left = make(alLeft, false);
  TTestPanel* client = make(alClient, true);
  // The padding: client area from (4, 6) to (200, 150). Margins are 3 each.
  EXPECT_EQ(top->BoundsRect(), Rect(7, 9, 197, 29));
  EXPECT_EQ(left->BoundsRect(), Rect(4, 32, 34, 150));
  EXPECT_EQ(client->BoundsRect(), Rect(37, 35, 197, 147));
  // Changing a margin realigns at once.
  top->Margins()->SetBottom(10);
  EXPECT_EQ(left->Top(), 39);
  top->SetAlignWithMargins(false);
  EXPECT_EQ(top->BoundsRect(), Rect(4, 6, 200, 26));
}

TEST(SizingRules, OnMouseEnterAndOnMouseLeaveFollowTheMouseOverAGraphicControl) {
  TShownForm shown;
  auto* shape = new TTestShape(shown.Form);
  shape->SetBounds(40, 40, 20, 20);
  shape->SetParent(shown.Form);
  std::string heard;
  shape->OnMouseEnter = [&](TObject*) { heard += "enter "; };
  shape->OnMouseLeave = [&](TObject*) { heard += "leave "; };
  for (QPoint at : {QPoint(10, 10), QPoint(45, 45), QPoint(50, 50), QPoint(100, 100)})
    SendMouse(shown.Form, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(heard, "enter leave ");
  // A windowed control hears it from its own window.
  auto* panel = new TTestPanel(shown.Form);
  panel->SetParent(shown.Form);
  panel->OnMouseEnter = shape->OnMouseEnter;
  panel->OnMouseLeave = shape->OnMouseLeave;
  heard.clear();
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), WidgetOf(panel)->mapToGlobal(QPointF(5, 5)));
  QApplication::sendEvent(WidgetOf(panel), &enter);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(WidgetOf(panel), &leave);
  EXPECT_EQ(heard, "enter leave ");
}

TEST(SizingRules, TheNewPropertiesStreamBothWaysAndKeepTheirDefaultsUnwritten) {
  const char* text = R"(object Panel1: TTestPanel
  Left = 0
  Top = 0
  Width = 100
  Height = 60
  HelpType = htKeyword
  HelpKeyword = 'panels'
  HelpContext = 42
  AlignWithMargins = True
  Margins.Left = 0
  Margins.Bottom = 7
end
)";
  auto* panel = new TTestPanel(nullptr);
  TextToComponent(text, panel);
  EXPECT_EQ(panel->HelpType(), htKeyword);
  EXPECT_EQ(panel->HelpKeyword(), "panels");
  EXPECT_EQ(panel->HelpContext(), 42);
  EXPECT_TRUE(panel->AlignWithMargins());
  EXPECT_EQ(panel->Margins()->Left(), 0);
  EXPECT_EQ(panel->Margins()->Top(), 3);
  EXPECT_EQ(panel->Margins()->Bottom(), 7);
  EXPECT_EQ(ComponentToText(panel), text);
  // And through the binary stream.
  TMemoryStream stream;
  WriteComponent(stream, panel);
  stream.SetPosition(0);
  auto* copy = new TTestPanel(nullptr);
  ReadComponent(stream, copy);
  EXPECT_EQ(ComponentToText(copy), text);
  // A new control writes none of them.
  auto* fresh = new TTestPanel(nullptr);
  fresh->SetName("Fresh");
  std::string written = ComponentToText(fresh);
  for (const char* name : {"Help", "Margins", "AlignWithMargins"})
    EXPECT_EQ(written.find(name), std::string::npos) << name;
  panel->Free();
  copy->Free();
  fresh->Free();
}

}  // namespace
