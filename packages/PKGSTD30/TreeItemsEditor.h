#pragma once
// The tree view's component editor: double-clicking a tree view opens its
// items in a tree of their own. New Item adds one after the last of the
// picked item's level, New SubItem one under it, Delete takes the picked
// item with its subitems; Text and Image Index edit the picked item. The
// tree view gets the items when the user presses OK.

#include "platform/design/ComponentEditor.h"

class TTreeItemsEditor : public TComponentEditor {
  MORVANE_CLASS(TTreeItemsEditor, TComponentEditor)

 public:
  void ExecuteVerb(int32_t Index) override;
  std::string GetVerb(int32_t Index) override;
  int32_t GetVerbCount() override { return 1; }
};
