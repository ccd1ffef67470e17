// Forms take part in dragging as targets: what is dragged over them asks
// OnDragOver, and a drop they accept goes to OnDragDrop.

#include <gtest/gtest.h>

#include <QApplication>

#include "ControlsTestSupport.h"
#include "platform/controls/DragDrop.h"

namespace {

// OnDragOver accepts everything and records each state. Dragging from the panel to client point
// (160, 125) must end the drag and give at least two over calls, the last a move. It must also
// hand the source and that same point to OnDragDrop.
TEST(DropTargets, AFormAcceptsAndTakesADropOnItsClientArea) {
  TShownForm shown{300, 200};
  auto* source = new TTestPanel(shown.Form);
  source->SetParent(shown.Form);
  source->SetBounds(8, 8, 60, 40);
  QApplication::processEvents();
  std::vector<TDragState> over;
  TPoint dropped{-1, -1};
  TObject* droppedFrom = nullptr;
  shown.Form->OnDragOver = [&](TObject* sender, TObject*, int32_t, int32_t, TDragState state, bool& accept) {
    EXPECT_EQ(sender, shown.Form);
    over.push_back(state);
    accept = true;
  };
  shown.Form->OnDragDrop = [&](TObject*, TObject* from, int32_t x, int32_t y) {
    droppedFrom = from;
    dropped = {x, y};
  };
  DragAndDrop(source, shown.Form, {160, 125});
  EXPECT_FALSE(Dragging(source));
  ASSERT_GE(over.size(), 2u);
  EXPECT_EQ(over.back(), dsDragMove);
  EXPECT_EQ(droppedFrom, source);
  EXPECT_EQ(dropped.X, 160);
  EXPECT_EQ(dropped.Y, 125);
}

// The target is a separate window at x 400, beside the 300-wide shown form. The mouse moves over
// it and it is freed before the release.
TEST(DropTargets, ATargetFreedDuringTheDragIsForgotten) {
  TShownForm shown{300, 200};
  auto* source = new TTestPanel(shown.Form);
  source->SetParent(shown.Form);
  auto* target = new TForm(nullptr);
  target->SetBounds(400, 10, 200, 200);
  target->Show();
  target->OnDragOver = [](TObject*, TObject*, int32_t, int32_t, TDragState, bool& accept) { accept = true; };
  QApplication::processEvents();
  BeginDrag(source, true);
  // The target's client point (20, 20) is mapped through screen coordinates into the source's
  // coordinates, because SendMouse positions are relative to the source.
  TPoint inTarget = source->ScreenToClient(target->ClientToScreen({20, 20}));
  SendMouse(source, QEvent::MouseMove, QPoint(inTarget.X, inTarget.Y), Qt::NoButton, Qt::LeftButton);
  target->Free();
  // Releasing over nothing drops nothing, and touches nothing freed.
  SendMouse(source, QEvent::MouseButtonRelease, QPoint(inTarget.X, inTarget.Y), Qt::LeftButton, Qt::NoButton);
  EXPECT_FALSE(Dragging(source));
}

}  // namespace
