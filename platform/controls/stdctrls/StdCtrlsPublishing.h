#pragma once
// Publishing helpers shared by the standard controls (and controls built on
// them): the focus, key and mouse events that every windowed standard
// control publishes, in the platform's order.

#include "platform/controls/ControlPublishing.h"
#include "platform/controls/stdctrls/CustomEdit.h"

// The bevel of an edit box, in the platform's order.
template <class T>
void PublishEditBevels(TPublisher<T>& p) {
  p.Property("BevelEdges", &TCustomEdit::BevelEdges, &TCustomEdit::SetBevelEdges)
      .Stored(&TCustomEdit::IsBevelEdgesStored);
  p.Property("BevelInner", &TCustomEdit::BevelInner, &TCustomEdit::SetBevelInner).Default(bvRaised);
  p.Property("BevelKind", &TCustomEdit::BevelKind, &TCustomEdit::SetBevelKind).Default(bkNone);
  p.Property("BevelOuter", &TCustomEdit::BevelOuter, &TCustomEdit::SetBevelOuter).Default(bvLowered);
  p.Property("BevelWidth", &TCustomEdit::BevelWidth, &TCustomEdit::SetBevelWidth).Default(1);
}

template <class T>
void PublishFocusKeyMouseEvents(TPublisher<T>& p) {
  p.Event("OnEnter", &TWinControl::OnEnter);
  p.Event("OnExit", &TWinControl::OnExit);
  PublishOnKeyDown(p);
  PublishOnKeyPress(p);
  PublishOnKeyUp(p);
  PublishOnMouseDown(p);
  PublishOnMouseEnter(p);
  PublishOnMouseLeave(p);
  PublishOnMouseMove(p);
  PublishOnMouseUp(p);
}
