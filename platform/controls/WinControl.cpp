/*
 * Implements a control with a native window that is created on demand. The window is mapped back
 * to its object through the "MorvaneControl" window property. Children live in two lists, graphic
 * ones in FControls and windowed ones in FWinControls in z-order, and windowed ones also sit in
 * FTabList in tab order. Controls() indexes graphic children first. Alignment is batched by the
 * FAlignLevel counter, so nested requests collapse into one pass. The message map at the end
 * routes mouse input over graphic children to them, paints the window and then its graphic
 * children, and runs keys through shortcuts, key preview, the control's events, help, dialog keys
 * and tab navigation.
 */
#include "platform/controls/WinControl.h"

#include <QPainter>
#include <algorithm>

#include "platform/classes/Reader.h"
#include "platform/controls/ControlHelp.h"
#include "platform/controls/Form.h"
#include "platform/controls/Margins.h"
#include "platform/controls/MenuHooks.h"
#include "platform/controls/Screen.h"
#include "platform/core/Exceptions.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/windows/QtWindows.h"
#include "platform/windows/Windows.h"

namespace {

// The wheel is left out so that it is never forwarded to a graphic child by position.
bool IsMouseMessage(UINT msg) { return msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST && msg != WM_MOUSEWHEEL; }

template <class List, class Item>
void EraseItem(List& list, Item* item) {
  // Removes every occurrence of the item; nothing happens when the item is absent.
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

TWinControl::TWinControl(TComponent* owner) : TControl(owner), FPadding(new TPadding(this)) {
  // Changing any padding side realigns the children inside the new space.
  FPadding->OnChange = [this](TObject*) { Realign(); };
}

TWinControl::~TWinControl() {
  if (FHandle) {
    // The property goes before the window, so FindControl stops mapping the handle to this object.
    RemoveProp(FHandle, "MorvaneControl");
    DestroyWindow(FHandle);
    FHandle = nullptr;
  }
  // Children still here (plain delete): they forget their parent.
  for (TControl* c : FControls) c->FParent = nullptr;
  for (TWinControl* c : FWinControls) c->FParent = nullptr;
  delete FPadding;
}

void TWinControl::BeforeDestruction() {
  // Focus is taken from the form first, then the window goes, then the children, all before the
  // base class's own steps.
  Destroying();
  if (TCustomForm* form = ParentForm(); form && form != this) form->DefocusControl(this);
  DestroyHandle();
  DestroyChildren();
  inherited::BeforeDestruction();
}

void TWinControl::DestroyChildren() {
  // The platform frees child controls with their parent, whoever owns them.
  while (!FControls.empty() || !FWinControls.empty()) {
    // RemoveControl takes the child off its list, so each pass shrinks one list. Windowed children
    // go first, the topmost first.
    TControl* child = !FWinControls.empty() ? static_cast<TControl*>(FWinControls.back()) : FControls.back();
    RemoveControl(child);
    child->Free();
  }
}

void TWinControl::DetachChild(TControl* control) {
  // Compared as controls: the child may be a graphic one, or half destroyed.
  auto isChild = [control](TWinControl* w) { return static_cast<TControl*>(w) == control; };
  EraseItem(FControls, control);
  FWinControls.erase(std::remove_if(FWinControls.begin(), FWinControls.end(), isChild), FWinControls.end());
  FTabList.erase(std::remove_if(FTabList.begin(), FTabList.end(), isChild), FTabList.end());
  control->FParent = nullptr;
}

TWinControl* TWinControl::CreateParented(TClass cls, HWND parentWindow) {
  // The new control has no owner, so the caller is responsible for freeing it.
  auto* control = ObjectAs<TWinControl>(cls->Create(nullptr));
  control->SetParentWindow(parentWindow);
  return control;
}

TWinControl* TWinControl::FindControl(HWND handle) {
  if (!handle) return nullptr;
  // A window without the property yields null, so foreign windows map to no control.
  return static_cast<TWinControl*>(GetProp(handle, "MorvaneControl"));
}

HWND TWinControl::Handle() {
  HandleNeeded();
  return FHandle;
}

void TWinControl::HandleNeeded() {
  if (FHandle) return;
  // The parent's window must exist first, so that this one can be created inside it.
  if (FParent) FParent->HandleNeeded();
  CreateHandle();
}

void TWinControl::SetParentWindow(HWND value) {
  // Only a control without a parent control uses a native parent window. The old window is dropped
  // and made again under the new one if the control is showing.
  if (FParent || FParentWindow == value) return;
  DestroyHandle();
  FParentWindow = value;
  UpdateControlState();
}

void TWinControl::RecreateWnd() {
  // Without a window there is nothing to remake; HandleNeeded creates one later anyway.
  if (!FHandle) return;
  DestroyHandle();
  UpdateControlState();
}

int32_t TWinControl::ControlCount() const {
  return static_cast<int32_t>(FControls.size() + FWinControls.size());
}

TControl* TWinControl::Controls(int32_t index) const {
  auto graphic = static_cast<int32_t>(FControls.size());
  if (index < 0 || index >= ControlCount())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  // With 2 graphic and 3 windowed children, index 3 gives FWinControls[1].
  return index < graphic ? FControls[static_cast<size_t>(index)]
                         : FWinControls[static_cast<size_t>(index - graphic)];
}

// pos is in this control's client coordinates and is shifted into each child's. Windowed children
// are tried before graphic ones, each list from the topmost (last) down. In design mode a child
// hits if it is visible or not marked csNoDesignVisible. Otherwise it must be visible, be enabled
// unless allowDisabled is set, and answer CM_HITTEST with a nonzero value.
TControl* TWinControl::ControlAtPos(TPoint pos, bool allowDisabled, bool allowWinControls) const {
  auto hit = [&](TControl* c) {
    TPoint p{pos.X - c->Left(), pos.Y - c->Top()};
    if (!PtInRect(c->ClientRect(), p)) return false;
    if (c->Designing()) return c->Visible() || !c->ControlStyle().Contains(csNoDesignVisible);
    return c->Visible() && (c->Enabled() || allowDisabled) &&
           c->Perform(CM_HITTEST, 0, PointToLParam(p)) != 0;
  };
  if (allowWinControls)
    for (auto it = FWinControls.rbegin(); it != FWinControls.rend(); ++it)
      if (hit(*it)) return *it;
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
    if (hit(*it)) return *it;
  return nullptr;
}

bool TWinControl::ContainsControl(const TControl* control) const {
  // Walks up the parent chain, so a control counts as containing itself and every descendant.
  for (; control; control = control->Parent())
    if (control == this) return true;
  return false;
}

void TWinControl::InsertControl(TControl* control) {
  control->FParent = this;
  // A new windowed child goes to the top of the z-order and the end of the tab order.
  if (auto* window = dynamic_cast<TWinControl*>(control)) {
    FWinControls.push_back(window);
    FTabList.push_back(window);
  } else {
    FControls.push_back(control);
  }
  // While the child is being read these steps are skipped: ReadState realigns when it re-enables
  // alignment, and Loaded updates showing.
  if (!control->ComponentState().Contains(csReading)) {
    control->Perform(CM_PARENTCOLORCHANGED, 0, 0);
    control->Perform(CM_PARENTFONTCHANGED, 0, 0);
    control->Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
    control->Perform(CM_PARENTBIDIMODECHANGED, 0, 0);
    control->UpdateAnchorRules();
    if (auto* window = dynamic_cast<TWinControl*>(control))
      window->UpdateControlState();
    else
      control->Invalidate();
    AlignControl(control);
  }
  // WParam is the child; LParam 1 means inserted, and 0 (on removal, sent before detaching) means
  // removed.
  Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(control), 1);
}

void TWinControl::RemoveControl(TControl* control) {
  if (control->FParent != this) return;
  Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(control), 0);
  if (auto* window = dynamic_cast<TWinControl*>(control)) {
    // The form drops its focus on the child and the child's window goes before the child leaves
    // the lists.
    if (TCustomForm* form = ParentForm()) form->DefocusControl(window);
    window->DestroyHandle();
  } else {
    control->Invalidate();
  }
  DetachChild(control);
  // The remaining children are laid out again to fill the space that was freed.
  Realign();
}

// Stops at the first child that sets a nonzero Result, so later children never see a message that
// has been answered.
void TWinControl::Broadcast(TMessage& message) {
  for (int32_t i = 0; i < ControlCount(); ++i) {
    Controls(i)->WindowProc(message);
    if (message.Result != 0) return;
  }
}

void TWinControl::NotifyControls(UINT msg) {
  TMessage message{msg, 0, 0, 0};
  // All children see the message, and any Result one child sets stays in the shared message for
  // the next.
  for (int32_t i = 0; i < ControlCount(); ++i) Controls(i)->WindowProc(message);
}

TTabOrder TWinControl::TabOrder() const {
  // Gives -1 both with no parent and when the control is not in its parent's tab list.
  if (!FParent) return -1;
  auto& list = FParent->FTabList;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<TTabOrder>(it - list.begin());
}

void TWinControl::SetTabOrder(TTabOrder value) {
  if (!FParent) return;
  // While reading, siblings may still be missing, so the requested slot is kept for FixupTabList.
  if (ComponentState().Contains(csReading)) FReadTabOrder = value;
  auto& list = FParent->FTabList;
  EraseItem(list, this);
  // A negative value means the end, and a value past the end is clamped. With 3 others in the
  // list, 7 becomes 3.
  auto at = std::clamp<size_t>(value < 0 ? list.size() : static_cast<size_t>(value), 0, list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
  // Depth first: each child is followed by its own descendants, giving the whole tree's tab order.
  for (TWinControl* child : FTabList) {
    list.push_back(child);
    child->GetTabOrderList(list);
  }
}

bool TWinControl::CanFocus() const {
  TCustomForm* form = ParentForm();
  // Without a form, only this control's own Visible and Enabled flags decide.
  if (!form) return FVisible && FEnabled;
  // The form itself does not count: a dialog names the control that gets the
  // focus (ActiveControl) before it is shown.
  for (const TControl* c = this; c && c != form; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

bool TWinControl::Focused() const { return FHandle && GetFocus() == FHandle; }

void TWinControl::SetFocus() {
  if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  // Through the form, which tracks the active control; a form or a control without one focuses its
  // own window, creating it if needed.
  if (TCustomForm* form = ParentForm(); form && form != this)
    form->FocusControl(this);
  else
    ::SetFocus(Handle());
}

TRect TWinControl::ClientRect() const {
  // Without a window, the rectangle comes from the stored size.
  if (!FHandle) return TControl::ClientRect();
  RECT r;
  GetClientRect(FHandle, &r);
  return r;
}

TPoint TWinControl::ClientOrigin() const {
  if (!FHandle) {
    // A top-level control without a window reports its own Left and Top as its screen origin.
    if (!FParent) return {FLeft, FTop};
    return TControl::ClientOrigin();
  }
  POINT p{0, 0};
  ::ClientToScreen(FHandle, &p);
  return p;
}

void TWinControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  // CheckNewSize may refuse the size, and then nothing changes.
  if (!CheckNewSize(width, height)) return;
  // The anchor base is recorded even when the bounds are unchanged, but not while anchoring itself
  // moves the control.
  if (!FAnchoring) SetAnchorBase(Bounds(left, top, width, height));
  if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
  if (FHandle && !ComponentState().Contains(csLoading)) {
    // The window reports its new rectangle back (WM_WINDOWPOSCHANGED, WM_SIZE).
    SetWindowPos(FHandle, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    // Without a live window (or while loading), the fields are set here and a WM_WINDOWPOSCHANGED
    // is sent by hand.
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    if (FHandle) SetWindowPos(FHandle, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    Perform(WM_WINDOWPOSCHANGED, 0, 0);
    Realign();
    if (!ComponentState().Contains(csLoading)) Resize();
  }
  RequestAlign();
}

void TWinControl::UpdateBounds() {
  if (!FHandle) return;
  RECT r;
  GetWindowRect(FHandle, &r);
  // A child window's screen rectangle is mapped into its parent's client coordinates; a top-level
  // one keeps screen coordinates.
  if (HWND parent = GetParent(FHandle); parent && (GetWindowLong(FHandle, GWL_STYLE) & WS_CHILD)) {
    POINT corners[2] = {r.TopLeft(), r.BottomRight()};
    MapWindowPoints(nullptr, parent, corners, 2);
    r = Rect(corners[0].X, corners[0].Y, corners[1].X, corners[1].Y);
  }
  UpdateBoundsRect(r);
}

HWND TWinControl::PrecedingWindow() const {
  if (!FParent) return HWND_TOP;
  auto& list = FParent->FWinControls;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return HWND_TOP;
  // Finds the nearest later sibling in the z-order list that has a window, which is the window
  // stacked above this one.
  for (++it; it != list.end(); ++it)
    if ((*it)->FHandle) return (*it)->FHandle;
  return HWND_TOP;
}

void TWinControl::SetZOrder(bool topMost) {
  if (FParent) {
    auto& list = FParent->FWinControls;
    EraseItem(list, this);
    // The end of the list is the top, matching the way ControlAtPos searches from the back.
    if (topMost)
      list.push_back(this);
    else
      list.insert(list.begin(), this);
  }
  if (FHandle)
    SetWindowPos(FHandle, topMost ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TWinControl::Invalidate() {
  // The background is erased only when the control is not opaque.
  if (FHandle) InvalidateRect(FHandle, nullptr, !FControlStyle.Contains(csOpaque));
}

void TWinControl::Update() {
  if (FHandle) UpdateWindow(FHandle);
}

void TWinControl::Repaint() {
  Invalidate();
  Update();
}

void TWinControl::SetEnabled(bool value) {
  if (FEnabled == value) return;
  inherited::SetEnabled(value);
  if (FHandle) EnableWindow(FHandle, value);
}

std::string TWinControl::GetText() const {
  return FHandle ? GetWindowTextString(FHandle) : FText;
}

void TWinControl::SetPadding(TPadding* value) { FPadding->Assign(value); }

void TWinControl::SetDoubleBuffered(bool value) {
  // Setting the value directly ends inheritance from the parent. Children that still inherit take
  // the new value, then get their flag back, because their own SetDoubleBuffered cleared it.
  FParentDoubleBuffered = false;
  if (FDoubleBuffered == value) return;
  FDoubleBuffered = value;
  for (TWinControl* child : FWinControls)
    if (child->FParentDoubleBuffered) {
      child->SetDoubleBuffered(value);
      child->FParentDoubleBuffered = true;
    }
}

void TWinControl::SetParentDoubleBuffered(bool value) {
  if (FParentDoubleBuffered == value) return;
  // Turning inheritance on copies the parent's value; the flag is set afterwards because
  // SetDoubleBuffered clears it.
  if (value && FParent) SetDoubleBuffered(FParent->FDoubleBuffered);
  FParentDoubleBuffered = value;
}

void TWinControl::DisableAlign() { ++FAlignLevel; }

void TWinControl::EnableAlign() {
  // Only the outermost EnableAlign realigns, and only when a request arrived while alignment was
  // held.
  if (--FAlignLevel == 0 && FControlState.Contains(csAlignmentNeeded)) Realign();
}

void TWinControl::Realign() { AlignControl(nullptr); }

void TWinControl::AlignControl(TControl* control) {
  if (ComponentState().Contains(csDestroying)) return;
  if (FAlignLevel != 0) {
    // Requests made while alignment is held are remembered, not lost.
    FControlState.Include(csAlignmentNeeded);
    return;
  }
  DisableAlign();
  // The guard ends the pass even if AlignControls throws. It clears csAlignmentNeeded, so requests
  // raised during this pass do not cause a second one.
  struct TEnable {
    TWinControl* Self;
    ~TEnable() {
      Self->FControlState.Exclude(csAlignmentNeeded);
      --Self->FAlignLevel;
    }
  } enable{this};
  TRect r = ClientRect();
  AlignControls(control, r);
}

void TWinControl::ScrollBy(int32_t dx, int32_t dy) {
  // Graphic children are invalidated at their old and new places. A windowed child with a window
  // is moved natively, and its fields follow from WM_WINDOWPOSCHANGED.
  for (TControl* c : FControls) {
    c->Invalidate();
    c->FLeft += dx;
    c->FTop += dy;
    c->Invalidate();
  }
  for (TWinControl* c : FWinControls) {
    if (c->FHandle)
      SetWindowPos(c->FHandle, nullptr, c->FLeft + dx, c->FTop + dy, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    else {
      c->FLeft += dx;
      c->FTop += dy;
    }
  }
  Invalidate();
}

namespace {
// Inside an inline frame the frame's own controls and those placed on it in
// the form holding it (owned by that form, or by an outer frame) are one
// list, in the order they stand.
bool WrittenUnder(const TControl* control, const TComponent* root) {
  // For example, a label owned by the form but placed on an inline frame is written under the
  // frame when the frame is the root.
  if (control->Owner() == root) return true;
  if (!root || !root->ComponentState().Contains(csInline)) return false;
  // Walks outward through the owners of the inline root, which covers frames nested inside frames.
  for (const TComponent* outer = root->Owner(); outer; outer = outer->Owner())
    if (control->Owner() == outer) return true;
  return false;
}
}  // namespace

void TWinControl::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (int32_t i = 0; i < ControlCount(); ++i) {
    TControl* control = Controls(i);
    // Children whose owner does not qualify are skipped here.
    if (WrittenUnder(control, root)) proc(control);
  }
}

void TWinControl::SetChildOrder(TComponent* child, int32_t order) {
  auto* control = dynamic_cast<TControl*>(child);
  if (!control || control->FParent != this) return;
  // order indexes Controls(), which lists graphic children first. With 2 graphic children, order 3
  // puts a windowed child at FWinControls[1]; out-of-range values are clamped.
  auto place = [](auto& list, auto* item, int32_t at) {
    EraseItem(list, item);
    auto index = std::clamp<int32_t>(at, 0, static_cast<int32_t>(list.size()));
    list.insert(list.begin() + index, item);
  };
  if (auto* window = dynamic_cast<TWinControl*>(control))
    place(FWinControls, window, order - static_cast<int32_t>(FControls.size()));
  else
    place(FControls, control, order);
}

void TWinControl::ReadState(TReader* reader) {
  // Alignment is held while the children are read and is re-enabled even on an exception, which is
  // then rethrown.
  DisableAlign();
  try {
    inherited::ReadState(reader);
    FixupTabList();
  } catch (...) {
    EnableAlign();
    throw;
  }
  EnableAlign();
}

void TWinControl::FixupTabList() {
  // Each child read takes the place its TabOrder names among all its
  // siblings, whatever order the stream wrote them in (z-order).
  const size_t count = FTabList.size();
  // One slot per tab position, filled by the children that asked for it.
  std::vector<TWinControl*> wanted(count, nullptr);
  for (TWinControl* child : FTabList) {
    const TTabOrder order = child->FReadTabOrder;
    // Reset so that a later fixup ignores an order that has already been applied.
    child->FReadTabOrder = -1;
    // Out-of-range and duplicate orders are ignored; the first child to claim a slot gets it, and
    // the others keep their relative place.
    if (order >= 0 && static_cast<size_t>(order) < count && !wanted[static_cast<size_t>(order)])
      wanted[static_cast<size_t>(order)] = child;
  }
  // Filled in ascending slot order. Children A, B and C that read 2, 0 and 1 become B, A, C after
  // slot 0, B, C, A after slot 1, and stay so after slot 2.
  for (size_t i = 0; i < count; ++i)
    if (wanted[i]) {
      EraseItem(FTabList, wanted[i]);
      FTabList.insert(FTabList.begin() + static_cast<std::ptrdiff_t>(i), wanted[i]);
    }
}

void TWinControl::Loaded() {
  inherited::Loaded();
  // csLoading has kept the window from being made until now; this shows the control if it should
  // be shown.
  UpdateControlState();
}

void TWinControl::VisibleChanged() { UpdateControlState(); }

void TWinControl::UpdateControlState() {
  // If any ancestor is not showing, nothing happens.
  TControl* top = this;
  while (top->Parent()) {
    top = top->Parent();
    if (!top->Showing()) return;
  }
  auto* root = static_cast<TWinControl*>(top);
  // Only a tree rooted in a form or in a native parent window gets windows.
  if (dynamic_cast<TCustomForm*>(root) || root->FParentWindow) UpdateShowing();
}

void TWinControl::UpdateShowing() {
  // Visible, or in design mode and not marked csNoDesignVisible; never while reading state or
  // loading.
  bool show = (FVisible || (Designing() && !FControlStyle.Contains(csNoDesignVisible))) &&
              !FControlState.Contains(csReadingState) && !ComponentState().Contains(csLoading);
  if (show) {
    // Windows are created and windowed children updated only on the way to showing.
    if (!FHandle) CreateHandle();
    for (size_t i = 0; i < FWinControls.size(); ++i) FWinControls[i]->UpdateShowing();
  }
  // The flag changes only when there is a window, and it is put back if the handler throws, so it
  // stays in step with the window.
  if (FHandle && FShowing != show) {
    FShowing = show;
    try {
      Perform(CM_SHOWINGCHANGED, 0, 0);
    } catch (...) {
      FShowing = !show;
      throw;
    }
  }
}

void TWinControl::CMShowingChanged(TMessage&) {
  SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE |
                   (FShowing ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

bool TWinControl::IsControlMouseMsg(TMessage& message) {
  TControl* control = nullptr;
  if (GetCapture() == FHandle) {
    TControl* captured = CaptureControl();
    // While this window holds the capture, the mouse goes to the captured graphic child, which
    // must be a direct child.
    if (captured && captured != this && captured->Parent() == this) control = captured;
  } else {
    control = ControlAtPos(LParamToPoint(message.LParam), false);
  }
  if (!control) return false;
  // Translated into the child's coordinates: a press at (50,40) over a child at (30,10) becomes
  // (20,30).
  TPoint p = LParamToPoint(message.LParam);
  p.X -= control->Left();
  p.Y -= control->Top();
  message.Result = control->Perform(message.Msg, message.WParam, PointToLParam(p));
  return true;
}

void TWinControl::WndProc(TMessage& message) {
  if (IsMouseMessage(message.Msg) && FHandle) {
    // Kept aside because handling the message may destroy the window; IsWindow checks that it
    // still exists.
    HWND handle = FHandle;
    UINT msg = message.Msg;
    WPARAM w = message.WParam;
    LPARAM l = message.LParam;
    if (IsControlMouseMsg(message)) {
      // The window's own default handling goes on (the press still belongs
      // to this window as far as Qt is concerned), unless the child answered.
      if (message.Result == 0 && IsWindow(handle)) DefWindowProc(handle, msg, w, l);
      return;
    }
  }
  inherited::WndProc(message);
}

void TWinControl::DefaultHandler(TMessage& message) {
  // Without a window the message stays unanswered.
  if (FHandle)
    message.Result = DefWindowProc(FHandle, message.Msg, message.WParam, message.LParam);
}

void TWinControl::WMPaint(TMessage& message) {
  // With no graphic children and no custom painting, the native painting is all that is needed.
  if (FControls.empty() && !FControlState.Contains(csCustomPaint))
    DefaultHandler(message);
  else
    PaintHandler(message);
}

void TWinControl::PaintHandler(TMessage& message) {
  TWMPaint paint(message);
  HDC dc = paint.DC();
  PAINTSTRUCT ps;
  // A DC passed in WParam is painted into directly; otherwise painting is begun here. TEnd ends
  // painting only in that second case, even if painting throws.
  if (!dc) dc = BeginPaint(FHandle, &ps);
  struct TEnd {
    HWND Window;
    HDC Given;
    PAINTSTRUCT* Paint;
    ~TEnd() {
      if (!Given) EndPaint(Window, Paint);
    }
  } end{FHandle, paint.DC(), &ps};
  PaintWindow(dc);
  PaintControls(dc, nullptr);
}

void TWinControl::PaintWindow(HDC dc) {
  TMessage message{WM_PAINT, reinterpret_cast<WPARAM>(dc), 0, 0};
  DefaultHandler(message);
}

void TWinControl::PaintControls(HDC dc, TControl* first) {
  // Painting starts at first, so later (higher) children paint over it; a first that is not found
  // paints nothing.
  auto it = first ? std::find(FControls.begin(), FControls.end(), first) : FControls.begin();
  // A copy: painting code may not change the list, but must not crash if it does.
  std::vector<TControl*> controls(it, FControls.end());
  for (TControl* c : controls) {
    bool shown = c->Visible() || (c->Designing() && !c->ControlStyle().Contains(csNoDesignVisible));
    if (!shown) continue;
    int saved = SaveDC(dc);
    // The origin moves to the child's corner and clipping shrinks to its size, so the child paints
    // in its own coordinates; the DC is restored after each child, even on a throw.
    OffsetViewportOrgEx(dc, c->Left(), c->Top(), nullptr);
    IntersectClipRect(dc, 0, 0, c->Width(), c->Height());
    try {
      c->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
    } catch (...) {
      RestoreDC(dc, saved);
      throw;
    }
    RestoreDC(dc, saved);
  }
}

void TWinControl::WMEraseBkgnd(TMessage& message) {
  HDC dc = TWMPaint(message).DC();
  // Fills the client area with the control's colour when the DC carries a painter; Result 1
  // reports the background as erased either way.
  if (QPainter* painter = DCPainter(dc)) {
    TRect r = ClientRect();
    painter->fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), ColorToQColor(FColor));
  }
  message.Result = 1;
}

void TWinControl::WMWindowPosChanged(TMessage& message) {
  UpdateBounds();
  DefaultHandler(message);
}

void TWinControl::WMSize(TMessage& message) {
  UpdateBounds();
  DefaultHandler(message);
  // Children are laid out for the new client size; Resize is not fired while loading.
  Realign();
  if (!ComponentState().Contains(csLoading)) Resize();
}

void TWinControl::WMSetCursor(TMessage& message) {
  TWMSetCursor setCursor(message);
  // Only the control's own client area is handled. A non-default screen cursor wins; otherwise the
  // graphic child under the mouse decides, then the control's own cursor.
  if (setCursor.CursorWnd() == FHandle && setCursor.HitTest() == HTCLIENT && Screen) {
    TCursor cursor = Screen->Cursor();
    if (cursor == crDefault) {
      POINT p;
      GetCursorPos(&p);
      ::ScreenToClient(FHandle, &p);
      if (TControl* control = ControlAtPos(p, false)) cursor = control->Cursor();
      if (cursor == crDefault) cursor = FCursor;
    }
    if (cursor != crDefault) {
      ::SetCursor(Screen->Cursors(cursor));
      message.Result = 1;
      return;
    }
  }
  DefaultHandler(message);
}

void TWinControl::WMNCDestroy(TMessage& message) {
  DefaultHandler(message);
  // Clearing these lets FindControl and FHandle checks forget the window, so HandleNeeded can
  // create a new one.
  if (FHandle) RemoveProp(FHandle, "MorvaneControl");
  FHandle = nullptr;
  FShowing = false;
}

namespace {

// Moves the focus from a control to the next (or previous) one of its form's
// tab order that is a tab stop and can take the focus, round the end;
// answers whether the focus moved.
bool FocusNextInTabOrder(TWinControl* from, bool forward) {
  TCustomForm* form = from->ParentForm();
  if (!form) return false;
  std::vector<TWinControl*> order;
  form->GetTabOrderList(order);
  auto it = std::find(order.begin(), order.end(), from);
  if (it == order.end()) return false;
  const size_t n = order.size();
  const auto at = static_cast<size_t>(it - order.begin());
  for (size_t step = 1; step < n; ++step) {
    // With 4 controls and the current one at index 3, going forward tries 0, 1, 2 and going back
    // tries 2, 1, 0; the current one is never retried.
    TWinControl* next = order[forward ? (at + step) % n : (at + n - step) % n];
    if (next->TabStop() && next->CanFocus()) {
      next->SetFocus();
      return true;
    }
  }
  return false;
}

}  // namespace

void TWinControl::WMKeyDown(TMessage& message) {
  TWMKey key(message);
  // The shortcuts of the form's main menu come before the key events.
  if (TCustomForm* form = ParentForm(); form && form->Menu() && !Designing() && MenuHooks().IsShortCut &&
      MenuHooks().IsShortCut(form->Menu(), key.CharCode(), KeyDataToShiftState(key.KeyData()))) {
    // A key that ran a menu item goes no further.
    message.Result = 0;
    return;
  }
  // Then the shortcuts of the form's actions, the secondary ones too.
  if (TCustomForm* form = ParentForm(); form && !Designing() && MenuHooks().IsActionShortCut &&
      MenuHooks().IsActionShortCut(form, key.CharCode(), KeyDataToShiftState(key.KeyData()))) {
    message.Result = 0;
    return;
  }
  // With KeyPreview on, the form sees the key first; if its handler sets the key to zero, the
  // control never sees it.
  if (TCustomForm* form = ParentForm(); form && form != this && form->KeyPreview()) {
    WORD code = key.CharCode();
    form->KeyDown(code, KeyDataToShiftState(key.KeyData()));
    // The key, possibly changed, goes back into the message for the later steps and the default
    // handling.
    key.SetCharCode(code);
    if (code == 0) return;
  }
  WORD code = key.CharCode();
  if (!FControlStyle.Contains(csNoStdEvents)) KeyDown(code, KeyDataToShiftState(key.KeyData()));
  key.SetCharCode(code);
  if (code == 0) return;
  // F1 asks for the help of the control (or of the nearest parent that has a topic).
  if (code == VK_F1 && !Designing() && KeyDataToShiftState(key.KeyData()).Empty() && ShowControlHelp(this)) return;
  // Enter and Escape that the control does not want are the form's dialog
  // keys: its Default and Cancel buttons take them (CM_DIALOGKEY).
  if ((code == VK_RETURN || code == VK_ESCAPE) && !Designing() && Perform(CM_WANTSPECIALKEY, code, 0) == 0)
    if (TCustomForm* form = ParentForm(); form && form->Perform(CM_DIALOGKEY, code, key.KeyData()) != 0) return;
  // Tab and Shift+Tab that the control does not want go along the form's
  // tab order (TabOrder), not the order in which the windows were made.
  if (code == VK_TAB && !Designing() && Perform(CM_WANTSPECIALKEY, code, 0) == 0) {
    // Ctrl or Alt with Tab is left to the default handling, as is Tab when no other control can
    // take the focus.
    const TShiftState shift = KeyDataToShiftState(key.KeyData());
    if (!shift.Contains(ssCtrl) && !shift.Contains(ssAlt) && FocusNextInTabOrder(this, !shift.Contains(ssShift)))
      return;
  }
  DefaultHandler(message);
}

// The first child that answers Enter or Escape takes the key.
void TWinControl::CMDialogKey(TMessage& message) { Broadcast(message); }

void TWinControl::WMKeyUp(TMessage& message) {
  TWMKey key(message);
  WORD code = key.CharCode();
  if (!FControlStyle.Contains(csNoStdEvents)) KeyUp(code, KeyDataToShiftState(key.KeyData()));
  key.SetCharCode(code);
  // A key zeroed by OnKeyUp skips the default handling.
  if (code != 0) DefaultHandler(message);
}

void TWinControl::WMChar(TMessage& message) {
  TWMKey key(message);
  // The handlers may change or zero the character; zero ends the handling.
  char c = static_cast<char>(key.CharCode());
  if (TCustomForm* form = ParentForm(); form && form != this && form->KeyPreview()) {
    form->KeyPress(c);
    if (c == 0) return;
  }
  if (!FControlStyle.Contains(csNoStdEvents)) KeyPress(c);
  if (c == 0) return;
  // Cast through unsigned char so that a high character such as -23 comes back as 233 rather than
  // a sign-extended value.
  key.SetCharCode(static_cast<WORD>(static_cast<unsigned char>(c)));
  DefaultHandler(message);
}

void TWinControl::KeyDown(WORD& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(WORD& key, TShiftState shift) {
  if (OnKeyUp) OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(char& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}

void TWinControl::WMSetFocus(TMessage& message) {
  DefaultHandler(message);
  // The form learns of the new focus before OnEnter runs.
  if (TCustomForm* form = ParentForm(); form && form != this) form->FocusedChanged(this);
  if (OnEnter) OnEnter(this);
}

void TWinControl::WMKillFocus(TMessage& message) {
  DefaultHandler(message);
  if (OnExit) OnExit(this);
}

// System key downs and ups share the plain key handlers, so Alt combinations reach the menu
// shortcut checks too.
void TWinControl::Messages(TMessageMap<TWinControl>& m) {
  m.On<&TWinControl::WMPaint>(WM_PAINT);
  m.On<&TWinControl::WMEraseBkgnd>(WM_ERASEBKGND);
  m.On<&TWinControl::WMWindowPosChanged>(WM_WINDOWPOSCHANGED);
  m.On<&TWinControl::WMSize>(WM_SIZE);
  m.On<&TWinControl::WMSetCursor>(WM_SETCURSOR);
  m.On<&TWinControl::WMNCDestroy>(WM_NCDESTROY);
  m.On<&TWinControl::WMKeyDown>(WM_KEYDOWN);
  m.On<&TWinControl::WMKeyDown>(WM_SYSKEYDOWN);
  m.On<&TWinControl::WMKeyUp>(WM_KEYUP);
  m.On<&TWinControl::WMKeyUp>(WM_SYSKEYUP);
  m.On<&TWinControl::WMChar>(WM_CHAR);
  m.On<&TWinControl::WMSetFocus>(WM_SETFOCUS);
  m.On<&TWinControl::WMKillFocus>(WM_KILLFOCUS);
  m.On<&TWinControl::CMShowingChanged>(CM_SHOWINGCHANGED);
  m.On<&TWinControl::CMDialogKey>(CM_DIALOGKEY);
}
