#pragma once
// The image list's component editor: double-clicking an image list opens
// its images. Add reads pictures from files chosen in the platform's open
// picture dialog (a picture as wide as several images gives several; one of
// another size is scaled; its bottom-left colour is see-through), Delete
// and Clear take images out. The list changes only when the user presses
// OK, and only when something was changed, so its streamed bytes stay.

#include "platform/design/ComponentEditor.h"

class TImageListEditor : public TComponentEditor {
  MORVANE_CLASS(TImageListEditor, TComponentEditor)

 public:
  void ExecuteVerb(int32_t Index) override;
  std::string GetVerb(int32_t Index) override;
  int32_t GetVerbCount() override { return 1; }
};
