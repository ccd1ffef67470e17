#pragma once
// TAction: the action a form's action list holds, with its state and
// events published.

#include "platform/controls/actions/CustomAction.h"

class TAction : public TCustomAction {
  MORVANE_CLASS(TAction, TCustomAction)

 public:
  using TCustomAction::TCustomAction;
  static void Publish(TPublisher<TAction>& p);
};
