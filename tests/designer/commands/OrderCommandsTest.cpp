// Snapping the selection to the grid and changing its front-to-back order.

#include "CommandsFixture.h"
#include "platform/controls/extctrls/Panel.h"
#include "platform/controls/stdctrls/Button.h"

namespace {

// Child names in the parent's Controls order, from the back at index 0 to the front.
std::string ChildNames(TWinControl* Parent) {
  std::string names;
  for (int32_t i = 0; i < Parent->ControlCount(); ++i)
    names += (names.empty() ? "" : ",") + Parent->Controls(i)->Name();
  return names;
}

// The numbers are consistent with a default grid of 8 and corners rounding down in form
// coordinates. A goes 13,7 to 8,0 and C's top goes 100 to 96. B sits at 25,35 on the form, which
// snaps to 24,32, or 4,2 inside the panel.
TEST_F(TCommandsFixture, AlignToGridSnapsTheCornerOnTheSurfacesGrid) {
  auto* a = AddControl<TButton>(Form, Form, "A", 13, 7, 40, 20);
  // The panel is off the grid: its child snaps on the form's dots, not on
  // the panel's origin.
  auto* panel = AddControl<TPanel>(Form, Form, "Panel", 20, 30, 150, 100);
  auto* b = AddControl<TButton>(Form, panel, "B", 5, 5, 40, 20);
  auto* c = AddControl<TButton>(Form, Form, "C", 16, 100, 40, 20);
  ProcessEvents();
  Select({a, b, c});
  Designer->AlignToGrid();
  EXPECT_EQ(a->BoundsRect(), Bounds(8, 0, 40, 20));
  EXPECT_EQ(b->BoundsRect(), Bounds(4, 2, 40, 20));
  EXPECT_EQ(c->BoundsRect(), Bounds(16, 96, 40, 20));
  EXPECT_EQ(ModifiedCalls(), 1u);
}

// 21 snaps down to 20 on the 10 grid. The top-left grab handle is re-centred on the new corner.
TEST_F(TCommandsFixture, AlignToGridMovesTheGrabHandlesAlong) {
  auto* a = AddControl<TButton>(Form, Form, "A", 21, 13, 40, 20);
  Designer->GridX = 10;
  Designer->GridY = 1;  // a grid of 1 does not snap
  Select({a});
  Designer->AlignToGrid();
  EXPECT_EQ(a->BoundsRect(), Bounds(20, 13, 40, 20));
  TGrabHandle* topLeft = Designer->Grab->Handles[0];
  EXPECT_EQ(topLeft->Left(), 20 - HandleSize / 2);
  EXPECT_EQ(topLeft->Top(), 13 - HandleSize / 2);
}

// Each item is brought forward in selection order, so A, selected last, ends frontmost and B is
// just behind it.
TEST_F(TCommandsFixture, BringToFrontKeepsTheSelectionOrderWithTheLastOnTop) {
  auto* a = AddControl<TButton>(Form, Form, "A", 10, 10, 40, 20);
  auto* b = AddControl<TButton>(Form, Form, "B", 20, 20, 40, 20);
  AddControl<TButton>(Form, Form, "C", 30, 30, 40, 20);
  Select({b, a});
  Designer->BringToFront();
  EXPECT_EQ(ChildNames(Form), "C,B,A");
  EXPECT_TRUE(Designer->IsModified);
  EXPECT_EQ(ModifiedCalls(), 0u) << "a structural change only marks the form";
}

// C, selected last, is sent back last and so ends at index 0.
TEST_F(TCommandsFixture, SendToBackPutsTheLastSelectedAtTheVeryBack) {
  auto* a = AddControl<TButton>(Form, Form, "A", 10, 10, 40, 20);
  AddControl<TButton>(Form, Form, "B", 20, 20, 40, 20);
  auto* c = AddControl<TButton>(Form, Form, "C", 30, 30, 40, 20);
  Select({a, c});
  Designer->SendToBack();
  EXPECT_EQ(ChildNames(Form), "C,A,B");
  EXPECT_TRUE(Designer->IsModified);
  EXPECT_EQ(ModifiedCalls(), 0u);
}

}  // namespace
