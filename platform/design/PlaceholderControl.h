#pragma once
// TPlaceholderControl: stands in on a designed form for a windowed control
// whose class this program does not have. It shows "ClassName: Name", can be
// selected, moved, sized, copied and deleted like any control, holds the
// children it was read with, and is written back under its own class name
// with every property it was read with (kept in its stream record, as a
// lossless reader keeps what it cannot apply).

#include <string>

#include "platform/core/Types.h"

#include "platform/controls/CustomControl.h"
#include "platform/design/AdoptedChildren.h"

class TPlaceholderControl : public TCustomControl, public IAdoptingStandIn {
  MORVANE_CLASS(TPlaceholderControl, TCustomControl)

 public:
  explicit TPlaceholderControl(TComponent* owner);

  // The class it stands for: the one it was streamed under.
  std::string StandsFor() const;
  // What it shows: "ClassName: Name".
  std::string Label() const;
  // Where the label is drawn: the first corner of the face that none of its
  // controls covers, so that the label never runs into what the control
  // holds; empty when they cover every corner.
  TRect LabelRect();

  void ReadState(TReader* reader) override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  const TAdoptedChildren& Adopted() const override { return FAdopted; }
  void BeforeDestruction() override;

  static void Publish(TPublisher<TPlaceholderControl>& p);

 protected:
  void Notification(TComponent* component, TOperation operation) override;
  void Paint() override;
  // A control moved or sized inside may free or cover the label's corner.
  void AlignControls(TControl* control, TRect& rect) override;

 private:
  TAdoptedChildren FAdopted{this};
};
