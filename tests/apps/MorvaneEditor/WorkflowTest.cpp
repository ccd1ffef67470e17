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
#include "platform/classes/ComponentStreams.h"
#include "platform/controls/ModalResponder.h"
#include "platform/controls/menus/MenuItem.h"
#include "platform/controls/extctrls/RichEdit.h"
#include "platform/controls/extctrls/SpeedButton.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/controls/stdctrls/Label.h"

namespace {

// As in the settings tests, an empty path makes each test that needs the package skip itself.
const std::string StandardPackage = StandardPackagePath();

class WorkflowTest : public EditorTest {
 protected:
  // A press and release on the designed form, as the designer takes it.
  void ClickForm(TControl* control, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Press and release go to the same point, and events are processed so the designer has handled
    // the click before this returns.
    MousePress(control, at, modifiers);
    MouseRelease(control, at, modifiers);
    ProcessEvents();
  }
  // Chooses the class's palette button and clicks the form there.
  TComponent* Place(const std::string& className, QPoint at) {
    TComponentReg* reg = FindComponentReg(className);
    // Null means the class has no registration or no palette button, as for a hidden class.
    if (!reg || !reg->Button) return nullptr;
    ClickButton(reg->Button);
    const int32_t before = FormAt(0)->ComponentCount();
    ClickForm(FormAt(0), at);
    // Anything other than exactly one new component gives null; otherwise the new one is taken to
    // be appended at index before.
    if (FormAt(0)->ComponentCount() != before + 1) return nullptr;
    return FormAt(0)->Components(before);
  }
  TButton* PlaceButton(QPoint at) { return dynamic_cast<TButton*>(Place("TButton", at)); }
  // This casts GlobalInspector to TObjectInspector to reach its property grid.
  TPropGrid* Grid() const { return dynamic_cast<TObjectInspector*>(GlobalInspector)->PropGrid; }
  // Makes the row current and presses the in-place editor's button.
  void PressRowButton(const std::string& caption) {
    // Clicking column 1 of the row makes it current and creates the in-place editor, which must
    // carry an ellipsis button.
    const int32_t row = TInspectorFixture::RowOf(Grid(), caption);
    ASSERT_GE(row, 0) << TInspectorFixture::Captions(Grid());
    TInspectorFixture::ClickCell(Grid(), 1, row);
    TPropInplaceEditor* editor = Grid()->PropEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->ButtonKind, TPropInplaceEditor::bkEllipsis);
    // The press lands 4 pixels inside the editor's right edge at half its height, where the
    // ellipsis button sits.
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
    // Selecting all first makes the typed text replace the old value, and Return commits it.
    grid->PropEditor()->SelectAll();
    TypeText(grid->PropEditor(), text);
    TypeKey(grid->PropEditor(), Qt::Key_Return, "\r");
    ProcessEvents();
  }
};

TEST_F(WorkflowTest, PlaceCaptionAlignSaveAndReopen) {
  if (StandardPackage.empty()) GTEST_SKIP() << "the standard design package is not built";
  // The settings hide the Dialogs page and two Standard classes, so the test runs with a trimmed
  // palette.
  WriteSettings("[Packages]\n" + StandardPackage + "=\n[Hide Components]\nDialogs=ALL\nStandard=TMainMenu;TPopupMenu\n");
  Start(PathOf("work.dfm"));
  ASSERT_EQ(FormCount(), 1);
  EXPECT_EQ(ComponentPages->IndexOf("Dialogs"), -1);
  TComponentReg* menu = FindComponentReg("TMainMenu");
  EXPECT_TRUE(!menu || !menu->Button) << "a hidden class has no palette button";

  TButton* first = PlaceButton({40, 40});
  ASSERT_NE(first, nullptr);
  // The second button is placed at another point so that its left edge differs and the alignment
  // below has an effect.
  TButton* second = PlaceButton({120, 104});
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first->Left(), second->Left());

  // The caption goes to the second button, the last one placed, which must be the selection.
  TypeIntoRow("Caption", "Apply");
  EXPECT_EQ(second->Caption(), "Apply");

  ClickForm(first, {5, 5});
  // A shift-click adds the second button to the selection; aligning left must then bring it to the
  // first button's left edge.
  ClickForm(second, {5, 5}, Qt::ShiftModifier);
  ClickButton(Editor->AdvSpeedButton1);
  ASSERT_NE(AlignPalette(), nullptr);
  ClickButton(AlignPalette()->btnLeft);
  EXPECT_EQ(second->Left(), first->Left());
  const int32_t left = first->Left();
  const int32_t top = second->Top();
  AlignPalette()->Hide();

  // Ctrl+S must save and clear the modified flag before the form is closed and opened again.
  Shortcut(Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(DesignerAt(0)->IsModified);
  ClickItem("FileCloseItem");
  ProcessEvents();
  ASSERT_EQ(FormCount(), 0);

  TModalResponder responder;
  responder.Choose({PathOf("work.dfm")});
  ClickItem("FileOpenItem");
  ASSERT_EQ(FormCount(), 1);
  // Buttons placed from the palette are named Button1 and Button2 in placement order.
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
  // The modified flag is cleared after placing, so the Cancel path's check of it has a meaning.
  DesignerAt(0)->ClearModified();

  TModalResponder responder;
  // On Cancel the text typed into the dialog's memo must not reach the placed memo.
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
    // UpdateStatus is called directly to refresh the line count label, which must read "2 Lines"
    // for two lines.
    dialog->UpdateStatus(dialog);
    EXPECT_EQ(dialog->LineCount->Caption(), "2 Lines");
  });
  PressRowButton("Lines");
  ASSERT_EQ(responder.Requests().size(), 2u);
  EXPECT_EQ(memo->Lines()->Text(), "first\nsecond\n");
  EXPECT_TRUE(DesignerAt(0)->IsModified);
}

}  // namespace

namespace {

// Panel1 holds Inner1, and Button1 and Button2 sit on the form; the tests below start from this
// file and compare against its text.
const char* const PanelForm = R"(object TestForm1: TTestForm
  Left = 300
  Top = 200
  Width = 400
  Height = 300
  Caption = 'Undo'
  object Panel1: TPanel
    Left = 16
    Top = 16
    Width = 180
    Height = 120
    TabOrder = 0
    object Inner1: TButton
      Left = 8
      Top = 8
      Width = 75
      Height = 25
      Caption = 'Inner'
      TabOrder = 0
    end
  end
  object Button1: TButton
    Left = 220
    Top = 16
    Width = 75
    Height = 25
    Caption = 'One'
    TabOrder = 1
  end
  object Button2: TButton
    Left = 232
    Top = 64
    Width = 75
    Height = 25
    Caption = 'Two'
    TabOrder = 2
  end
end)";

class UndoWorkflowTest : public WorkflowTest {
 protected:
  // The whole form is streamed to text so that states can be compared as strings.
  std::string FormText() const { return ComponentToText(FormAt(0)); }
  TControl* Named(const std::string& name) const {
    // Null is returned both for a missing name and for a component that is not a control.
    return dynamic_cast<TControl*>(FormAt(0)->FindComponent(name));
  }
  // The Edit menu's item as the program shows it after an idle moment.
  void Choose(const std::string& item) {
    // UpdateEditItems runs first so the item's state and caption match the current history, as
    // they would after an idle moment.
    Editor->UpdateEditItems();
    ClickItem(item);
  }
  std::string Caption(const std::string& item) const {
    Editor->UpdateEditItems();
    return dynamic_cast<TMenuItem*>(Editor->FindComponent(item))->Caption();
  }
};

TEST_F(UndoWorkflowTest, FiveActionsUndoneAndRedoneGiveTheTextsAtBothEnds) {
  WriteFormFile(PathOf("undo.dfm"), PanelForm);
  Start(PathOf("undo.dfm"));
  ASSERT_EQ(FormCount(), 1);
  TCustomForm* form = FormAt(0);
  const std::string first = FormText();
  EXPECT_EQ(Caption("EditUndoItem"), "&Undo");
  EXPECT_FALSE(dynamic_cast<TMenuItem*>(Editor->FindComponent("EditUndoItem"))->Enabled());

  // The drag from (10, 10) to (26, 42) moves Button1 by 16 pixels across and 32 down.
  MouseDrag(Named("Button1"), {10, 10}, {26, 42});  // move
  EXPECT_EQ(Caption("EditUndoItem"), "&Undo Move");
  ClickForm(Named("Button2"), {5, 5});
  KeyStroke(form, Qt::Key_Delete);  // delete
  ASSERT_EQ(Named("Button2"), nullptr);
  ClickForm(Named("Panel1"), {150, 100});
  // Ctrl+Insert copies the selected Panel1 and Shift+Insert pastes a copy, which must be named
  // Panel2.
  KeyStroke(form, Qt::Key_Insert, Qt::ControlModifier);
  KeyStroke(form, Qt::Key_Insert, Qt::ShiftModifier);  // paste
  ASSERT_NE(Named("Panel2"), nullptr);
  ClickForm(Named("Button1"), {5, 5});
  // Button1 and Panel1 are both selected before aligning them to the left.
  ClickForm(Named("Panel1"), {150, 100}, Qt::ShiftModifier);
  ClickButton(Editor->AdvSpeedButton1);
  ASSERT_NE(AlignPalette(), nullptr);
  ClickButton(AlignPalette()->btnLeft);  // align
  AlignPalette()->Hide();
  ClickForm(Named("Button1"), {5, 5});
  TypeIntoRow("Caption", "Changed");  // a property
  ASSERT_EQ(dynamic_cast<TButton*>(Named("Button1"))->Caption(), "Changed");
  EXPECT_EQ(Caption("EditUndoItem"), "&Undo Set Caption");
  const std::string last = FormText();
  std::string steps;
  // Each caption is read before its undo, so the steps come out newest first.
  for (int i = 0; i < 5; ++i) {
    steps += Caption("EditUndoItem") + ";";
    Choose("EditUndoItem");
  }
  EXPECT_EQ(steps, "&Undo Set Caption;&Undo Align;&Undo Paste;&Undo Delete;&Undo Move;");
  EXPECT_EQ(FormText(), first);
  // After undoing every step the form matches the file, so it must no longer count as modified.
  EXPECT_FALSE(DesignerAt(0)->IsModified) << "back at the state of the file";
  EXPECT_EQ(Caption("EditRedoItem"), "&Redo Move");
  // Five redos must bring back the last state, leaving no redo name.
  for (int i = 0; i < 5; ++i) Choose("EditRedoItem");
  EXPECT_EQ(FormText(), last);
  EXPECT_EQ(Caption("EditRedoItem"), "&Redo");
}

TEST_F(UndoWorkflowTest, UndoingTheDeleteOfAPanelBringsItsChildrenBackWithTheirNames) {
  WriteFormFile(PathOf("undo.dfm"), PanelForm);
  Start(PathOf("undo.dfm"));
  ClickForm(Named("Panel1"), {150, 100});
  // Deleting the panel removes its child as well; Ctrl+Z must restore Inner1 under Panel1 with its
  // bounds from the file and select the panel.
  KeyStroke(FormAt(0), Qt::Key_Delete);
  ASSERT_EQ(Named("Inner1"), nullptr);
  KeyStroke(FormAt(0), Qt::Key_Z, Qt::ControlModifier);
  ASSERT_NE(Named("Inner1"), nullptr);
  EXPECT_EQ(Named("Inner1")->Parent(), Named("Panel1"));
  EXPECT_EQ(Named("Inner1")->BoundsRect(), Bounds(8, 8, 75, 25));
  ASSERT_EQ(DesignerAt(0)->Selection.size(), 1u);
  EXPECT_EQ(DesignerAt(0)->Selection[0], Named("Panel1"));
}

TEST_F(UndoWorkflowTest, SelectAllThenDeleteEmptiesTheFormAndOneUndoBringsItAllBack) {
  WriteFormFile(PathOf("undo.dfm"), PanelForm);
  Start(PathOf("undo.dfm"));
  const std::string first = FormText();
  ClickItem("EditSelectAll");
  // Select All must take all four components of the file, Inner1 inside the panel included.
  EXPECT_EQ(DesignerAt(0)->Selection.size(), 4u);
  ClickItem("EditDeleteItem");
  // One Delete must empty the form, and one undo must restore the text and the four-item
  // selection.
  EXPECT_EQ(FormAt(0)->ComponentCount(), 0);
  Choose("EditUndoItem");
  EXPECT_EQ(FormText(), first);
  EXPECT_EQ(DesignerAt(0)->Selection.size(), 4u);
}

TEST_F(UndoWorkflowTest, ARenameInTheInspectorIsOneStep) {
  WriteFormFile(PathOf("undo.dfm"), PanelForm);
  Start(PathOf("undo.dfm"));
  ClickForm(Named("Button1"), {5, 5});
  // A rename typed into the Name row is a single "Rename" step; undoing it must restore the old
  // name and put Button1 back in the inspector.
  TypeIntoRow("Name", "btnOk");
  ASSERT_NE(Named("btnOk"), nullptr);
  EXPECT_EQ(Caption("EditUndoItem"), "&Undo Rename");
  Choose("EditUndoItem");
  EXPECT_EQ(Named("btnOk"), nullptr);
  ASSERT_NE(Named("Button1"), nullptr);
  EXPECT_EQ(GlobalInspector->GetSelection()->Items(0), Named("Button1"));
}

}  // namespace
