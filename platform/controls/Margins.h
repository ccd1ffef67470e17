#pragma once
// TMargins: the space a control keeps around itself when its parent aligns
// it with AlignWithMargins on (3 pixels on each side unless set). TPadding:
// the space a windowed container keeps inside its client area around the
// children it aligns (none unless set).

#include "platform/classes/Persistent.h"

class TControl;

// The values a side takes: 0 up to the largest integer.
using TMarginSize = int32_t;
PTypeInfo TypeInfoTMarginSize();

class TMargins : public TPersistent {
  MORVANE_CLASS(TMargins, TPersistent)

 public:
  explicit TMargins(TControl* control) : TMargins(control, 3) {}
  void Assign(TPersistent* source) override;
  TPersistent* GetOwner() const override;

  TMarginSize Left() const { return FLeft; }
  void SetLeft(TMarginSize value) { SetSide(FLeft, value); }
  TMarginSize Top() const { return FTop; }
  void SetTop(TMarginSize value) { SetSide(FTop, value); }
  TMarginSize Right() const { return FRight; }
  void SetRight(TMarginSize value) { SetSide(FRight, value); }
  TMarginSize Bottom() const { return FBottom; }
  void SetBottom(TMarginSize value) { SetSide(FBottom, value); }
  TControl* Control() const { return FControl; }

  // Fired after any side changed; the control's parent realigns.
  TNotifyEvent OnChange;

  static void Publish(TPublisher<TMargins>& p);

 protected:
  TMargins(TControl* control, TMarginSize side)
      : FControl(control), FLeft(side), FTop(side), FRight(side), FBottom(side) {}

 private:
  void SetSide(TMarginSize& side, TMarginSize value);
  TControl* FControl;
  TMarginSize FLeft;
  TMarginSize FTop;
  TMarginSize FRight;
  TMarginSize FBottom;
};

class TPadding : public TMargins {
  MORVANE_CLASS(TPadding, TMargins)

 public:
  explicit TPadding(TControl* control) : TMargins(control, 0) {}
  static void Publish(TPublisher<TPadding>& p);
};
