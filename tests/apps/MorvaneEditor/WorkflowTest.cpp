// One sitting as a user has it: the standard package with hidden entries,
// two buttons placed from the palette, a caption typed into the inspector,
// the two aligned from the alignment palette, saved, closed and opened again.

#include "EditorFixture.h"
#include "tests/apps/StandardPackagePath.h"
#include "InspectorTestSupport.h"
#include "editors/ObjAPal.h"
#include "library/DCLIntf.h"
#include "library/ObjCPal.h"
#include "library/ObjPkg.h"
#include "platform/controls/ModalResponder.h"
#include "platform/controls/extctrls/SpeedButton.h"
#include "platform/controls/stdctrls/Button.h"

namespace {

const std::string StandardPackage = StandardPackagePath();

class WorkflowTest : public EditorTest {
 protected:
  // A press and release on the designed form, as the designer takes it.
  void ClickForm(TControl* control, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    MousePress(control, at, modifiers);
    MouseRelease(control, at, modifiers);
    ProcessEvents();
  }
  TButton* PlaceButton(QPoint at) {
    TComponentReg* reg = FindComponentReg("TButton");
    if (!reg || !reg->Button) return nullptr;
    ClickButton(reg->Button);
    const int32_t before = FormAt(0)->ComponentCount();
    ClickForm(FormAt(0), at);
    if (FormAt(0)->ComponentCount() != before + 1) return nullptr;
    return dynamic_cast<TButton*>(FormAt(0)->Components(before));
  }
  void TypeIntoRow(const std::string& caption, const std::string& text) {
    TPropGrid* grid = dynamic_cast<TObjectInspector*>(GlobalInspector)->PropGrid;
    const int32_t row = TInspectorFixture::RowOf(grid, caption);
    ASSERT_GE(row, 0) << TInspectorFixture::Captions(grid);
    TInspectorFixture::ClickCell(grid, 1, row);
    ASSERT_NE(grid->PropEditor(), nullptr);
    grid->PropEditor()->SelectAll();
    TypeText(grid->PropEditor(), text);
    TypeKey(grid->PropEditor(), Qt::Key_Return, "\r");
    ProcessEvents();
  }
};

TEST_F(WorkflowTest, PlaceCaptionAlignSaveAndReopen) {
  if (StandardPackage.empty()) GTEST_SKIP() << "the standard design package is not built";
  WriteSettings("[Packages]\n" + StandardPackage + "=\n[Hide Components]\nDialogs=ALL\nStandard=TMainMenu;TPopupMenu\n");
  Start(PathOf("work.dfm"));
  ASSERT_EQ(FormCount(), 1);
  EXPECT_EQ(ComponentPages->IndexOf("Dialogs"), -1);
  TComponentReg* menu = FindComponentReg("TMainMenu");
  EXPECT_TRUE(!menu || !menu->Button) << "a hidden class has no palette button";

  TButton* first = PlaceButton({40, 40});
  ASSERT_NE(first, nullptr);
  TButton* second = PlaceButton({120, 104});
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first->Left(), second->Left());

  TypeIntoRow("Caption", "Apply");
  EXPECT_EQ(second->Caption(), "Apply");

  ClickForm(first, {5, 5});
  ClickForm(second, {5, 5}, Qt::ShiftModifier);
  ClickButton(Editor->AdvSpeedButton1);
  ASSERT_NE(AlignPalette(), nullptr);
  ClickButton(AlignPalette()->btnLeft);
  EXPECT_EQ(second->Left(), first->Left());
  const int32_t left = first->Left();
  const int32_t top = second->Top();
  AlignPalette()->Hide();

  Shortcut(Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(DesignerAt(0)->IsModified);
  ClickItem("FileCloseItem");
  ProcessEvents();
  ASSERT_EQ(FormCount(), 0);

  TModalResponder responder;
  responder.Choose({PathOf("work.dfm")});
  ClickItem("FileOpenItem");
  ASSERT_EQ(FormCount(), 1);
  auto* button1 = dynamic_cast<TButton*>(FormAt(0)->FindComponent("Button1"));
  auto* button2 = dynamic_cast<TButton*>(FormAt(0)->FindComponent("Button2"));
  ASSERT_NE(button1, nullptr);
  ASSERT_NE(button2, nullptr);
  EXPECT_EQ(button2->Caption(), "Apply");
  EXPECT_EQ(button1->Left(), left);
  EXPECT_EQ(button2->Left(), left);
  EXPECT_EQ(button2->Top(), top);
}

}  // namespace
