// One sitting as a user has it: the standard package with hidden entries,
// two buttons placed from the palette, a caption typed into the inspector,
// the two aligned from the alignment palette, saved, closed and opened again.

#include "EditorFixture.h"
#include "tests/apps/StandardPackagePath.h"
#include "InspectorTestSupport.h"
#include "editors/OStredit.h"
#include "editors/ObjAPal.h"
#include "library/DCLIntf.h"
#include "library/ObjCPal.h"
#include "library/ObjPkg.h"
#include "platform/controls/ModalResponder.h"
#include "platform/controls/extctrls/RichEdit.h"
#include "platform/controls/extctrls/SpeedButton.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/controls/stdctrls/Label.h"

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
  // Chooses the class's palette button and clicks the form there.
  TComponent* Place(const std::string& className, QPoint at) {
    TComponentReg* reg = FindComponentReg(className);
    if (!reg || !reg->Button) return nullptr;
    ClickButton(reg->Button);
    const int32_t before = FormAt(0)->ComponentCount();
    ClickForm(FormAt(0), at);
    if (FormAt(0)->ComponentCount() != before + 1) return nullptr;
    return FormAt(0)->Components(before);
  }
  TButton* PlaceButton(QPoint at) { return dynamic_cast<TButton*>(Place("TButton", at)); }
  TPropGrid* Grid() const { return dynamic_cast<TObjectInspector*>(GlobalInspector)->PropGrid; }
  // Makes the row current and presses the in-place editor's button.
  void PressRowButton(const std::string& caption) {
    const int32_t row = TInspectorFixture::RowOf(Grid(), caption);
    ASSERT_GE(row, 0) << TInspectorFixture::Captions(Grid());
    TInspectorFixture::ClickCell(Grid(), 1, row);
    TPropInplaceEditor* editor = Grid()->PropEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->ButtonKind, TPropInplaceEditor::bkEllipsis);
    const QPoint at(editor->Width() - 4, editor->Height() / 2);
    MousePress(editor, at);
    MouseRelease(editor, at);
    ProcessEvents();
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

// The string list editor reached as a user reaches it: a memo placed from
// the palette, the ellipsis of its Lines row in the inspector; Cancel keeps
// the lines, OK gives the memo what the dialog holds.
TEST_F(WorkflowTest, AMemosLinesAreEditedFromTheInspectorsEllipsis) {
  if (StandardPackage.empty()) GTEST_SKIP() << "the standard design package is not built";
  WriteSettings("[Packages]\n" + StandardPackage + "=\n");
  Start(PathOf("memo.dfm"));
  ASSERT_EQ(FormCount(), 1);
  auto* memo = dynamic_cast<TMemo*>(Place("TMemo", {40, 40}));
  ASSERT_NE(memo, nullptr);
  const std::string before = memo->Lines()->Text();
  DesignerAt(0)->ClearModified();

  TModalResponder responder;
  responder.Answer(mrCancel, [](TModalRequest& r) {
    ObjectAs<TStrEditDlg>(r.Form)->Memo->Lines()->SetText("thrown away\n");
  });
  PressRowButton("Lines");
  ASSERT_EQ(responder.Requests().size(), 1u);
  EXPECT_EQ(responder.Requests()[0].ClassName, "TStrEditDlg");
  EXPECT_EQ(memo->Lines()->Text(), before);
  EXPECT_FALSE(DesignerAt(0)->IsModified);

  responder.Answer(mrOk, [](TModalRequest& r) {
    auto* dialog = ObjectAs<TStrEditDlg>(r.Form);
    dialog->Memo->Lines()->SetText("first\nsecond\n");
    dialog->UpdateStatus(dialog);
    EXPECT_EQ(dialog->LineCount->Caption(), "2 Lines");
  });
  PressRowButton("Lines");
  ASSERT_EQ(responder.Requests().size(), 2u);
  EXPECT_EQ(memo->Lines()->Text(), "first\nsecond\n");
  EXPECT_TRUE(DesignerAt(0)->IsModified);
}

}  // namespace
