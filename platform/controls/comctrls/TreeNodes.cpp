/*
 * Holds a tree view's nodes and moves them to and from form files. TTreeNodes owns the top nodes
 * and each TTreeNode owns its children, so deleting a node frees its whole subtree. Every edit
 * goes through Changed, which drops the cached file bytes and asks the tree view to repaint a row
 * or rebuild its window, unless a BeginUpdate/EndUpdate bracket is open. Reading parses the whole
 * byte block into plain TReadNode records first and only then replaces the nodes. The bytes read
 * are kept, so a file is written back unchanged until some node changes.
 */
#include "platform/controls/comctrls/TreeNodes.h"

#include <QString>
#include <algorithm>
#include <functional>

#include "platform/classes/Filer.h"
#include "platform/controls/comctrls/TreeView.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Streams.h"

namespace {

// Only NodeData starts with this byte; the older Data format starts straight with the top node
// count.
constexpr uint8_t NodeDataVersion = 3;
// Bounds the reader's recursion; top nodes are at depth 0.
constexpr int MaxDepth = 256;

[[noreturn]] void Bad(const std::string& why) { throw EReadError("Tree view node data is not valid: " + why); }

// A parsed node, kept apart from the live nodes so that a broken file throws before any live node
// is touched.
struct TReadNode {
  std::string Text;
  // Image, selected, state and overlay index, in the order the file holds them.
  int32_t Indexes[4] = {-1, -1, -1, -1};
  std::vector<TReadNode> Children;
};

class TNodeReader {
 public:
  // FData is a reference, so the byte vector must outlive the reader.
  TNodeReader(const std::vector<uint8_t>& data, bool unicode) : FData(data), FUnicode(unicode) {}

  std::vector<TReadNode> ReadAll() {
    size_t at = 0;
    if (FUnicode) {
      uint8_t version = Byte(at);
      if (version != NodeDataVersion) Bad("version " + std::to_string(version) + " is not known");
      at = 1;
    }
    // A count that is not followed by that many well-formed nodes throws rather than giving a
    // partial tree.
    int32_t count = Int(at);
    at += 4;
    std::vector<TReadNode> nodes = ReadNodes(at, count, 0);
    // Trailing bytes make the whole block invalid, not ignored.
    if (at != FData.size()) Bad("bytes are left after the last node");
    return nodes;
  }

 private:
  uint8_t Byte(size_t at) const {
    if (at >= FData.size()) Bad("it is cut short");
    return FData[at];
  }
  // Little-endian: bytes 01 02 00 00 give 513. The top byte is shifted as unsigned, so FF FF FF FF
  // gives -1 without a signed overflow.
  int32_t Int(size_t at) const {
    if (at + 4 > FData.size()) Bad("it is cut short");
    return static_cast<int32_t>(FData[at] | (FData[at + 1] << 8) | (FData[at + 2] << 16) |
                                (static_cast<uint32_t>(FData[at + 3]) << 24));
  }
  std::vector<TReadNode> ReadNodes(size_t& at, int32_t count, int depth) {
    // Every node takes at least its size and fixed fields, so a count larger
    // than the bytes left is a broken count, not a reason to allocate.
    if (count < 0 || static_cast<size_t>(count) > (FData.size() - std::min(at, FData.size())) / 30)
      Bad("a node count of " + std::to_string(count) + " does not fit the data");
    if (depth > MaxDepth) Bad("nodes are nested too deep");
    std::vector<TReadNode> nodes(static_cast<size_t>(count));
    for (TReadNode& node : nodes) {
      // The size field counts the bytes after itself, so the node's record spans start to start +
      // size.
      int32_t size = Int(at);
      size_t start = at + 4;
      if (size < 0 || start + static_cast<size_t>(size) > FData.size()) Bad("a node runs past the end");
      for (int i = 0; i < 4; ++i) node.Indexes[i] = Int(start + 4 * static_cast<size_t>(i));
      // The pointer slot is 8 bytes in NodeData and 4 in Data; its value is skipped.
      size_t pos = start + 16 + (FUnicode ? 8 : 4);  // past the program's data pointer
      int32_t children = Int(pos);
      pos += 4;
      if (FUnicode) ++pos;  // the enabled flag
      uint8_t length = Byte(pos++);
      size_t textBytes = FUnicode ? 2u * length : length;
      // This check also keeps the text loops below inside the data, since start + size was already
      // checked against the end.
      if (pos + textBytes != start + static_cast<size_t>(size)) Bad("a node's size and its text disagree");
      if (FUnicode) {
        std::u16string text(length, u'\0');
        for (size_t i = 0; i < length; ++i)
          text[i] = static_cast<char16_t>(FData[pos + 2 * i] | (FData[pos + 2 * i + 1] << 8));
        // Text is held as UTF-8 in the node.
        node.Text = QString::fromUtf16(text.data(), length).toStdString();
      } else {
        node.Text = QString::fromLatin1(reinterpret_cast<const char*>(&FData[pos]), length).toStdString();
      }
      // Children's records follow their parent's record directly, so the reader resumes right
      // after it.
      at = start + static_cast<size_t>(size);
      node.Children = ReadNodes(at, children, depth + 1);
    }
    return nodes;
  }
  const std::vector<uint8_t>& FData;
  bool FUnicode;
};

// Writes v little-endian, the inverse of Int.
void PutInt(std::vector<uint8_t>& out, int32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}

}  // namespace

// ---- TTreeNode ----------------------------------------------------------

TTreeNode::~TTreeNode() {
  // Only frees the subtree; unlinking the node from its siblings is left to TTreeNodes::Delete.
  for (TTreeNode* child : FChildren) delete child;
}

TTreeNode* TTreeNode::Item(int32_t index) const {
  if (index < 0 || index >= Count()) throw EListError("Tree node index out of bounds (" + std::to_string(index) + ")");
  return FChildren[static_cast<size_t>(index)];
}

int32_t TTreeNode::Index() const {
  // A linear search of the sibling list, so its cost grows with the number of siblings.
  const auto& siblings = FOwner->SiblingsOf(FParent);
  return static_cast<int32_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

int32_t TTreeNode::Level() const {
  int32_t level = 0;
  // Counts ancestors: a top node is level 0 and its child is level 1.
  for (TTreeNode* p = FParent; p; p = p->FParent) ++level;
  return level;
}

TTreeNode* TTreeNode::GetNextSibling() const {
  const auto& siblings = FOwner->SiblingsOf(FParent);
  // Past the last sibling this gives null.
  size_t next = static_cast<size_t>(Index()) + 1;
  return next < siblings.size() ? siblings[next] : nullptr;
}

void TTreeNode::SetText(const std::string& value) {
  // An equal value returns early, so neither the repaint nor the dropping of the cached file bytes
  // happens.
  if (FText == value) return;
  FText = value;
  // A look change: only this node's row is redrawn, but the cached file bytes are dropped.
  FOwner->Changed(this, false);
}

void TTreeNode::SetImageIndex(int32_t value) {
  if (FImageIndex == value) return;
  FImageIndex = value;
  FOwner->Changed(this, false);
}

void TTreeNode::SetSelectedIndex(int32_t value) {
  if (FSelectedIndex == value) return;
  FSelectedIndex = value;
  FOwner->Changed(this, false);
}

void TTreeNode::SetStateIndex(int32_t value) {
  if (FStateIndex == value) return;
  FStateIndex = value;
  FOwner->Changed(this, false);
}

void TTreeNode::SetExpanded(bool value) {
  // A childless node cannot be expanded, though it can be collapsed.
  if (FExpanded == value || (value && FChildren.empty())) return;
  FExpanded = value;
  // Expansion is not written to files, so the cached bytes are kept; the tree view syncs the row
  // and fires OnExpanded or OnCollapsed.
  FOwner->Owner()->ExpandedChanged(this);
}

void TTreeNode::Expand(bool recurse) {
  // Leaves stay collapsed, because SetExpanded ignores childless nodes.
  SetExpanded(true);
  if (recurse)
    for (TTreeNode* child : FChildren) child->Expand(true);
}

void TTreeNode::Collapse(bool recurse) {
  SetExpanded(false);
  if (recurse)
    for (TTreeNode* child : FChildren) child->Collapse(true);
}

// The selection lives in the tree view, not in the node.
bool TTreeNode::Selected() const { return FOwner->Owner()->Selected() == this; }

void TTreeNode::SetSelected(bool value) {
  TTreeView* tree = FOwner->Owner();
  // Clearing only takes effect when this node is the one selected.
  if (value)
    tree->SetSelected(this);
  else if (tree->Selected() == this)
    tree->SetSelected(nullptr);
}

// ---- TTreeNodes ---------------------------------------------------------

TTreeNodes::TTreeNodes(TTreeView* owner) : FOwner(owner) {}

TTreeNodes::~TTreeNodes() {
  for (TTreeNode* node : FRoots) delete node;
}

int32_t TTreeNodes::Count() const {
  // Counts every node at every level: two top nodes, the first with three children, give 5.
  std::function<int32_t(const std::vector<TTreeNode*>&)> count = [&](const std::vector<TTreeNode*>& nodes) {
    int32_t n = 0;
    for (TTreeNode* node : nodes) n += 1 + count(node->FChildren);
    return n;
  };
  return count(FRoots);
}

TTreeNode* TTreeNodes::Item(int32_t index) const {
  int32_t seen = 0;
  // Indexes in pre-order: for top nodes A (children A1, A2) and B, 0 is A, 1 A1, 2 A2 and 3 B.
  std::function<TTreeNode*(const std::vector<TTreeNode*>&)> find = [&](const std::vector<TTreeNode*>& nodes) {
    for (TTreeNode* node : nodes) {
      if (seen++ == index) return node;
      if (TTreeNode* found = find(node->FChildren)) return found;
    }
    return static_cast<TTreeNode*>(nullptr);
  };
  TTreeNode* found = index >= 0 ? find(FRoots) : nullptr;
  // An index that is negative or past the last node throws.
  if (!found) throw EListError("Tree node index out of bounds (" + std::to_string(index) + ")");
  return found;
}

TTreeNode* TTreeNodes::TopItem(int32_t index) const {
  if (index < 0 || index >= TopCount())
    throw EListError("Tree node index out of bounds (" + std::to_string(index) + ")");
  return FRoots[static_cast<size_t>(index)];
}

TTreeNode* TTreeNodes::Insert(TTreeNode* parent, size_t place, const std::string& text) {
  auto* node = new TTreeNode(this, parent);
  node->FText = text;
  auto& siblings = SiblingsOf(parent);
  // A place past the end appends.
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(place, siblings.size())), node);
  // A shape change, so the whole window is rebuilt unless an update bracket is open.
  Changed(node, true);
  return node;
}

TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const std::string& text) {
  // The new node joins the end of sibling's list, not the place right after sibling.
  TTreeNode* parent = sibling ? sibling->FParent : nullptr;
  return Insert(parent, SiblingsOf(parent).size(), text);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text) {
  return Insert(parent, SiblingsOf(parent).size(), text);
}

TTreeNode* TTreeNodes::AddChildFirst(TTreeNode* parent, const std::string& text) { return Insert(parent, 0, text); }

void TTreeNodes::Delete(TTreeNode* node) {
  // A null node or one of another tree is ignored.
  if (!node || node->FOwner != this) return;
  // Must come before the delete: NodeFreed walks up from the selected node through its ancestors,
  // which may be the node being freed.
  FOwner->NodeFreed(node);
  std::erase(SiblingsOf(node->FParent), node);
  delete node;
  Changed(nullptr, true);
}

void TTreeNodes::Clear() {
  if (FRoots.empty()) return;
  // With null, NodeFreed clears the selection whatever it was.
  FOwner->NodeFreed(nullptr);
  for (TTreeNode* node : FRoots) delete node;
  FRoots.clear();
  Changed(nullptr, true);
}

void TTreeNodes::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TTreeNodes*>(source);
  if (!other) {
    // Any source that is not a TTreeNodes goes to the base class.
    inherited::Assign(source);
    return;
  }
  // The bracket turns the per-node rebuilds of AddChild into one rebuild at EndUpdate.
  BeginUpdate();
  Clear();
  std::function<void(TTreeNode*, const std::vector<TTreeNode*>&)> copy = [&](TTreeNode* parent,
                                                                           const std::vector<TTreeNode*>& nodes) {
    for (TTreeNode* from : nodes) {
      TTreeNode* to = AddChild(parent, from->FText);
      // Text and the four indexes are copied; Data and expansion are not.
      to->FImageIndex = from->FImageIndex;
      to->FSelectedIndex = from->FSelectedIndex;
      to->FStateIndex = from->FStateIndex;
      to->FOverlayIndex = from->FOverlayIndex;
      copy(to, from->FChildren);
    }
  };
  copy(nullptr, other->FRoots);
  EndUpdate();
}

void TTreeNodes::EndUpdate() {
  // An EndUpdate without a matching BeginUpdate does nothing; only the outermost one rebuilds the
  // window.
  if (FUpdateCount > 0 && --FUpdateCount == 0) FOwner->FillWindow();
}

void TTreeNodes::Changed(TTreeNode* node, bool shape) {
  // Done even inside an update bracket, so any edit makes the next write build fresh bytes.
  FStreamed.clear();
  if (FUpdateCount > 0) return;
  if (shape)
    FOwner->FillWindow();
  else if (node)
    FOwner->ShowNode(node);
}

// True only when cached bytes exist in the format asked for.
bool TTreeNodes::HasStreamed(bool unicode) const { return !FStreamed.empty() && FStreamedUnicode == unicode; }

void TTreeNodes::DefineProperties(TFiler* filer) {
  inherited::DefineProperties(filer);
  // Older files hold Data; nodes read from one go back the same way.
  filer->DefineBinaryProperty(
      "Data", [this](TStream& s) { ReadData(s, false); },
      [this](TStream& s) { s.WriteBuffer(FStreamed.data(), static_cast<int64_t>(FStreamed.size())); },
      HasStreamed(false));
  // At most one of the two properties is written: Data when the cache holds bytes read from Data,
  // and otherwise NodeData when there are nodes.
  filer->DefineBinaryProperty(
      "NodeData", [this](TStream& s) { ReadData(s, true); }, [this](TStream& s) { WriteNodeData(s); },
      !FRoots.empty() && !HasStreamed(false));
}

void TTreeNodes::ReadData(TStream& stream, bool unicode) {
  // Takes everything from the current position to the end of the stream.
  std::vector<uint8_t> data(static_cast<size_t>(stream.Size() - stream.Position()));
  if (!data.empty()) stream.ReadBuffer(data.data(), static_cast<int64_t>(data.size()));
  // Throws on bad data before Clear, so the current nodes survive a failed read.
  std::vector<TReadNode> read = TNodeReader(data, unicode).ReadAll();
  // All read well: the nodes take it at once.
  BeginUpdate();
  Clear();
  std::function<void(TTreeNode*, const std::vector<TReadNode>&)> build = [&](TTreeNode* parent,
                                                                           const std::vector<TReadNode>& nodes) {
    for (const TReadNode& from : nodes) {
      TTreeNode* node = AddChild(parent, from.Text);
      node->FImageIndex = from.Indexes[0];
      node->FSelectedIndex = from.Indexes[1];
      node->FStateIndex = from.Indexes[2];
      node->FOverlayIndex = from.Indexes[3];
      build(node, from.Children);
    }
  };
  // Each AddChild here clears FStreamed through Changed, which is why the bytes are stored only
  // after building.
  build(nullptr, read);
  EndUpdate();
  FStreamed = std::move(data);
  FStreamedUnicode = unicode;
}

void TTreeNodes::WriteNodeData(TStream& stream) {
  // Bytes read from NodeData and not changed since are written back as they are.
  if (!HasStreamed(true)) {
    std::vector<uint8_t> out{NodeDataVersion};
    PutInt(out, TopCount());
    std::function<void(const std::vector<TTreeNode*>&)> write = [&](const std::vector<TTreeNode*>& nodes) {
      for (TTreeNode* node : nodes) {
        // Cut to 255 UTF-16 units because the length is a single byte.
        std::u16string text = QString::fromStdString(node->FText).left(255).toStdU16String();
        // 16 index bytes, an 8-byte pointer slot, a 4-byte child count, the enabled and length
        // bytes, then 2 bytes a unit: "ab" gives 34, the size the reader expects.
        PutInt(out, static_cast<int32_t>(16 + 8 + 4 + 2 + 2 * text.size()));
        for (int32_t index : {node->FImageIndex, node->FSelectedIndex, node->FStateIndex, node->FOverlayIndex})
          PutInt(out, index);
        out.insert(out.end(), 8, 0);  // the program's data pointer is not the file's
        PutInt(out, node->Count());
        out.push_back(1);  // enabled
        out.push_back(static_cast<uint8_t>(text.size()));
        for (char16_t c : text) {
          out.push_back(static_cast<uint8_t>(c));
          out.push_back(static_cast<uint8_t>(c >> 8));
        }
        write(node->FChildren);
      }
    };
    write(FRoots);
    // Kept so that later writes reuse these bytes until a node changes.
    FStreamed = std::move(out);
    FStreamedUnicode = true;
  }
  stream.WriteBuffer(FStreamed.data(), static_cast<int64_t>(FStreamed.size()));
}
