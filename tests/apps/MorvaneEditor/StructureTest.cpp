// The structure window: the form's components by parent, selection both
// ways, and the tree following renames and deletes.

#include "EditorFixture.h"
#include "apps/MorvaneEditor/StructureWindow.h"
#include "platform/controls/comctrls/TreeNodes.h"
#include "platform/controls/comctrls/TreeView.h"

namespace {

class StructureTest : public EditorTest {
 protected:
  // The tree as "text/child,child;..." in node order with levels as indents.
  std::string TreeText() const {
    std::string text;
    TTreeNodes* nodes = Editor->StructureWindow()->Tree->Items();
    for (int32_t i = 0; i < nodes->Count(); ++i)
      text += std::string(static_cast<size_t>(nodes->Item(i)->Level()), '.') +
              nodes->Item(i)->Text() + ";";
    return text;
  }
  TTreeNode* Node(const std::string& text) const {
    TTreeNodes* nodes = Editor->StructureWindow()->Tree->Items();
    for (int32_t i = 0; i < nodes->Count(); ++i)
      if (nodes->Item(i)->Text() == text) return nodes->Item(i);
    return nullptr;
  }
  void Idle() {
    Editor->UpdateEditItems();
    ProcessEvents();
  }
};

TEST_F(StructureTest, TheTreeFollowsTheFormAndSelectsBothWays) {
  WriteFormFile(PathOf("tree.dfm"), TwoButtons);
  Start(PathOf("tree.dfm"));
  ClickItem("ViewStructureItem");
  ASSERT_NE(Editor->StructureWindow(), nullptr);
  EXPECT_TRUE(Editor->StructureWindow()->Visible());
  Idle();
  EXPECT_EQ(TreeText(), "TestForm1: TTestForm;.Button1: TButton;.Button2: TButton;");

  // From the tree to the form.
  Editor->StructureWindow()->Tree->SetSelected(Node("Button2: TButton"));
  ASSERT_EQ(DesignerAt(0)->Selection.size(), 1u);
  EXPECT_EQ(DesignerAt(0)->Selection[0]->Name(), "Button2");

  // From the form to the tree.
  DesignerAt(0)->SelectComponent(FormAt(0)->FindComponent("Button1"));
  Idle();
  ASSERT_NE(Editor->StructureWindow()->Tree->Selected(), nullptr);
  EXPECT_EQ(Editor->StructureWindow()->Tree->Selected()->Text(), "Button1: TButton");

  // Renames and deletes.
  FormAt(0)->FindComponent("Button1")->SetName("btnOk");
  DesignerAt(0)->SelectComponent(FormAt(0)->FindComponent("Button2"));
  DesignerAt(0)->DeleteSelection();
  Idle();
  EXPECT_EQ(TreeText(), "TestForm1: TTestForm;.btnOk: TButton;");
  DesignerAt(0)->History.Undo();
  Idle();
  EXPECT_EQ(TreeText(), "TestForm1: TTestForm;.btnOk: TButton;.Button2: TButton;");
}

}  // namespace
