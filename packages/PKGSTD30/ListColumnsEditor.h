#pragma once
// The list view's component editor: double-clicking a list view opens the
// list of its columns. Add appends a column, Delete takes the picked one
// out, Caption and Width edit it. The list view gets the columns when the
// user presses OK.

#include "platform/design/ComponentEditor.h"

class TListColumnsEditor : public TComponentEditor {
  MORVANE_CLASS(TListColumnsEditor, TComponentEditor)

 public:
  void ExecuteVerb(int32_t Index) override;
  std::string GetVerb(int32_t Index) override;
  int32_t GetVerbCount() override { return 1; }
};
