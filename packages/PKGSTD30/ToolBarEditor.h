#pragma once
// The tool bar's component editor: double-clicking a tool bar on a designed
// form adds a button at its end; the menu offers a button or a separator.

#include "platform/design/ComponentEditor.h"

class TToolBarEditor : public TComponentEditor {
  MORVANE_CLASS(TToolBarEditor, TComponentEditor)

 public:
  void ExecuteVerb(int32_t Index) override;
  std::string GetVerb(int32_t Index) override;
  int32_t GetVerbCount() override { return 2; }
};
