#pragma once
// TFrame: a scrolling container that a program designs once and places on
// many forms. In its own form file it is the root; placed on a form it
// streams as an `inline` object: what it holds is its own (it owns the
// components read inside it), and it writes them back inside itself.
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
  // Components read inside an inline frame are the frame's.
  TComponent* GetChildOwner() override;

 private:
  TTabOrder FUnparentedTabOrder = -1;
};

class TFrame : public TCustomFrame {
  MORVANE_CLASS(TFrame, TCustomFrame)

 public:
  explicit TFrame(TComponent* owner) : TCustomFrame(owner) {}
  static void Publish(TPublisher<TFrame>& p);
};
