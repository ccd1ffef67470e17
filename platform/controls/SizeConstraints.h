#pragma once
// TSizeConstraints: the smallest and largest size a control may take. Zero
// means no bound. The control applies them whenever its size changes (by a
// program, the designer's sizing drag or the window manager for a form) and
// again when a bound changes.

#include "platform/classes/Persistent.h"

class TControl;

// The values the bounds take: 0 up to the largest integer.
using TConstraintSize = int32_t;
PTypeInfo TypeInfoTConstraintSize();

class TSizeConstraints : public TPersistent {
  MORVANE_CLASS(TSizeConstraints, TPersistent)

 public:
  explicit TSizeConstraints(TControl* control) : FControl(control) {}
  void Assign(TPersistent* source) override;
  TPersistent* GetOwner() const override;

  TConstraintSize MaxHeight() const { return FMaxHeight; }
  void SetMaxHeight(TConstraintSize value);
  TConstraintSize MaxWidth() const { return FMaxWidth; }
  void SetMaxWidth(TConstraintSize value);
  TConstraintSize MinHeight() const { return FMinHeight; }
  void SetMinHeight(TConstraintSize value);
  TConstraintSize MinWidth() const { return FMinWidth; }
  void SetMinWidth(TConstraintSize value);
  TControl* Control() const { return FControl; }

  // Fired after any bound changed; the control re-applies them.
  TNotifyEvent OnChange;

  static void Publish(TPublisher<TSizeConstraints>& p);

 private:
  // Sets one bound; a maximum set below its minimum takes the minimum down
  // with it and a minimum above its maximum takes the maximum up, so that
  // the last bound set holds.
  void SetBound(TConstraintSize& bound, TConstraintSize& other, bool isMax, TConstraintSize value);
  void Change();
  TControl* FControl;
  TConstraintSize FMaxHeight = 0;
  TConstraintSize FMaxWidth = 0;
  TConstraintSize FMinHeight = 0;
  TConstraintSize FMinWidth = 0;
};
