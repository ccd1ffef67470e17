/*
 * Sets up the frame container and lists the properties it streams. A frame holds child controls
 * and starts at 320 by 240. With no parent, it keeps its tab order in a field of its own, so a
 * value read from a stream can be written back. When the frame is placed inline, it names itself
 * as the streaming root, so the controls it owns are written inside it, followed by its components
 * that have no parent.
 */
#include "platform/controls/Frame.h"

#include "platform/controls/ControlPublishing.h"

TCustomFrame::TCustomFrame(TComponent* owner) : TScrollingWinControl(owner) {
  FControlStyle.Include(csAcceptsControls);
  FControlStyle.Exclude(csSetCaption);
  // Starting size until the stream or the program sets the bounds.
  SetBounds(0, 0, 320, 240);
}

void TCustomFrame::SetFrameTabOrder(TTabOrder value) {
  // Without a parent there is no sibling tab list to take a place in, so the value waits in
  // FUnparentedTabOrder, which is what FrameTabOrder returns.
  if (FParent)
    SetTabOrder(value);
  else
    FUnparentedTabOrder = value;
}

void TCustomFrame::GetChildren(const TGetChildProc& proc, TComponent* root) {
  // Placed on a form, the frame is the root of what it holds.
  TComponent* own = ComponentState().Contains(csInline) ? this : root;
  inherited::GetChildren(proc, own);
  // Its components without a parent (menus, dialogs, timers) follow its controls.
  if (own != this) return;
  for (int32_t i = 0; i < ComponentCount(); ++i)
    if (!Components(i)->HasParent()) proc(Components(i));
}

void TFrame::Publish(TPublisher<TFrame>& p) {
  PublishAlign(p);
  PublishAnchors(p);
  p.Property("AutoScroll", &TScrollingWinControl::AutoScroll, &TScrollingWinControl::SetAutoScroll)
      .Default(true);
  PublishBiDiMode(p);
  PublishConstraints(p);
  PublishColor(p);
  PublishDoubleBuffered(p);
  PublishEnabled(p);
  PublishFont(p);
  PublishPadding(p);
  PublishParentBiDiMode(p);
  PublishParentColor(p);
  PublishParentDoubleBuffered(p);
  PublishParentFont(p);
  PublishParentShowHint(p);
  PublishPopupMenu(p);
  PublishShowHint(p);
  // Published through FrameTabOrder rather than TabOrder, so the root of a frame's own file, which
  // has no parent, still keeps its value; -1 is also what TabOrder gives with no parent.
  p.Property("TabOrder", &TCustomFrame::FrameTabOrder, &TCustomFrame::SetFrameTabOrder)
      .Type(TypeInfoTTabOrder())
      .Default(-1);
  PublishTabStop(p);
  PublishVisible(p);
  PublishOnCanResize(p);
  PublishOnClick(p);
  PublishOnConstrainedResize(p);
  PublishOnDblClick(p);
  PublishOnMouseDown(p);
  PublishOnMouseEnter(p);
  PublishOnMouseLeave(p);
  PublishOnMouseMove(p);
  PublishOnMouseUp(p);
  PublishOnResize(p);
}
