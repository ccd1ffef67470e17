/*
 * Implements the base visible control: its bounds in the parent's client area, its place in a
 * parent's list of controls, visibility and alignment, and the colour, font and hint it can take
 * from its parent. Every message goes through the replaceable WindowProc to WndProc, which
 * dispatches through the class's handler table and ends in DefaultHandler. Changes are announced
 * as CM_ messages through Perform. Windowed controls pass parent changes on with NotifyControls,
 * and the handlers here take the parent's new values. Two file-level pointers track the graphic
 * control holding the mouse capture and the graphic control under the mouse, and the destructor
 * clears both when they name the dying control.
 */
#include "platform/controls/Control.h"

#include "platform/controls/ControlActionLink.h"
#include "platform/controls/DragDrop.h"
#include "platform/controls/Form.h"
#include "platform/controls/Margins.h"
#include "platform/controls/SizeConstraints.h"
#include "platform/controls/MenuHooks.h"
#include "platform/controls/WinControl.h"
#include "platform/core/Exceptions.h"
#include "platform/windows/Windows.h"

namespace {

// CaptureControl reports this only while its parent's window still has the system capture, so a
// value left behind after the capture moved elsewhere is ignored.
TControl* TheCaptureControl = nullptr;
// The graphic control under the mouse: it has no window to be told when the
// mouse comes and goes, so its parent's mouse moves tell it (CM_MOUSEENTER,
// CM_MOUSELEAVE); windowed controls hear it from the message pump.
TControl* TheMouseControl = nullptr;

// WndProc uses this test to keep input away from controls being designed.
bool IsInputMessage(UINT msg) {
  return (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) || (msg >= WM_KEYFIRST && msg <= WM_KEYLAST);
}

// An aligned strip is anchored to the edges it touches. Any other alignment, alNone included,
// gives left and top, which is FAnchors' initial value, so default anchors are not stored.
TAnchors AnchorsOfAlign(TAlign align) {
  switch (align) {
    case alTop: return {akLeft, akTop, akRight};
    case alBottom: return {akLeft, akRight, akBottom};
    case alLeft: return {akLeft, akTop, akBottom};
    case alRight: return {akRight, akTop, akBottom};
    case alClient: return {akLeft, akTop, akRight, akBottom};
    default: return {akLeft, akTop};
  }
}

}  // namespace

// The static is built on the first call, so the returned address stays valid afterwards.
PTypeInfo TypeInfoTHelpContext() {
  static const TTypeInfo info = MakeOrdinalTypeInfo(tkInteger, "THelpContext", otSLong, -2147483647, 2147483647);
  return &info;
}

// Only right and middle button messages are told apart, and every other message yields mbLeft, so
// the result means something only for button messages.
TMouseButton MessageMouseButton(UINT msg) {
  switch (msg) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK: return mbRight;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK: return mbMiddle;
    default: return mbLeft;
  }
}

// Example: a graphic button pressed on a panel puts the capture on the panel's handle, so this
// returns the button rather than the panel. Without a recorded graphic control it returns whatever
// FindControl gives for the capture window.
TControl* CaptureControl() {
  TWinControl* window = TWinControl::FindControl(GetCapture());
  if (window && TheCaptureControl && TheCaptureControl->Parent() == window) return TheCaptureControl;
  return window;
}

// Any earlier capture is released first, so passing null only releases. A graphic control is
// recorded and its parent's handle captures for it; one without a parent gets no capture at all.
void SetCaptureControl(TControl* control) {
  ReleaseCapture();
  TheCaptureControl = nullptr;
  if (!control) return;
  auto* window = dynamic_cast<TWinControl*>(control);
  if (!window) {
    if (!control->Parent()) return;
    TheCaptureControl = control;
    window = control->Parent();
  }
  SetCapture(window->Handle());
}

// The font, constraints and margins are owned here and report their changes back through OnChange.
// The margins trigger a realignment only while AlignWithMargins holds.
TControl::TControl(TComponent* owner)
    : TComponent(owner), FFont(new TFont), FConstraints(new TSizeConstraints(this)), FMargins(new TMargins(this)) {
  FFont->OnChange = [this](TObject* sender) { FontChanged(sender); };
  FConstraints->OnChange = [this](TObject*) { ConstraintsChanged(); };
  FMargins->OnChange = [this](TObject*) {
    if (FAlignWithMargins) RequestAlign();
  };
  WindowProc = [this](TMessage& message) { WndProc(message); };
}

// Clears the file-level pointers that still name this control and detaches it from its parent, so
// neither keeps a freed control.
TControl::~TControl() {
  if (TheCaptureControl == this) TheCaptureControl = nullptr;
  if (TheMouseControl == this) TheMouseControl = nullptr;
  if (FParent) FParent->DetachChild(this);
  delete FActionLink;
  delete FFont;
  delete FMargins;
  delete FConstraints;
}

void TControl::BeforeDestruction() {
  Destroying();
  // A drag that runs from or over this control ends here, not with a dangling target.
  CancelDragOf(this);
  // Only a capture held as a graphic control is released here; a windowed control's capture of its
  // own handle is not recorded in this pointer.
  if (TheCaptureControl == this) SetCaptureControl(nullptr);
  SetParent(nullptr);
  inherited::BeforeDestruction();
}

// Setting the same parent does nothing. The move is the old parent's RemoveControl followed by the
// new parent's InsertControl; this method never writes FParent itself.
void TControl::SetParent(TWinControl* value) {
  if (FParent == value) return;
  if (value == this) throw EInvalidOperation("A control cannot have itself as its parent");
  if (auto* self = dynamic_cast<TWinControl*>(this); self && value && self->ContainsControl(value))
    throw EInvalidOperation("Control '" + Name() + "' cannot be a parent of one of its own children");
  if (FParent) FParent->RemoveControl(this);
  if (value) value->InsertControl(this);
}

void TControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  // CheckNewSize may rewrite width and height through its references; if it refuses the size, the
  // bounds stay as they are.
  if (!CheckNewSize(width, height)) return;
  // The anchor base follows every requested move, even one that changes nothing, except while
  // Anchor is placing the control, so the next parent resize does not start from anchoring's own
  // result.
  if (!FAnchoring) SetAnchorBase(Bounds(left, top, width, height));
  // The comparison comes after constraining, so a request that is constrained to the present
  // bounds does no painting or notifying.
  if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
  // The old area is invalidated before the fields change and the new area after, so both the
  // vacated and the covered pixels repaint.
  Invalidate();
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  Invalidate();
  Perform(WM_WINDOWPOSCHANGED, 0, 0);
  RequestAlign();
  // While loading, Left, Top, Width and Height arrive one property at a time, so Resize is held
  // back.
  if (!ComponentState().Contains(csLoading)) Resize();
}

// Only the fields change: there is no repaint, constraint check, anchor base, realignment or
// message.
void TControl::UpdateBoundsRect(const TRect& r) {
  FLeft = r.Left;
  FTop = r.Top;
  FWidth = r.Width();
  FHeight = r.Height();
}

// Example: a width of 200 with a client width of 184 leaves a border of 16, so a client width of
// 300 asks for a width of 316.
void TControl::SetClientSize(int32_t width, int32_t height) {
  TRect client = ClientRect();
  SetBounds(FLeft, FTop, FWidth - client.Width() + width, FHeight - client.Height() + height);
}

// Adding each parent's origin all the way up gives screen coordinates. Without a parent this
// throws, and so do ClientToScreen and ScreenToClient.
TPoint TControl::ClientOrigin() const {
  if (!FParent) throw EInvalidOperation("Control '" + Name() + "' has no parent window");
  TPoint origin = FParent->ClientOrigin();
  return {origin.X + FLeft, origin.Y + FTop};
}

TPoint TControl::ClientToScreen(TPoint point) const {
  TPoint origin = ClientOrigin();
  return {point.X + origin.X, point.Y + origin.Y};
}

TPoint TControl::ScreenToClient(TPoint point) const {
  TPoint origin = ClientOrigin();
  return {point.X - origin.X, point.Y - origin.Y};
}

void TControl::SetVisible(bool value) {
  if (FVisible == value) return;
  // Invalidate skips hidden controls outside design. Hiding therefore invalidates before the flag
  // drops, and showing invalidates after it rises.
  if (!value) Invalidate();
  FVisible = value;
  if (ComponentState().Contains(csLoading)) return;  // shown when loading ends
  Perform(CM_VISIBLECHANGED, value, 0);
  if (value) Invalidate();
  RequestAlign();
  VisibleChanged();
}

void TControl::VisibleChanged() {}

void TControl::Show() {
  SetVisible(true);
}

void TControl::SetEnabled(bool value) {
  if (FEnabled == value) return;
  FEnabled = value;
  Perform(CM_ENABLEDCHANGED, 0, 0);
  Invalidate();
}

void TControl::SetName(const std::string& value) {
  // A control that still shows its old name takes the new one as caption,
  // unless a form file is being read (which gives the caption itself).
  auto* owner = dynamic_cast<TControl*>(Owner());
  // This is computed before the rename, because it compares the old name with the current text.
  // Example: Button1 with caption Button1, renamed OK, gets the caption OK; with the caption
  // Cancel it keeps Cancel.
  bool changeText = FControlStyle.Contains(csSetCaption) && !ComponentState().Contains(csLoading) &&
                    Name() == Text() && !(owner && owner->ComponentState().Contains(csLoading));
  inherited::SetName(value);
  if (changeText) SetText(value);
}

bool TControl::IsAnchorsStored() const { return FAnchors != AnchorsOfAlign(FAlign); }

void TControl::SetAlign(TAlign value) {
  if (FAlign == value) return;
  TAlign old = FAlign;
  FAlign = value;
  // Any custom anchors are replaced by the ones the new alignment implies.
  FAnchors = AnchorsOfAlign(value);
  // A control turning from a top or bottom strip into a left or right one
  // (or back) keeps its thickness: width and height swap.
  bool wasHorizontal = old == alTop || old == alBottom;
  bool isVertical = value == alLeft || value == alRight;
  bool wasVertical = old == alLeft || old == alRight;
  bool isHorizontal = value == alTop || value == alBottom;
  // Example: an alTop strip 400 wide and 30 high, set to alLeft, becomes 30 wide and 400 high.
  if (!ComponentState().Contains(csLoading) && ((wasHorizontal && isVertical) || (wasVertical && isHorizontal)))
    SetBounds(FLeft, FTop, FHeight, FWidth);
  RequestAlign();
}

void TControl::RequestAlign() {
  if (FParent) FParent->AlignControl(this);
}

void TControl::SetColor(TColor value) {
  // Assigning the current colour still ends ParentColor, so an explicit assignment detaches the
  // control from its parent.
  if (FColor == value) {
    FParentColor = false;
    return;
  }
  FColor = value;
  FParentColor = false;
  Perform(CM_COLORCHANGED, 0, 0);
  Invalidate();
  // Children whose ParentColor holds take the new colour in CMParentColorChanged.
  if (auto* self = dynamic_cast<TWinControl*>(this)) self->NotifyControls(CM_PARENTCOLORCHANGED);
}

void TControl::SetParentColor(bool value) {
  if (FParentColor == value) return;
  FParentColor = value;
  if (value) TakeParentColor();
}

// FColor is written directly, because SetColor would clear ParentColor. The repaint and the notice
// to children happen only on a real change.
void TControl::TakeParentColor() {
  if (!FParent) return;
  bool changed = FColor != FParent->Color();
  FColor = FParent->Color();
  if (!changed) return;
  Invalidate();
  if (auto* self = dynamic_cast<TWinControl*>(this)) self->NotifyControls(CM_PARENTCOLORCHANGED);
}

void TControl::SetParentFont(bool value) {
  if (FParentFont == value) return;
  FParentFont = value;
  if (value) TakeParentFont();
}

void TControl::TakeParentFont() {
  // A font that already is the parent's stays: assigning it again would tell
  // this control and, through it, all its children of a change that changes
  // nothing (every control of a loaded form takes its parent's font).
  if (!FParent || FFont->SameAs(*FParent->Font())) return;
  // Assign fires the font's OnChange, which reaches FontChanged. The flag marks the change as the
  // parent's, so ParentFont survives. It is also cleared on failure, so later edits to the font
  // still end ParentFont.
  FTakingParentFont = true;
  try {
    FFont->Assign(FParent->Font());
  } catch (...) {
    FTakingParentFont = false;
    throw;
  }
  FTakingParentFont = false;
}

void TControl::FontChanged(TObject*) {
  // Any font change other than one taken from the parent means the control no longer follows its
  // parent.
  if (!FTakingParentFont) FParentFont = false;
  Perform(CM_FONTCHANGED, 0, 0);
  Invalidate();
  if (auto* self = dynamic_cast<TWinControl*>(this)) self->NotifyControls(CM_PARENTFONTCHANGED);
}

void TControl::CMParentFontChanged(TMessage&) {
  if (FParentFont) TakeParentFont();
}

void TControl::CMParentColorChanged(TMessage&) {
  if (FParentColor) TakeParentColor();
}

void TControl::CMParentShowHintChanged(TMessage&) {
  if (FParentShowHint && FParent) FShowHint = FParent->ShowHint();
}

void TControl::SetCursor(TCursor value) {
  if (FCursor == value) return;
  FCursor = value;
  Perform(CM_CURSORCHANGED, 0, 0);
}

void TControl::SetShowHint(bool value) {
  // There is no equality check: setting the same value still ends ParentShowHint and notifies the
  // children.
  FShowHint = value;
  FParentShowHint = false;
  if (auto* self = dynamic_cast<TWinControl*>(this)) self->NotifyControls(CM_PARENTSHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool value) {
  if (FParentShowHint == value) return;
  FParentShowHint = value;
  if (value && FParent) FShowHint = FParent->ShowHint();
}

void TControl::SetPopupMenu(TComponent* value) {
  FPopupMenu = value;
  // FreeNotification makes Notification run with opRemove when the menu is freed, which clears
  // this reference.
  if (value) value->FreeNotification(this);
}

void TControl::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove && component == FPopupMenu) FPopupMenu = nullptr;
}

void TControl::SetText(const TCaption& value) {
  // The comparison uses the virtual GetText, not FText. A windowed control with a handle also gets
  // the new window text.
  if (GetText() == value) return;
  FText = value;
  if (auto* self = dynamic_cast<TWinControl*>(this); self && self->HandleAllocated())
    SetWindowText(self->FHandle, value.c_str());
  Perform(CM_TEXTCHANGED, 0, 0);
  Invalidate();
}

bool TControl::Showing() const {
  // Returns false without a parent; otherwise it is true only while every parent up the chain is
  // showing.
  return FVisible && FParent && FParent->Showing();
}

void TControl::Loaded() {
  // Values that were deferred while loading are settled here, now that the parent is known.
  inherited::Loaded();
  if (FParentColor) TakeParentColor();
  if (FParentFont) TakeParentFont();
  if (FParentShowHint && FParent) FShowHint = FParent->ShowHint();
  if (FParentBiDiMode) Perform(CM_PARENTBIDIMODECHANGED, 0, 0);
  // Anchoring starts from the bounds and the parent's size as read.
  UpdateAnchorRules();
  RequestAlign();
}

void TControl::WndProc(TMessage& message) {
  // Controls being designed do not act on input: the designer decides what a
  // press means; the window's own default handling still happens.
  if (Designing() && !FControlStyle.Contains(csDesignInteractive) && IsInputMessage(message.Msg)) {
    DefaultHandler(message);
    return;
  }
  // Without csDoubleClicks a second press arrives as an ordinary press. In Win32 each button's
  // double-click message is 2 above its down message, so WM_RBUTTONDBLCLK minus 2 gives
  // WM_RBUTTONDOWN.
  if (!FControlStyle.Contains(csDoubleClicks)) {
    if (message.Msg == WM_LBUTTONDBLCLK || message.Msg == WM_RBUTTONDBLCLK || message.Msg == WM_MBUTTONDBLCLK)
      message.Msg -= WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
  }
  // This is set before dispatch, so handlers already see the left button as down; a double click
  // counts as a press.
  if (message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONDBLCLK) FControlState.Include(csLButtonDown);
  if (message.Msg == WM_LBUTTONUP) FControlState.Exclude(csLButtonDown);
  // Nothing of this object may be used after Dispatch: a handler may free it.
  Dispatch(message);
}

void TControl::Dispatch(TMessage& message) {
  // MessageTable is virtual, so a descendant's table is the one searched.
  DispatchFrom(MessageTable(), message);
}

void TControl::DispatchFrom(const TMessageTable& table, TMessage& message) {
  // A handler that is found replaces DefaultHandler; it has to call an ancestor's table or
  // DefaultHandler itself to get more handling.
  if (TMessageHandler handler = table.Find(message.Msg))
    handler(this, message);
  else
    DefaultHandler(message);
}

void TControl::DefaultHandler(TMessage&) {}

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
  // Result starts at 0, which is what Perform returns when no handler sets it.
  TMessage message{msg, wParam, lParam, 0};
  // A copy, so that a procedure freeing the control does not pull the running
  // procedure away from under itself.
  TWndMethod proc = WindowProc;
  proc(message);
  return message.Result;
}

void TControl::SetZOrder(bool topMost) {
  if (!FParent) return;
  // topMost moves the control to the end of its parent's list, otherwise it goes to the front. A
  // control that is not in the list is left alone.
  auto& list = FParent->FControls;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  if (topMost)
    list.push_back(this);
  else
    list.insert(list.begin(), this);
  Invalidate();
}

void TControl::Invalidate() {
  // Bounds are in the parent's client coordinates, so the rectangle fits the parent's window
  // unchanged. The background is erased unless the control has csOpaque. Hidden controls are
  // skipped except while designing.
  if (!FParent || !FParent->HandleAllocated()) return;
  if (!FVisible && !Designing()) return;
  RECT r = BoundsRect();
  InvalidateRect(FParent->Handle(), &r, !FControlStyle.Contains(csOpaque));
}

void TControl::Update() {
  if (FParent) FParent->Update();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

TCustomForm* TControl::ParentForm() const {
  const TControl* control = this;
  while (control->FParent) control = control->FParent;
  return dynamic_cast<TCustomForm*>(const_cast<TControl*>(control));
}

TComponent* TControl::GetParentComponent() const { return FParent; }

void TControl::SetParentComponent(TComponent* value) {
  // A component that is not a windowed control is ignored rather than rejected.
  if (auto* parent = dynamic_cast<TWinControl*>(value)) SetParent(parent);
}

void TControl::Click() {
  // The control's own OnClick wins over its action, as long as it is not
  // the action's handler itself.
  TBasicAction* action = Action();
  // An OnClick equal to the action's OnExecute counts as no handler of its own, so the action
  // runs. While designing the action never runs, and only OnClick is called, if there is one.
  if (OnClick && (!action || OnClick != action->OnExecute))
    OnClick(this);
  else if (action && !Designing())
    FActionLink->Execute();
  else if (OnClick)
    OnClick(this);
}

TBasicAction* TControl::Action() const { return FActionLink ? FActionLink->Action() : nullptr; }

TControlActionLink* TControl::CreateActionLink() { return new TControlActionLink(this); }

void TControl::SetAction(TBasicAction* value) {
  if (!value) {
    delete FActionLink;
    FActionLink = nullptr;
    return;
  }
  // The link is created on first need and reused for later actions. TakeAll copies the action's
  // properties and is told whether the control is loading.
  if (!FActionLink) FActionLink = CreateActionLink();
  FActionLink->SetAction(value);
  if (const TActionProperties* properties = value->Properties())
    FActionLink->TakeAll(*properties, ComponentState().Contains(csLoading));
}

bool TControl::IsCaptionStored() const { return !FActionLink || !FActionLink->IsCaptionLinked(); }
bool TControl::IsEnabledStored() const { return !FActionLink || !FActionLink->IsEnabledLinked(); }
bool TControl::IsHintStored() const { return !FActionLink || !FActionLink->IsHintLinked(); }
bool TControl::IsVisibleStored() const { return !FActionLink || !FActionLink->IsVisibleLinked(); }

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

bool TControl::MouseCapture() const { return CaptureControl() == this; }

void TControl::SetMouseCapture(bool value) {
  // Passing false while another control holds the capture leaves that capture alone.
  if (MouseCapture() == value) return;
  SetCaptureControl(value ? this : nullptr);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int32_t x, int32_t y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::Resize() {
  if (OnResize) OnResize(this);
}

namespace {

// The user turns to sender: the focused control of its form and the
// controls around it hear of it (CM_CANCELMODE, LParam = sender), so that
// drop-downs watching one of them can close.
void SendCancelMode(TControl* sender) {
  TCustomForm* form = sender->ParentForm();
  if (!form) return;
  TWinControl* control = form->ActiveControl();
  if (!control) control = form;
  // Starting from the active control, or from the form when there is none, every parent up to the
  // top receives CM_CANCELMODE.
  for (; control; control = control->Parent())
    control->Perform(CM_CANCELMODE, 0, reinterpret_cast<LPARAM>(sender));
}

}  // namespace

void TControl::WMMouseButtonDown(TMessage& message) {
  SendCancelMode(this);
  DefaultHandler(message);
  TMouseButton button = MessageMouseButton(message.Msg);
  if (button == mbLeft) {
    // Only the left button captures and arms csClicked; a later left release inside the client
    // area turns that into Click.
    if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(true);
    if (FControlStyle.Contains(csClickEvents)) FControlState.Include(csClicked);
  }
  TWMMouse mouse(message);
  if (!FControlStyle.Contains(csNoStdEvents))
    MouseDown(button, KeysToShiftState(static_cast<WORD>(mouse.Keys())), mouse.XPos(), mouse.YPos());
}

void TControl::WMMouseButtonDblClk(TMessage& message) {
  DefaultHandler(message);
  TMouseButton button = MessageMouseButton(message.Msg);
  // A double click does not arm csClicked. A double click therefore gives one Click from the first
  // press and release, then DblClick, and no second Click.
  if (button == mbLeft) {
    if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(true);
    if (FControlStyle.Contains(csClickEvents)) DblClick();
  }
  TWMMouse mouse(message);
  if (!FControlStyle.Contains(csNoStdEvents))
    MouseDown(button, KeysToShiftState(static_cast<WORD>(mouse.Keys())) + ssDouble, mouse.XPos(),
              mouse.YPos());
}

void TControl::WMMouseButtonUp(TMessage& message) {
  DefaultHandler(message);
  TMouseButton button = MessageMouseButton(message.Msg);
  TWMMouse mouse(message);
  if (button == mbLeft) {
    // The capture lets the release arrive even off the control. Example: a 75×25 control released
    // at (80, 10) gets MouseUp but no Click. Click, when it fires, runs before MouseUp.
    if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(false);
    if (FControlState.Contains(csClicked)) {
      FControlState.Exclude(csClicked);
      if (PtInRect(ClientRect(), Point(mouse.XPos(), mouse.YPos()))) Click();
    }
  }
  if (!FControlStyle.Contains(csNoStdEvents))
    MouseUp(button, KeysToShiftState(static_cast<WORD>(mouse.Keys())), mouse.XPos(), mouse.YPos());
}

void TControl::SetMouseControl(TControl* control) {
  // The pointer is updated before either message is sent, and the old control hears CM_MOUSELEAVE
  // before the new one hears CM_MOUSEENTER.
  if (control == TheMouseControl) return;
  TControl* old = TheMouseControl;
  TheMouseControl = control;
  if (old) old->Perform(CM_MOUSELEAVE, 0, 0);
  if (control) control->Perform(CM_MOUSEENTER, 0, 0);
}

void TControl::CMMouseLeave(TMessage& message) {
  // The mouse left a window: it also left the graphic child it was over.
  if (TheMouseControl && TheMouseControl->Parent() == this) SetMouseControl(nullptr);
  if (OnMouseLeave) OnMouseLeave(this);
  DefaultHandler(message);
}

void TControl::WMMouseMove(TMessage& message) {
  // A windowed control is told of enter and leave by the message pump, so a move over it clears
  // the graphic control. A graphic control gets its moves through its parent and marks itself as
  // under the mouse.
  SetMouseControl(dynamic_cast<TWinControl*>(this) ? nullptr : this);
  DefaultHandler(message);
  TWMMouse mouse(message);
  if (!FControlStyle.Contains(csNoStdEvents))
    MouseMove(KeysToShiftState(static_cast<WORD>(mouse.Keys())), mouse.XPos(), mouse.YPos());
}

void TControl::WMContextMenu(TMessage& message) {
  // A menu shown answers the message; otherwise it goes on to the parent.
  if (!Designing() && MenuHooks().ShowPopupMenu) {
    // LParam carries screen coordinates as signed 16-bit halves, so positions left of or above the
    // primary monitor stay negative.
    TPoint at(static_cast<int16_t>(message.LParamLo()), static_cast<int16_t>(message.LParamHi()));
    // From the keyboard the point is (-1, -1): the menu opens at the control.
    bool keyboard = at.X == -1 && at.Y == -1;
    TControl* target = this;
    // A graphic child has no window to hear the message: its menu comes first.
    if (auto* window = dynamic_cast<TWinControl*>(this); window && !keyboard)
      if (TControl* child = window->ControlAtPos(ScreenToClient(at), false); child && child->FPopupMenu)
        target = child;
    if (keyboard) at = ClientToScreen(Point(0, 0));
    // If the target has no menu or the hook shows nothing, the message falls to DefaultHandler;
    // the same happens while designing.
    if (target->FPopupMenu && MenuHooks().ShowPopupMenu(target, at)) {
      message.Result = 1;
      return;
    }
  }
  DefaultHandler(message);
}

const TMessageTable& TControl::ClassMessageTable() {
  // The table is built once, on the first call. The three buttons share one handler for each kind
  // of event, and that handler tells them apart with MessageMouseButton.
  static const TMessageTable table = [] {
    TMessageTable built;
    TMessageMap<TControl> m(built);
    for (UINT msg : {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN}) m.On<&TControl::WMMouseButtonDown>(msg);
    for (UINT msg : {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP}) m.On<&TControl::WMMouseButtonUp>(msg);
    for (UINT msg : {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK})
      m.On<&TControl::WMMouseButtonDblClk>(msg);
    m.On<&TControl::WMMouseMove>(WM_MOUSEMOVE);
    m.On<&TControl::CMMouseLeave>(CM_MOUSELEAVE);
    m.On<&TControl::CMMouseEnter>(CM_MOUSEENTER);
    m.On<&TControl::CMHitTest>(CM_HITTEST);
    m.On<&TControl::WMContextMenu>(WM_CONTEXTMENU);
    m.On<&TControl::CMParentFontChanged>(CM_PARENTFONTCHANGED);
    m.On<&TControl::CMParentColorChanged>(CM_PARENTCOLORCHANGED);
    m.On<&TControl::CMParentShowHintChanged>(CM_PARENTSHOWHINTCHANGED);
    m.On<&TControl::CMParentBiDiModeChanged>(CM_PARENTBIDIMODECHANGED);
    return built;
  }();
  return table;
}

void TControl::Publish(TPublisher<TControl>& p) {
  p.Property("Left", &TControl::Left, &TControl::SetLeft);
  p.Property("Top", &TControl::Top, &TControl::SetTop);
  p.Property("Width", &TControl::Width, &TControl::SetWidth);
  p.Property("Height", &TControl::Height, &TControl::SetHeight);
  p.Property("Cursor", &TControl::Cursor, &TControl::SetCursor).Type(TypeInfoTCursor()).Default(crDefault);
  p.Property("Hint", &TControl::Hint, &TControl::SetHint).Stored(&TControl::IsHintStored);
  p.Property("HelpType", &TControl::HelpType, &TControl::SetHelpType).Default(htContext);
  p.Property("HelpKeyword", &TControl::HelpKeyword, &TControl::SetHelpKeyword);
  p.Property("HelpContext", &TControl::HelpContext, &TControl::SetHelpContext)
      .Type(TypeInfoTHelpContext())
      .Default(0);
  // Every control can be aligned with margins, whether or not its class
  // publishes Align: its parent may align it in code.
  p.Property("AlignWithMargins", &TControl::AlignWithMargins, &TControl::SetAlignWithMargins).Default(false);
  p.Property("Margins", &TControl::Margins, &TControl::SetMargins);
}
