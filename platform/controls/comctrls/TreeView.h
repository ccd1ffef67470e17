#pragma once
// TTreeView: a native tree of nodes (Items) that the user expands,
// collapses and selects with the mouse or the keys. Nodes show the image of
// their ImageIndex from Images (SelectedIndex while selected). OnChange
// tells the newly selected node; OnExpanded and OnCollapsed the node that
// opened or closed.

#include "platform/controls/WinControl.h"
#include "platform/controls/comctrls/TreeNodes.h"
#include "platform/controls/Form.h"

class QTreeWidget;
class TCustomImageList;

using TTVChangedEvent = TEvent<void(TObject* Sender, TTreeNode* Node)>;
MORVANE_EVENT_TYPEINFO(TTVChangedEvent, "Sender: TObject; Node: TTreeNode");
using TTVChangingEvent = TEvent<void(TObject* Sender, TTreeNode* Node, bool& AllowChange)>;
MORVANE_EVENT_TYPEINFO(TTVChangingEvent, "Sender: TObject; Node: TTreeNode; var AllowChange: Boolean");

class TTreeView : public TWinControl {
  MORVANE_CLASS(TTreeView, TWinControl)

 public:
  explicit TTreeView(TComponent* owner);
  ~TTreeView() override;

  TTreeNodes* Items() const { return FItems; }
  void SetItems(TTreeNodes* value) { FItems->Assign(value); }
  TTreeNode* Selected() const { return FSelected; }
  void SetSelected(TTreeNode* value);
  void FullExpand();
  void FullCollapse();

  TCustomImageList* Images() const { return FImages; }
  void SetImages(TCustomImageList* value);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle value);
  bool HideSelection() const { return FHideSelection; }
  void SetHideSelection(bool value) { FHideSelection = value; }
  int32_t Indent() const { return FIndent; }
  void SetIndent(int32_t value);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value) { FReadOnly = value; }
  bool ShowButtons() const { return FShowButtons; }
  void SetShowButtons(bool value);
  bool ShowLines() const { return FShowLines; }
  void SetShowLines(bool value) { FShowLines = value; }
  bool ShowRoot() const { return FShowRoot; }
  void SetShowRoot(bool value);
  bool RowSelect() const { return FRowSelect; }
  void SetRowSelect(bool value) { FRowSelect = value; }
  bool AutoExpand() const { return FAutoExpand; }
  void SetAutoExpand(bool value) { FAutoExpand = value; }
  bool ToolTips() const { return FToolTips; }
  void SetToolTips(bool value) { FToolTips = value; }

  TTVChangedEvent OnChange;
  TTVChangingEvent OnChanging;
  TTVChangedEvent OnExpanded;
  TTVChangedEvent OnCollapsed;

  static void Publish(TPublisher<TTreeView>& p);

 protected:
  QWidget* CreateNativeWidget(const TCreateParams& params, QWidget* parent) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  // Acts only on the components it asked to hear of with FreeNotification.
  using TPartnerNotification = TTreeView;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  friend class TTreeNodes;
  friend class TTreeNode;
  QTreeWidget* Tree() const;
  // Makes the window's rows again from the nodes.
  void FillWindow();
  void ShowNode(TTreeNode* node) const;
  void NodeFreed(TTreeNode* node);
  void ExpandedChanged(TTreeNode* node);
  TTreeNodes* FItems;
  TTreeNode* FSelected = nullptr;
  TCustomImageList* FImages = nullptr;
  TBorderStyle FBorderStyle = bsSingle;
  bool FHideSelection = true;
  int32_t FIndent = 19;
  bool FReadOnly = false;
  bool FShowButtons = true;
  bool FShowLines = true;
  bool FShowRoot = true;
  bool FRowSelect = false;
  bool FAutoExpand = false;
  bool FToolTips = true;
  bool FFilling = false;
};
