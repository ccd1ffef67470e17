#pragma once
// The action list's component editor: double-clicking an action list opens
// the list of its actions. New Action adds one (owned by the form, named by
// the designer), Delete frees the one picked; both act at once, as each is
// a whole change of the form. Picking an action selects it in the designer,
// so the inspector shows it.

#include "platform/design/ComponentEditor.h"

class TActionListEditor : public TComponentEditor {
  MORVANE_CLASS(TActionListEditor, TComponentEditor)

 public:
  void ExecuteVerb(int32_t Index) override;
  std::string GetVerb(int32_t Index) override;
  int32_t GetVerbCount() override { return 1; }
};
