#pragma once
// TTreeNode and TTreeNodes: the items of a tree view. Nodes belong to their
// TTreeNodes (the tree view's Items), which frees them; a node holds its
// children in order. In form files the nodes are the binary property
// Items.NodeData (or Items.Data of older files): each node's image indexes,
// its child count and its text, children after their parent. Nodes read
// from a file write back the very bytes they were read from until they
// change.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/classes/Persistent.h"

class TTreeNodes;
class TTreeView;
class TStream;

class TTreeNode {
 public:
  TTreeNode(const TTreeNode&) = delete;
  TTreeNode& operator=(const TTreeNode&) = delete;

  TTreeNodes* Owner() const { return FOwner; }
  TTreeNode* Parent() const { return FParent; }
  int32_t Count() const { return static_cast<int32_t>(FChildren.size()); }
  bool HasChildren() const { return !FChildren.empty(); }
  TTreeNode* Item(int32_t index) const;
  // The place among its parent's children (or the top nodes).
  int32_t Index() const;
  int32_t Level() const;
  TTreeNode* GetFirstChild() const { return FChildren.empty() ? nullptr : FChildren.front(); }
  TTreeNode* GetNextSibling() const;

  const std::string& Text() const { return FText; }
  void SetText(const std::string& value);
  int32_t ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int32_t value);
  int32_t SelectedIndex() const { return FSelectedIndex; }
  void SetSelectedIndex(int32_t value);
  int32_t StateIndex() const { return FStateIndex; }
  void SetStateIndex(int32_t value);
  int32_t OverlayIndex() const { return FOverlayIndex; }
  void SetOverlayIndex(int32_t value) { FOverlayIndex = value; }
  void* Data() const { return FData; }
  void SetData(void* value) { FData = value; }
  bool Expanded() const { return FExpanded; }
  void SetExpanded(bool value);
  void Expand(bool recurse);
  void Collapse(bool recurse);
  bool Selected() const;
  void SetSelected(bool value);

 private:
  friend class TTreeNodes;
  friend class TTreeView;
  TTreeNode(TTreeNodes* owner, TTreeNode* parent) : FOwner(owner), FParent(parent) {}
  ~TTreeNode();
  TTreeNodes* FOwner;
  TTreeNode* FParent;
  std::vector<TTreeNode*> FChildren;
  std::string FText;
  int32_t FImageIndex = -1;
  int32_t FSelectedIndex = -1;
  int32_t FStateIndex = -1;
  int32_t FOverlayIndex = -1;
  void* FData = nullptr;
  bool FExpanded = false;
  void* FItem = nullptr;  // the window's row (a QTreeWidgetItem) while there is one
};

class TTreeNodes : public TPersistent {
  MORVANE_CLASS(TTreeNodes, TPersistent)

 public:
  explicit TTreeNodes(TTreeView* owner);
  ~TTreeNodes() override;

  TTreeView* Owner() const { return FOwner; }
  // Every node, parents before their children.
  int32_t Count() const;
  TTreeNode* Item(int32_t index) const;
  TTreeNode* GetFirstNode() const { return FRoots.empty() ? nullptr : FRoots.front(); }
  int32_t TopCount() const { return static_cast<int32_t>(FRoots.size()); }
  TTreeNode* TopItem(int32_t index) const;

  // A new node after the last sibling of sibling (a top node for null).
  TTreeNode* Add(TTreeNode* sibling, const std::string& text);
  // A new last child of parent (a top node for null).
  TTreeNode* AddChild(TTreeNode* parent, const std::string& text);
  TTreeNode* AddChildFirst(TTreeNode* parent, const std::string& text);
  // Frees the node and its children.
  void Delete(TTreeNode* node);
  void Clear();
  void Assign(TPersistent* source) override;

  // Brackets many changes: the window is rebuilt once at the end.
  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate();

 protected:
  void DefineProperties(TFiler* filer) override;

 private:
  friend class TTreeNode;
  friend class TTreeView;
  std::vector<TTreeNode*>& SiblingsOf(TTreeNode* parent) { return parent ? parent->FChildren : FRoots; }
  TTreeNode* Insert(TTreeNode* parent, size_t place, const std::string& text);
  // A node's look or the tree's shape changed.
  void Changed(TTreeNode* node, bool shape);
  void ReadData(TStream& stream, bool unicode);
  void WriteNodeData(TStream& stream);
  bool HasStreamed(bool unicode) const;
  TTreeView* FOwner;
  std::vector<TTreeNode*> FRoots;
  int32_t FUpdateCount = 0;
  // The bytes read from a file and whether they were the newer NodeData.
  std::vector<uint8_t> FStreamed;
  bool FStreamedUnicode = true;
};
