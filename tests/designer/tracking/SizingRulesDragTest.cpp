// The controls' own sizing rules under the designer's mouse: a handle drag
// stops at the control's constraints, and the children anchored in a panel
// follow the panel when the user sizes it with its handles.

#include <gtest/gtest.h>

#include "DesignerTestSupport.h"
#include "platform/controls/SizeConstraints.h"
#include "platform/controls/extctrls/Panel.h"
#include "platform/controls/stdctrls/Button.h"

namespace {

class SizingRulesDragTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Panel = AddControl<TPanel>(Surface.Form, Surface.Form, "Panel1", 40, 40, 200, 120);
    Button = AddControl<TButton>(Surface.Form, Panel, "Button1", 100, 80, 80, 24);
    Designer = CreateDesigner(Surface.Form, &Inspector);
    ProcessEvents();
  }
  void Select(TControl* control) {
    MousePress(control, {5, 5});
    MouseRelease(control, {5, 5});
  }
  // Drags the bottom-right handle of the selection to a point of the form.
  void DragCornerTo(TPoint to) {
    MousePress(Designer->Grab->Handles[4], {2, 2});
    MouseMoveTo(Surface.Form, {to.X, to.Y}, Qt::LeftButton);
    MouseRelease(Surface.Form, {to.X, to.Y});
  }

  TRecordingInspector Inspector;
  TDesignedForm Surface;
  TPanel* Panel = nullptr;
  TButton* Button = nullptr;
  TObjectEditor* Designer = nullptr;
};

TEST_F(SizingRulesDragTest, AHandleDragStopsAtTheConstraints) {
  Panel->Constraints()->SetMaxWidth(240);
  Panel->Constraints()->SetMinHeight(100);
  Select(Panel);
  // Far past the maximum width and above the minimum height.
  DragCornerTo({40 + 400, 40 + 50});
  EXPECT_EQ(Panel->Width(), 240);
  EXPECT_EQ(Panel->Height(), 100);
  // The handles stand around the size the panel took, not the dragged one.
  POINT corner{0, 0};
  MapWindowPoints(Designer->Grab->Handles[4]->Handle(), Surface.Form->Handle(), &corner, 1);
  EXPECT_EQ(corner.X, 40 + 240 - 3);
  EXPECT_EQ(corner.Y, 40 + 100 - 3);
}

TEST_F(SizingRulesDragTest, ChildrenAnchoredRightAndBottomFollowThePanelSizedByItsHandles) {
  Button->SetAnchors({akRight, akBottom});
  Select(Panel);
  DragCornerTo({40 + 280, 40 + 160});  // the panel grows by 80 x 40
  ASSERT_EQ(Panel->BoundsRect(), Bounds(40, 40, 280, 160));
  EXPECT_EQ(Button->BoundsRect(), Bounds(180, 120, 80, 24));
}

}  // namespace
