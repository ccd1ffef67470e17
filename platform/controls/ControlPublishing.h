/*
 * Each helper registers one property or event on a TPublisher through a member getter and setter
 * pointer, or an event member. Default gives the value left unwritten, and Stored names a
 * predicate on the control that decides whether the value is written at all. Some helpers bind
 * TWinControl members rather than TControl ones: Padding, DoubleBuffered, TabOrder, TabStop and
 * the key events.
 */
#pragma once
// Publishing the common properties and events of controls. TControl
// publishes only Left, Top, Width, Height, Cursor and Hint; each descendant
// publishes the rest it shows, in its own order, one helper per property:
//
//   static void Publish(TPublisher<TPanel>& p) {
//     PublishAlign(p);
//     PublishCaption(p);
//     PublishColor(p);
//     ...
//     PublishOnClick(p);
//   }
//
// The helpers carry the platform's defaults and stored rules, so that a
// value equal to what a new control has is not written.

#include "platform/controls/BasicAction.h"
#include "platform/controls/Control.h"
#include "platform/controls/Margins.h"
#include "platform/controls/SizeConstraints.h"
#include "platform/controls/WinControl.h"

template <class T>
void PublishAlign(TPublisher<T>& p) {
  // Controls start unaligned; Anchor in the sizing code moves only a control whose Align is
  // alNone.
  p.Property("Align", &TControl::Align, &TControl::SetAlign).Default(alNone);
}
// The action the control stands for.
template <class T>
void PublishAction(TPublisher<T>& p) {
  // No Default or Stored rule, so the link is written whenever it is set.
  p.Property("Action", &TControl::Action, &TControl::SetAction);
}
template <class T>
void PublishAnchors(TPublisher<T>& p) {
  // The default set {akLeft, akTop} is written as its ordinal, the integer form the default is
  // compared in; with only those anchors Anchor leaves the control where it is.
  p.Property("Anchors", &TControl::Anchors, &TControl::SetAnchors)
      .Default(static_cast<int32_t>(TAnchors{akLeft, akTop}.ToOrdinal()))
      .Stored(&TControl::IsAnchorsStored);
}
template <class T>
void PublishBiDiMode(TPublisher<T>& p) {
  // SetBiDiMode clears ParentBiDiMode, so a mode written here also stops the control from
  // following its parent.
  p.Property("BiDiMode", &TControl::BiDiMode, &TControl::SetBiDiMode)
      .Default(bdLeftToRight)
      .Stored(&TControl::IsBiDiModeStored);
}
template <class T>
void PublishParentBiDiMode(TPublisher<T>& p) {
  // While true, a change of the parent's mode is copied into BiDiMode through
  // CM_PARENTBIDIMODECHANGED.
  p.Property("ParentBiDiMode", &TControl::ParentBiDiMode, &TControl::SetParentBiDiMode).Default(true);
}
template <class T>
void PublishConstraints(TPublisher<T>& p) {
  // SetConstraints copies the values with Assign into the control's own constraints object; the
  // control keeps its own object, not the one passed in.
  p.Property("Constraints", &TControl::Constraints, &TControl::SetConstraints);
}
template <class T>
void PublishPadding(TPublisher<T>& p) {
  // Like Constraints, Padding has no Default or Stored rule, so it is always written.
  p.Property("Padding", &TWinControl::Padding, &TWinControl::SetPadding);
}
template <class T>
void PublishDoubleBuffered(TPublisher<T>& p) {
  // Written only when IsDoubleBufferedStored allows it and the value differs from false.
  p.Property("DoubleBuffered", &TWinControl::DoubleBuffered, &TWinControl::SetDoubleBuffered)
      .Default(false)
      .Stored(&TWinControl::IsDoubleBufferedStored);
}
template <class T>
void PublishParentDoubleBuffered(TPublisher<T>& p) {
  // Paired with DoubleBuffered as ParentBiDiMode is with BiDiMode: the inherited flag defaults to
  // true.
  p.Property("ParentDoubleBuffered", &TWinControl::ParentDoubleBuffered, &TWinControl::SetParentDoubleBuffered)
      .Default(true);
}
template <class T>
void PublishCaption(TPublisher<T>& p) {
  // The TCaption type info marks the string as a caption; there is no Default, so IsCaptionStored
  // alone decides whether it is written.
  p.Property("Caption", &TControl::Caption, &TControl::SetCaption)
      .Type(TypeInfoTCaption())
      .Stored(&TControl::IsCaptionStored);
}
template <class T>
void PublishColor(TPublisher<T>& p) {
  // A control whose Color is clWindow writes nothing; IsColorStored can also hold back a color
  // that differs.
  p.Property("Color", &TControl::Color, &TControl::SetColor)
      .Type(TypeInfoTColor())
      .Default(clWindow)
      .Stored(&TControl::IsColorStored);
}
template <class T>
void PublishEnabled(TPublisher<T>& p) {
  // Default true plus IsEnabledStored: a disabled control is written only if the predicate also
  // allows it.
  p.Property("Enabled", &TControl::Enabled, &TControl::SetEnabled)
      .Default(true)
      .Stored(&TControl::IsEnabledStored);
}
template <class T>
void PublishFont(TPublisher<T>& p) {
  // A font has no single default value, so IsFontStored alone decides.
  p.Property("Font", &TControl::Font, &TControl::SetFont)
      .Stored(&TControl::IsFontStored);
}
template <class T>
void PublishParentColor(TPublisher<T>& p) {
  p.Property("ParentColor", &TControl::ParentColor, &TControl::SetParentColor).Default(true);
}
template <class T>
void PublishParentFont(TPublisher<T>& p) {
  p.Property("ParentFont", &TControl::ParentFont, &TControl::SetParentFont).Default(true);
}
template <class T>
void PublishParentShowHint(TPublisher<T>& p) {
  p.Property("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint).Default(true);
}
template <class T>
void PublishPopupMenu(TPublisher<T>& p) {
  p.Property("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
}
template <class T>
void PublishShowHint(TPublisher<T>& p) {
  // ShowHint has no Default, only IsShowHintStored, unlike ParentShowHint above, which defaults to
  // true.
  p.Property("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
      .Stored(&TControl::IsShowHintStored);
}
template <class T>
void PublishVisible(TPublisher<T>& p) {
  p.Property("Visible", &TControl::Visible, &TControl::SetVisible)
      .Default(true)
      .Stored(&TControl::IsVisibleStored);
}
template <class T>
void PublishTabOrder(TPublisher<T>& p) {
  // -1 is the default, so a control with TabOrder -1 writes none; the TTabOrder type info gives it
  // its 16-bit type.
  p.Property("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder)
      .Type(TypeInfoTTabOrder())
      .Default(-1);
}
template <class T>
void PublishTabStop(TPublisher<T>& p) {
  // Controls do not take Tab focus unless TabStop is written as true.
  p.Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(false);
}

// Event helpers carry no default or stored rule; only an assigned handler has anything to write.
template <class T>
void PublishOnCanResize(TPublisher<T>& p) {
  // CanResize fires this before each new size; the handler may change the size or refuse it.
  p.Event("OnCanResize", &TControl::OnCanResize);
}
template <class T>
void PublishOnConstrainedResize(TPublisher<T>& p) {
  // CheckNewSize fires this each time it bounds a size, with the constraint values the handler may
  // change.
  p.Event("OnConstrainedResize", &TControl::OnConstrainedResize);
}
template <class T>
void PublishOnMouseEnter(TPublisher<T>& p) {
  // CMMouseEnter fires this before the default handling of the message.
  p.Event("OnMouseEnter", &TControl::OnMouseEnter);
}
template <class T>
void PublishOnMouseLeave(TPublisher<T>& p) {
  p.Event("OnMouseLeave", &TControl::OnMouseLeave);
}
template <class T>
void PublishOnClick(TPublisher<T>& p) {
  p.Event("OnClick", &TControl::OnClick);
}
template <class T>
void PublishOnDblClick(TPublisher<T>& p) {
  p.Event("OnDblClick", &TControl::OnDblClick);
}
template <class T>
void PublishOnMouseDown(TPublisher<T>& p) {
  p.Event("OnMouseDown", &TControl::OnMouseDown);
}
template <class T>
void PublishOnMouseMove(TPublisher<T>& p) {
  p.Event("OnMouseMove", &TControl::OnMouseMove);
}
template <class T>
void PublishOnMouseUp(TPublisher<T>& p) {
  p.Event("OnMouseUp", &TControl::OnMouseUp);
}
template <class T>
void PublishOnResize(TPublisher<T>& p) {
  p.Event("OnResize", &TControl::OnResize);
}
template <class T>
void PublishOnKeyDown(TPublisher<T>& p) {
  // The key events belong to windowed controls, so these bind TWinControl members.
  p.Event("OnKeyDown", &TWinControl::OnKeyDown);
}
template <class T>
void PublishOnKeyPress(TPublisher<T>& p) {
  p.Event("OnKeyPress", &TWinControl::OnKeyPress);
}
template <class T>
void PublishOnKeyUp(TPublisher<T>& p) {
  p.Event("OnKeyUp", &TWinControl::OnKeyUp);
}
