// Alignment guides: a dragged or sized control snaps to a sibling's edge or
// centre nearby, instead of to the grid; the guide lines go with the drag.

#include "../clipboard/AttachedDesigner.h"
#include "platform/controls/stdctrls/Button.h"

namespace {

class Guides : public AttachedDesigner {
 protected:
  void SetUp() override {
    AttachedDesigner::SetUp();
    A = AddControl<TButton>(Form(), Form(), "A", 40, 40, 80, 24);
    B = AddControl<TButton>(Form(), Form(), "B", 200, 150, 80, 24);
    ProcessEvents();
    Designer->AlignmentGuides = true;
    Designer->LiveDrag = true;
  }
  TButton* A = nullptr;
  TButton* B = nullptr;
};

TEST_F(Guides, AMoveSnapsToTheNearestEdgeOrCentreOfASibling) {
  struct {
    QPoint To;        // where the press point at (10, 10) of B is released
    TPoint Expected;  // B's top-left then
  } const cases[] = {
      {{53, 100}, {40, 90}},     // left edges 3 apart: lined up
      {{213, 53}, {203, 40}},    // top edges 3 apart
      {{55, 81}, {45, 71}},      // 5 apart: out of reach, and no grid either
      {{52, 52}, {40, 40}},      // both edges: on top of A
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.To.x());
    B->SetBounds(200, 150, 80, 24);
    MouseDrag(Form(), QPoint(210, 160), c.To, Qt::NoModifier, 5);
    EXPECT_EQ(TPoint(B->Left(), B->Top()), c.Expected);
    EXPECT_TRUE(Designer->DragState.Guides.empty()) << "the guides go with the drag";
  }
}

TEST_F(Guides, WithoutGuidesTheGridSnapsAsBefore) {
  Designer->AlignmentGuides = false;
  MouseDrag(Form(), QPoint(210, 160), QPoint(53, 100));
  // The move is snapped to the grid (8) from the press point.
  EXPECT_EQ(TPoint(B->Left(), B->Top()), TPoint(200 - 152, 150 - 56));
}

TEST_F(Guides, SizingSnapsTheMovingCornerToASiblingsEdge) {
  MousePress(Form(), QPoint(210, 160));
  MouseRelease(Form(), QPoint(210, 160));
  ASSERT_EQ(SelectedNames(), "B");
  // B's bottom-right handle dragged to 3 pixels short of A's left edge:
  // the right edge snaps to it; no edge of A is near in y.
  TGrabHandle* corner = Designer->Grab->Handles[4];
  ASSERT_NE(corner, nullptr);
  A->SetBounds(300, 40, 80, 24);
  MouseDrag(corner, QPoint(2, 2), QPoint(2 + 17, 2 + 31), Qt::NoModifier, 5);
  EXPECT_EQ(B->Left() + B->Width(), 300);
  // The corner is where the handle's middle is, a pixel from the press point.
  EXPECT_NEAR(B->Top() + B->Height(), 150 + 24 + 31, 1) << "no edge near in y: free";
}

}  // namespace
