#pragma once
// TFrame: a scrolling container that a program designs once and places on
// many forms. In its own form file it is the root; placed on a form it
// streams as an `inline` object and writes back inside itself everything it
// holds. What its own file made is the frame's; what the form's file adds
// inside the inline block (`object` entries) is the form's, as the user's
// program declares it in the form's class, with the frame as its parent.
// A frame class of the program's own is a TFrame descendant.

#include "platform/controls/ScrollingWinControl.h"

class TCustomFrame : public TScrollingWinControl {
  MORVANE_CLASS(TCustomFrame, TScrollingWinControl)

 public:
  explicit TCustomFrame(TComponent* owner);

  // The frame's place in its parent's tab order; the root of a frame's own
  // file has no parent and keeps the value read, to write it back.
  TTabOrder FrameTabOrder() const { return FParent ? TabOrder() : FUnparentedTabOrder; }
  void SetFrameTabOrder(TTabOrder value);

  void GetChildren(const TGetChildProc& proc, TComponent* root) override;

 private:
  TTabOrder FUnparentedTabOrder = -1;
};

class TFrame : public TCustomFrame {
  MORVANE_CLASS(TFrame, TCustomFrame)

 public:
  explicit TFrame(TComponent* owner) : TCustomFrame(owner) {}
  static void Publish(TPublisher<TFrame>& p);
};
