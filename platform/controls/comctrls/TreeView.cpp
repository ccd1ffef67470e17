/*
 * Shows a TTreeNodes tree in a one-column QTreeWidget. Each node's row keeps the node pointer in
 * its Qt::UserRole data, and the node keeps its row in FItem. FillWindow rebuilds every row from
 * the nodes. The widget's signals write the user's selection and expansion back to FSelected and
 * the nodes. FFilling is set while the code itself changes the widget, so those signal handlers
 * ignore changes the code made itself.
 */
#include "platform/controls/comctrls/TreeView.h"

#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QTreeWidget>
#include <functional>

#include "platform/controls/ControlPublishing.h"
#include "platform/controls/imglist/CustomImageList.h"
#include "platform/windows/QtWindows.h"

// FItems is created here and freed in the destructor.
TTreeView::TTreeView(TComponent* owner) : TWinControl(owner), FItems(new TTreeNodes(this)) {
  FControlStyle.Exclude(csSetCaption);
  FTabStop = true;
  FParentColor = false;
  SetBounds(0, 0, 121, 97);
}

TTreeView::~TTreeView() {
  FSelected = nullptr;
  delete FItems;
}

// Null until the window exists; every setter checks it, so properties can be set before then and
// are applied in CreateWnd.
QTreeWidget* TTreeView::Tree() const {
  return FHandle ? qobject_cast<QTreeWidget*>(WindowWidget(FHandle)) : nullptr;
}

QWidget* TTreeView::CreateNativeWidget(const TCreateParams&, QWidget* parent) {
  auto* tree = new QTreeWidget(parent);
  tree->setHeaderHidden(true);
  tree->setColumnCount(1);
  tree->header()->setStretchLastSection(true);
  return tree;
}

void TTreeView::CreateWnd() {
  inherited::CreateWnd();
  QTreeWidget* tree = Tree();
  tree->setIndentation(FIndent);
  tree->setRootIsDecorated(FShowRoot);
  tree->setItemsExpandable(true);
  tree->setFrameShape(FBorderStyle == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
  // The rows are built before the signals are connected.
  FillWindow();
  auto nodeOf = [](QTreeWidgetItem* item) {
    return item ? static_cast<TTreeNode*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
  };
  QObject::connect(tree, &QTreeWidget::currentItemChanged, [this, nodeOf](QTreeWidgetItem* current, QTreeWidgetItem*) {
    if (FFilling) return;
    TTreeNode* node = nodeOf(current);
    bool allow = true;
    // OnChanging can veto by clearing allow.
    if (OnChanging) OnChanging(this, node, allow);
    if (!allow) {
      FFilling = true;
      // A veto puts the previous row back under FFilling, so this handler ignores its own change.
      Tree()->setCurrentItem(FSelected ? static_cast<QTreeWidgetItem*>(FSelected->FItem) : nullptr);
      FFilling = false;
      return;
    }
    FSelected = node;
    if (OnChange) OnChange(this, node);
  });
  QObject::connect(tree, &QTreeWidget::itemExpanded, [this, nodeOf](QTreeWidgetItem* item) {
    if (FFilling) return;
    // FExpanded is set directly rather than through SetExpanded, which would set the row again and
    // fire OnExpanded twice.
    if (TTreeNode* node = nodeOf(item); node && !node->FExpanded) {
      node->FExpanded = true;
      if (OnExpanded) OnExpanded(this, node);
    }
  });
  QObject::connect(tree, &QTreeWidget::itemCollapsed, [this, nodeOf](QTreeWidgetItem* item) {
    if (FFilling) return;
    if (TTreeNode* node = nodeOf(item); node && node->FExpanded) {
      node->FExpanded = false;
      if (OnCollapsed) OnCollapsed(this, node);
    }
  });
}

void TTreeView::DestroyWnd() {
  std::function<void(const std::vector<TTreeNode*>&)> forget = [&](const std::vector<TTreeNode*>& nodes) {
    for (TTreeNode* node : nodes) {
      // The rows die with the widget; null FItem makes ShowNode and ExpandedChanged skip these
      // nodes until the next fill.
      node->FItem = nullptr;
      forget(node->FChildren);
    }
  };
  forget(FItems->FRoots);
  inherited::DestroyWnd();
}

void TTreeView::FillWindow() {
  QTreeWidget* tree = Tree();
  // Skipped inside an update bracket; the outermost EndUpdate calls it again.
  if (!tree || FItems->FUpdateCount > 0) return;
  FFilling = true;
  // FFilling is set first because clear and setCurrentItem emit the signals handled in CreateWnd.
  tree->clear();
  std::function<void(QTreeWidgetItem*, const std::vector<TTreeNode*>&)> fill = [&](QTreeWidgetItem* parent,
                                                                                const std::vector<TTreeNode*>& nodes) {
    for (TTreeNode* node : nodes) {
      auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
      item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(node)));
      node->FItem = item;
      ShowNode(node);
      fill(item, node->FChildren);
    }
  };
  fill(nullptr, FItems->FRoots);
  // Rows open only once their children are there.
  std::function<void(const std::vector<TTreeNode*>&)> open = [&](const std::vector<TTreeNode*>& nodes) {
    for (TTreeNode* node : nodes) {
      static_cast<QTreeWidgetItem*>(node->FItem)->setExpanded(node->FExpanded);
      open(node->FChildren);
    }
  };
  open(FItems->FRoots);
  // Puts the selection back on the new row of the same node.
  tree->setCurrentItem(FSelected ? static_cast<QTreeWidgetItem*>(FSelected->FItem) : nullptr);
  FFilling = false;
}

// Redraws one row: text, the ImageIndex picture as the normal icon and the SelectedIndex picture
// for the selected row, each only when the index falls inside the image list.
void TTreeView::ShowNode(TTreeNode* node) const {
  auto* item = static_cast<QTreeWidgetItem*>(node->FItem);
  if (!item) return;
  item->setText(0, QString::fromStdString(node->Text()));
  QIcon icon;
  if (FImages && node->ImageIndex() >= 0 && node->ImageIndex() < FImages->Count())
    icon.addPixmap(QPixmap::fromImage(FImages->Image(node->ImageIndex())), QIcon::Normal);
  if (FImages && node->SelectedIndex() >= 0 && node->SelectedIndex() < FImages->Count())
    icon.addPixmap(QPixmap::fromImage(FImages->Image(node->SelectedIndex())), QIcon::Selected);
  item->setIcon(0, icon);
}

// If the freed node is the selected node or one of its ancestors, the selection is cleared: with C
// selected under B under A, freeing B walks C, then B, and matches.
void TTreeView::NodeFreed(TTreeNode* node) {
  // The selection goes with the node it is in (or with all nodes).
  for (TTreeNode* s = FSelected; s; s = s->Parent())
    if (!node || s == node) {
      FSelected = nullptr;
      break;
    }
}

void TTreeView::ExpandedChanged(TTreeNode* node) {
  if (auto* item = static_cast<QTreeWidgetItem*>(node->FItem)) {
    // FFilling keeps itemExpanded and itemCollapsed from handling this change; the event is fired
    // just below instead.
    FFilling = true;
    item->setExpanded(node->FExpanded);
    FFilling = false;
  }
  // Fires OnExpanded or OnCollapsed, whichever matches the new state, when it is assigned.
  if (node->FExpanded ? bool(OnExpanded) : bool(OnCollapsed)) (node->FExpanded ? OnExpanded : OnCollapsed)(this, node);
}

void TTreeView::SetSelected(TTreeNode* value) {
  // With a window, the currentItemChanged handler sets FSelected, so OnChanging can veto this as
  // well. Without one, the node is stored with no events.
  if (QTreeWidget* tree = Tree()) {
    tree->setCurrentItem(value ? static_cast<QTreeWidgetItem*>(value->FItem) : nullptr);
    return;  // the tree's change handler takes it
  }
  FSelected = value;
}

void TTreeView::FullExpand() {
  for (TTreeNode* node : FItems->FRoots) node->Expand(true);
}

void TTreeView::FullCollapse() {
  for (TTreeNode* node : FItems->FRoots) node->Collapse(true);
}

void TTreeView::SetImages(TCustomImageList* value) {
  // The free notification moves from the old list to the new one, so Notification hears when the
  // list in use is freed.
  if (FImages) FImages->RemoveFreeNotification(this);
  FImages = value;
  if (value) value->FreeNotification(this);
  // Refills so every icon is drawn from the new list.
  FillWindow();
}

void TTreeView::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  // Drops the list being freed and redraws without its icons.
  if (operation == opRemove && component == FImages) {
    FImages = nullptr;
    FillWindow();
  }
}

void TTreeView::SetBorderStyle(TBorderStyle value) {
  FBorderStyle = value;
  if (QTreeWidget* tree = Tree()) tree->setFrameShape(value == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

void TTreeView::SetIndent(int32_t value) {
  FIndent = value;
  if (QTreeWidget* tree = Tree()) tree->setIndentation(value);
}

void TTreeView::SetShowButtons(bool value) {
  FShowButtons = value;
  // Root decorations need both ShowRoot and ShowButtons.
  if (QTreeWidget* tree = Tree()) tree->setRootIsDecorated(FShowRoot && value);
}

void TTreeView::SetShowRoot(bool value) {
  FShowRoot = value;
  if (QTreeWidget* tree = Tree()) tree->setRootIsDecorated(value && FShowButtons);
}

void TTreeView::Publish(TPublisher<TTreeView>& p) {
  PublishAlign(p);
  PublishAnchors(p);
  p.Property("AutoExpand", &TTreeView::AutoExpand, &TTreeView::SetAutoExpand).Default(false);
  p.Property("BorderStyle", &TTreeView::BorderStyle, &TTreeView::SetBorderStyle).Default(bsSingle);
  PublishColor(p);
  PublishEnabled(p);
  PublishFont(p);
  p.Property("HideSelection", &TTreeView::HideSelection, &TTreeView::SetHideSelection).Default(true);
  p.Property("Images", &TTreeView::Images, &TTreeView::SetImages);
  p.Property("Indent", &TTreeView::Indent, &TTreeView::SetIndent);
  p.Property("ParentColor", &TControl::ParentColor, &TControl::SetParentColor).Default(false);
  PublishParentFont(p);
  PublishParentShowHint(p);
  PublishPopupMenu(p);
  p.Property("ReadOnly", &TTreeView::ReadOnly, &TTreeView::SetReadOnly).Default(false);
  p.Property("RowSelect", &TTreeView::RowSelect, &TTreeView::SetRowSelect).Default(false);
  p.Property("ShowButtons", &TTreeView::ShowButtons, &TTreeView::SetShowButtons).Default(true);
  PublishShowHint(p);
  p.Property("ShowLines", &TTreeView::ShowLines, &TTreeView::SetShowLines).Default(true);
  p.Property("ShowRoot", &TTreeView::ShowRoot, &TTreeView::SetShowRoot).Default(true);
  PublishTabOrder(p);
  p.Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(true);
  p.Property("ToolTips", &TTreeView::ToolTips, &TTreeView::SetToolTips).Default(true);
  PublishVisible(p);
  p.Event("OnChange", &TTreeView::OnChange);
  p.Event("OnChanging", &TTreeView::OnChanging);
  PublishOnClick(p);
  p.Event("OnCollapsed", &TTreeView::OnCollapsed);
  PublishOnDblClick(p);
  p.Event("OnExpanded", &TTreeView::OnExpanded);
  PublishOnKeyDown(p);
  PublishOnKeyPress(p);
  PublishOnKeyUp(p);
  PublishOnMouseDown(p);
  PublishOnMouseMove(p);
  PublishOnMouseUp(p);
  p.Property("Items", &TTreeView::Items, &TTreeView::SetItems);
}
