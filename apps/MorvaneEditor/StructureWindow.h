#pragma once
// The structure window: the active form's components as a tree by parent,
// the form at the top and its non-visual components under it, each shown as
// "Name: Class". Choosing a node selects its component on the form, so that
// hidden, covered or zero-sized controls can be reached; the tree follows
// the form's selection and its renames, pastes and deletes through Sync,
// which the editor runs when it is idle.

#include <string>

#include "platform/controls/Forms.h"

class TObjectEditor;
class TTreeView;
class TTreeNode;

class TStructureWindow : public TForm {
  MORVANE_CLASS(TStructureWindow, TForm)

 public:
  explicit TStructureWindow(TComponent* AOwner);

  TTreeView* Tree = nullptr;

  // Shows Designer's form (null: nothing): rebuilds the tree when the
  // form's components changed, then marks the designer's selection.
  void Sync(TObjectEditor* Designer);

 private:
  void Rebuild();
  void TreeChange(TObject* Sender, TTreeNode* Node);
  // What the tree shows, to tell when it must be rebuilt.
  std::string Outline() const;

  TObjectEditor* FDesigner = nullptr;
  std::string FOutline;
  bool FSyncing = false;
};
