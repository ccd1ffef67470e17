#pragma once
// TImageList: the image list a form holds.

#include "platform/controls/imglist/CustomImageList.h"

class TImageList : public TCustomImageList {
  MORVANE_CLASS(TImageList, TCustomImageList)

 public:
  using TCustomImageList::TCustomImageList;
};
