/*
 * Tests the designer's clipboard commands: copying the selection as object-block text, pasting
 * such text back onto the form, deleting, and cutting. Each test starts from a form holding Panel1
 * with its child Inner, plus Button1 outside the panel. It then sets the selection or the
 * clipboard text and drives the designer by direct calls or by keystrokes: Ctrl+Insert copies,
 * Shift+Insert pastes, Delete deletes and Shift+Delete cuts. The checks cover the resulting names,
 * parents, bounds and selection, and the designer's loading and inspector state afterwards.
 */
#include <gtest/gtest.h>

#include "AttachedDesigner.h"
#include "platform/controls/extctrls/Image.h"
#include "platform/controls/extctrls/Panel.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/controls/stdctrls/Label.h"
#include "platform/design/PlaceholderControl.h"
#include "platform/windows/Clipbrd.h"

namespace {

class ComponentClipboard : public AttachedDesigner {
 protected:
  // Panel1 with its child Inner and the unrelated Button1 give every test a container, a nested
  // child and a sibling outside it.
  void SetUp() override {
    AttachedDesigner::SetUp();
    Panel = AddControl<TPanel>(Form(), Form(), "Panel1", 200, 20, 150, 150);
    Inner = AddControl<TButton>(Form(), Panel, "Inner", 10, 10, 80, 25);
    Button = AddControl<TButton>(Form(), Form(), "Button1", 20, 200, 80, 25);
    ProcessEvents();
  }
  // Names of the form's components, in creation order.
  std::string ComponentNames() const {
    std::string Names;
    for (int32_t I = 0; I < Form()->ComponentCount(); ++I)
      Names += (I ? "," : "") + Form()->Components(I)->Name();
    return Names;
  }
  TPanel* Panel = nullptr;
  TButton* Inner = nullptr;
  TButton* Button = nullptr;
};

// Lines of the text that start an object block at the outermost level.
int TopLevelBlocks(const std::string& Text) {
  int Blocks = 0;
  // At is 0 on the first pass, so the text's start is tested; after that At is a newline's
  // position and the test starts just past it. Nested blocks are indented, so "object A\n  object
  // B\nend\nend\n" counts 1.
  for (size_t At = 0; At != std::string::npos; At = Text.find('\n', At + 1))
    if (Text.compare(At == 0 ? 0 : At + 1, 7, "object ") == 0) ++Blocks;
  return Blocks;
}

// Selecting a child along with its parent must not copy the child twice: it appears only nested
// inside the panel's block, indented by two spaces.
TEST_F(ComponentClipboard, CopyOfAPanelWithItsChildSelectedPutsOneBlock) {
  Designer->AddToSelection(Panel, true);
  Designer->AddToSelection(Inner, false);
  KeyStroke(Form(), Qt::Key_Insert, Qt::ControlModifier);

  std::string Text = Clipboard()->AsText();
  EXPECT_EQ(TopLevelBlocks(Text), 1) << Text;
  // rfind with a start of 0 can only match at position 0, so this checks that the text begins with
  // the panel's block.
  EXPECT_EQ(Text.rfind("object Panel1: TPanel", 0), 0u) << Text;
  EXPECT_NE(Text.find("  object Inner: TButton"), std::string::npos) << Text;
}

// Empty text pastes nothing without an error. Broken text throws EParserError from a direct call,
// but from Shift+Insert it becomes one error box and no exception.
TEST_F(ComponentClipboard, PasteOfNothingOrOtherTextLeavesTheFormAsItWas) {
  const std::string Before = ComponentNames();
  Clipboard()->SetAsText("");
  Designer->PasteFromClipboard();
  Clipboard()->SetAsText("object Broken: TButton\n  Left = \nend\n");
  EXPECT_THROW(Designer->PasteFromClipboard(), EParserError);
  // From the keyboard the error reaches the user in the hook's error box.
  TModalResponder Responder;
  // The answer lets the error box close so the keystroke returns.
  Responder.Answer(mrOk);
  KeyStroke(Form(), Qt::Key_Insert, Qt::ShiftModifier);
  ASSERT_EQ(Responder.Requests().size(), 1u);
  EXPECT_EQ(Responder.Requests()[0].DlgType, mtError);

  // After the failed pastes, no component was added, the loaded list is gone and the inspector's
  // update count is back to 0.
  EXPECT_EQ(ComponentNames(), Before);
  EXPECT_EQ(Designer->LoadedList, nullptr);
  EXPECT_EQ(Inspector->UpdateDepth, 0);
}

// With Panel1 selected, pasting goes into the panel. Fresh keeps its free name. Inner is taken, so
// that block is renamed after its class: Button1 already exists, so it becomes Button2.
TEST_F(ComponentClipboard, PasteKeepsAFreeNameAndRenamesATakenOneByItsClass) {
  Designer->AddToSelection(Panel, true);
  Clipboard()->SetAsText(
      "object Fresh: TButton\n  Left = 5\n  Top = 7\n  OnClick = FreshClick\nend\n"
      "object Inner: TButton\n  Left = 30\n  Top = 40\nend\n");
  KeyStroke(Form(), Qt::Key_Insert, Qt::ShiftModifier);

  // The grabbed panel takes the pasted controls at the text's positions.
  auto* Fresh = dynamic_cast<TButton*>(Form()->FindComponent("Fresh"));
  auto* Renamed = dynamic_cast<TButton*>(Form()->FindComponent("Button2"));
  ASSERT_NE(Fresh, nullptr);
  ASSERT_NE(Renamed, nullptr);
  EXPECT_EQ(Fresh->Parent(), Panel);
  EXPECT_EQ(Fresh->BoundsRect().TopLeft(), (TPoint{5, 7}));
  EXPECT_EQ(Renamed->Parent(), Panel);
  EXPECT_EQ(Renamed->BoundsRect().TopLeft(), (TPoint{30, 40}));
  // The pasted OnClick reference is not hooked up.
  EXPECT_FALSE(Fresh->OnClick);
  // The pasted controls end up selected, in the order of the text.
  EXPECT_EQ(SelectedNames(), "Fresh,Button2");
  EXPECT_EQ(Inspector->UpdateDepth, 0);
  EXPECT_TRUE(Designer->IsModified);
}

// Copy and paste back by direct calls: the copy takes the next free names, Panel2 and Button2,
// keeps the original bounds and holds its own copied child.
TEST_F(ComponentClipboard, CopyAndPasteBackPutsACopyOverTheOriginalAndSelectsOnlyItsTop) {
  Designer->AddToSelection(Panel, true);
  Designer->CopyToClipboard();
  Designer->UnselectAll();
  Designer->PasteFromClipboard();

  auto* Copy = dynamic_cast<TPanel*>(Form()->FindComponent("Panel2"));
  ASSERT_NE(Copy, nullptr);
  EXPECT_EQ(Copy->BoundsRect(), Panel->BoundsRect());
  ASSERT_EQ(Copy->ControlCount(), 1);
  EXPECT_EQ(Copy->Controls(0)->Name(), "Button2");
  EXPECT_EQ(SelectedNames(), "Panel2");
}

// A class with no registration is pasted as a placeholder that records the class name; the block
// before it is still pasted, and loading state is cleared afterwards.
TEST_F(ComponentClipboard, AnUnregisteredClassIsPastedAsAPlaceholderWithTheBracketClosed) {
  Clipboard()->SetAsText(
      "object Early: TButton\nend\nobject Odd: TNoSuchControl\n  Width = 50\n  Height = 20\n"
      "  Gloss = True\nend\n");
  Designer->PasteFromClipboard();
  EXPECT_NE(Form()->FindComponent("Early"), nullptr);
  auto* Odd = dynamic_cast<TPlaceholderControl*>(Form()->FindComponent("Odd"));
  ASSERT_NE(Odd, nullptr);
  EXPECT_EQ(Odd->StandsFor(), "TNoSuchControl");
  EXPECT_EQ(Designer->LoadedList, nullptr);
  EXPECT_EQ(Inspector->UpdateDepth, 0);
  EXPECT_EQ(SelectedNames(), "Early,Odd");
}

// Inner and Panel1 are both selected, yet Panel1, Inner and Tail are each freed once. Last is
// selected afterwards although SendToBack put it first in the form's child order.
TEST_F(ComponentClipboard, DeleteFreesAPanelAndItsSelectedChildOnceAndSelectsTheLastControl) {
  // The neighbour is the form's last owned control, wherever it sits.
  AddControl<TButton>(Form(), Panel, "Tail", 10, 50, 80, 25);
  AddControl<TButton>(Form(), Form(), "Last", 120, 200, 80, 25)->SendToBack();
  Designer->AddToSelection(Inner, true);
  Designer->AddToSelection(Panel, false);
  KeyStroke(Form(), Qt::Key_Delete);

  EXPECT_EQ(ComponentNames(), "Button1,Last");
  EXPECT_EQ(SelectedNames(), "Last");
  EXPECT_TRUE(Designer->IsModified);
}

// Shift+Delete copies before deleting: pasting restores the panel and its child under their old
// names, which are free again.
TEST_F(ComponentClipboard, CutCopiesThenDeletes) {
  Designer->AddToSelection(Panel, true);
  KeyStroke(Form(), Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(ComponentNames(), "Button1");
  Designer->PasteFromClipboard();
  EXPECT_EQ(ComponentNames(), "Button1,Panel1,Inner");
}

}  // namespace
