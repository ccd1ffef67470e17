/*
 * Tests the tree view control. The TTreeShown fixture builds a two-level tree of fruit and
 * vegetables in code on a shown form. Tests drive its Qt tree widget with keys and clicks, delete
 * nodes, and stream nodes as text, as binary and in an older data layout. Outline writes the nodes
 * in their flat item order, indented two spaces per level, so a whole tree compares as one string.
 * Broken node data must be refused with an EReadError and leave the tree as it was.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTreeWidget>
#include <filesystem>

#include "ControlsTestSupport.h"
#include "CorpusBlocks.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/controls/comctrls/ComCtrlsUnit.h"
#include "platform/controls/comctrls/TreeView.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Streams.h"

namespace {

struct TTreeShown {
  TTreeShown() {
    InitializeComCtrls();
    Form = new TForm(nullptr);
    Form->SetBounds(0, 0, 300, 240);
    Tree = new TTreeView(Form);
    Tree->SetName("Tree1");
    Tree->SetParent(Form);
    Tree->SetBounds(8, 8, 200, 200);
    TTreeNodes* items = Tree->Items();
    // AddChild with nullptr adds a top node. The flat order becomes Fruit, Apple, Berries,
    // Blueberry, Vegetables, so Item(1) is Apple.
    TTreeNode* fruit = items->AddChild(nullptr, "Fruit");
    items->AddChild(fruit, "Apple")->SetImageIndex(2);
    TTreeNode* berries = items->AddChild(fruit, "Berries");
    items->AddChild(berries, "Blueberry");
    items->AddChild(nullptr, "Vegetables");
    Form->Show();
    QApplication::processEvents();
  }
  ~TTreeShown() { Form->Free(); }
  // Both a press and a release go to the tree's widget itself rather than to its viewport.
  void Press(int key) const {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(WidgetOf(Tree), &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(WidgetOf(Tree), &up);
  }
  TForm* Form;
  TTreeView* Tree;
};

std::string Outline(TTreeNodes* items) {
  std::string text;
  for (int32_t i = 0; i < items->Count(); ++i)
    text += std::string(2 * static_cast<size_t>(items->Item(i)->Level()), ' ') + items->Item(i)->Text() + "\n";
  return text;
}

TEST(TreeView, KeysAndTheMouseExpandAndSelectNodes) {
  TTreeShown shown;
  std::vector<std::string> log;
  shown.Tree->OnChange = [&](TObject*, TTreeNode* node) { log.push_back("change " + node->Text()); };
  shown.Tree->OnExpanded = [&](TObject*, TTreeNode* node) { log.push_back("expanded " + node->Text()); };
  shown.Tree->SetFocus();
  shown.Press(Qt::Key_Down);  // the first node
  shown.Press(Qt::Key_Right);  // opens it
  shown.Press(Qt::Key_Down);
  EXPECT_EQ(shown.Tree->Selected()->Text(), "Apple");
  EXPECT_TRUE(shown.Tree->Items()->Item(0)->Expanded());
  // Selecting fires OnChange and expanding fires OnExpanded, in the order the keys came.
  EXPECT_EQ(log, (std::vector<std::string>{"change Fruit", "expanded Fruit", "change Apple"}));

  auto* view = qobject_cast<QTreeWidget*>(WidgetOf(shown.Tree));
  // Berries is the second child of the first top item.
  QTreeWidgetItem* berries = view->topLevelItem(0)->child(1);
  QPoint at = view->visualItemRect(berries).center();
  for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, QPointF(at), view->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &event);
  }
  EXPECT_EQ(shown.Tree->Selected()->Text(), "Berries");
  EXPECT_TRUE(shown.Tree->Selected()->Selected());

  // Freeing the selected node's parent leaves nothing selected.
  shown.Tree->Items()->Delete(shown.Tree->Items()->Item(0));
  EXPECT_EQ(shown.Tree->Selected(), nullptr);
  // Deleting Fruit takes Apple, Berries and Blueberry with it.
  EXPECT_EQ(Outline(shown.Tree->Items()), "Vegetables\n");
}

TEST(TreeView, NodesStreamAsNodeDataThroughTextAndBinary) {
  TTreeShown shown;
  std::string text = ComponentToText(shown.Form);
  // Nodes are written under Items.NodeData as a hex block.
  EXPECT_NE(text.find("    Items.NodeData = {\n      03"), std::string::npos) << text;
  auto* copy = new TForm(nullptr);
  TextToComponent(text, copy);
  auto* tree = ObjectAs<TTreeView>(copy->FindComponent("Tree1"));
  EXPECT_EQ(Outline(tree->Items()), "Fruit\n  Apple\n  Berries\n    Blueberry\nVegetables\n");
  // Item(1) is Apple, whose image index of 2 survives the text round trip.
  EXPECT_EQ(tree->Items()->Item(1)->ImageIndex(), 2);
  EXPECT_EQ(ComponentToText(copy), text);
  TMemoryStream binary;
  WriteComponent(binary, copy);
  // The stream is rewound so reading starts at the first written byte.
  binary.SetPosition(0);
  auto* fromBinary = new TForm(nullptr);
  ReadComponent(binary, fromBinary);
  // Binary and text carry the same nodes, so the binary copy writes the same text.
  EXPECT_EQ(ComponentToText(fromBinary), text);
  fromBinary->Free();
  copy->Free();
}

TEST(TreeView, OlderDataReadsBackAsItWasAndBrokenDataIsRefusedWhole) {
  InitializeComCtrls();
  // One node "Hi" with one child "C", in the older ANSI layout.
  const std::string older =
      "01000000"                                                        // one top node
      "1B000000" "00000000" "01000000" "FFFFFFFF" "FFFFFFFF" "00000000"  // size, images, data
      "01000000" "02" "4869"                                            // one child, "Hi"
      "1A000000" "FFFFFFFF" "FFFFFFFF" "FFFFFFFF" "FFFFFFFF" "00000000"
      "00000000" "01" "43";
  // Builds the text of a lone tree with the given property name and hex block.
  auto textOf = [](const std::string& property, const std::string& hex) {
    return "object Tree1: TTreeView\n  Left = 0\n  Top = 0\n  Width = 121\n  Height = 97\n  TabOrder = 0\n  " +
           property + " = {\n    " + hex + "}\nend\n";
  };
  // The tree has no owner and is freed by hand at the end.
  auto* tree = new TTreeView(nullptr);
  // Older data is read from the Items.Data property.
  TextToComponent(textOf("Items.Data", older), tree);
  EXPECT_EQ(Outline(tree->Items()), "Hi\n  C\n");
  EXPECT_EQ(tree->Items()->Item(0)->SelectedIndex(), 1);
  std::string written = ComponentToText(tree);
  std::erase_if(written, [](char c) { return c == ' ' || c == '\n'; });
  // With spaces and line breaks stripped, the older block must be written back unchanged under
  // Items.Data.
  EXPECT_NE(written.find("Items.Data={" + older + "}"), std::string::npos) << written;
  // The inputs are read one after another into the same tree. One of them is the older block with
  // its last byte cut off.
  for (const std::string& broken : {std::string("01000000FFFFFF7F"), older.substr(0, older.size() - 2),
                                    std::string("0200000000"), std::string("FF01000000")}) {
    try {
      // The two 10-digit inputs go under Items.NodeData and the others under Items.Data.
      TextToComponent(textOf(broken.size() == 10 ? "Items.NodeData" : "Items.Data", broken), tree);
      // Reaching this line means a broken input was read without an error.
      ADD_FAILURE() << "read " << broken;
    } catch (const EReadError& e) {
      EXPECT_NE(std::string(e.Message()).find("Tree view node data is not valid"), std::string::npos) << e.Message();
    }
    EXPECT_EQ(Outline(tree->Items()), "Hi\n  C\n") << broken;  // nothing half-read
  }
  tree->Free();
}

TEST(ComCtrlsCorpus, EveryTreeViewInRealFormFilesLoadsShowsAndStreamsBack) {
  if (!std::filesystem::is_directory(MORVANE_CORPUS_DIR)) GTEST_SKIP() << "no corpus at " << MORVANE_CORPUS_DIR;
  InitializeComCtrls();
  std::set<std::string> family = {"TTreeView"};
  // The blocks are kept so the loop can read those holding Items.NodeData again.
  std::vector<TCorpusBlock> blocks = CorpusBlocks(MORVANE_CORPUS_DIR, family);
  EXPECT_EQ(CheckCorpusBlocksStreamBack(blocks), family);
  for (const TCorpusBlock& block : blocks) {
    if (block.Text.find("Items.NodeData") == std::string::npos) continue;
    auto* form = new TForm(nullptr);
    TextToComponent(block.Text, form);
    // The tree is the form's first component.
    auto* tree = ObjectAs<TTreeView>(form->Components(0));
    // Every corpus block with node data is expected to hold this same tree.
    EXPECT_EQ(tree->Items()->TopCount(), 8) << block.File;
    EXPECT_EQ(tree->Items()->Item(0)->Text(), "Basic reports");
    EXPECT_EQ(tree->Items()->Item(0)->Count(), 12);
    form->Free();
  }
}

}  // namespace
