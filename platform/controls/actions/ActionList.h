#pragma once
// TActionList: the action list a form holds, published.

#include "platform/controls/actions/CustomActionList.h"

class TActionList : public TCustomActionList {
  MORVANE_CLASS(TActionList, TCustomActionList)

 public:
  using TCustomActionList::TCustomActionList;
  static void Publish(TPublisher<TActionList>& p);
};
