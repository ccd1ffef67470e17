// The component selector at the top of the inspector: an edit that shows
// the inspected component and cannot be typed into, with a drop-down button
// and a list of the root and every component it owns.

#include <QWidget>
#include <algorithm>

#include "inspector/ObjInsp.h"
#include "inspector/PopList.h"
#include "platform/classes/Strings.h"
#include "platform/controls/Screen.h"
#include "platform/graphics/DrawFunctions.h"
#include "platform/windows/QtWindows.h"
#include "platform/windows/Windows.h"

namespace {

// The drop-down list is at most eight rows tall. With 20 components it is 8 * ItemHeight + 2
// pixels and scrolls.
constexpr int32_t MaxSelectorRows = 8;

}  // namespace

TCompsCombo::TCompsCombo(TComponent* AOwner)
    : TCustomEdit(AOwner), List(new TPopupListbox(this)), ButtonWidth(GetSystemMetrics(SM_CXVSCROLL)) {
  // Custom paint lets PaintWindow draw the drop-down button over the edit.
  FControlState.Include(csCustomPaint);
  List->SetStyle(lbStandard);
  List->SetParent(this);
  List->SetColor(Color());
  // The list stays open when the cancel-mode message names this control. A press on the selector
  // then reaches MouseDown, which toggles the list itself.
  List->OnCancelMode = [this](TObject*, const TMessage& message, bool& canClose) {
    canClose = reinterpret_cast<TControl*>(message.LParam) != this;
  };
  // A chosen item becomes the text, is marked modified and raises OnChange; autoSend is cleared.
  List->OnSendValue = [this](TObject*, int32_t, std::string& s, int32_t&, bool& autoSend) {
    autoSend = false;
    SetText(s);
    SetModified(true);
    if (OnChange) OnChange(this);
  };
}

void TCompsCombo::CreateWnd() {
  inherited::CreateWnd();
  // Nothing is typed here: the selector never takes the focus, so it shows
  // no caret.
  WindowWidget(Handle())->setFocusPolicy(Qt::NoFocus);
  // The text stops short of the button, 4 pixels plus ButtonWidth from the right edge.
  SetTextRect(Rect(2, 1, Width() - 4 - ButtonWidth, Height() + 1));
}

TStrings* TCompsCombo::Items() const { return List->Items(); }

int32_t TCompsCombo::ItemIndex() const { return List->ItemIndex(); }

// Changes the highlighted item without raising OnChange; SetItemIndex raises it. The list scrolls
// only when the item is above the top visible one.
void TCompsCombo::SelectIndex(int32_t I) {
  if (I == List->ItemIndex()) return;
  List->SetItemIndex(I);
  if (I >= 0 && List->HandleAllocated() && I < List->TopIndex()) List->SetTopIndex(I);
}

void TCompsCombo::SetItemIndex(int32_t I) {
  if (I == List->ItemIndex()) return;
  SelectIndex(I);
  if (OnChange) OnChange(this);
}

// The button is one scroll bar wide at the right edge, across the full client height.
TRect TCompsCombo::ButtonRect() const {
  return Rect(ClientWidth() - ButtonWidth, 0, ClientWidth(), ClientHeight());
}

void TCompsCombo::WMSize(TMessage&) {
  // Only the text rectangle follows the size; the edit's own height
  // adjustment does not run.
  if (HandleAllocated()) SetTextRect(Rect(2, 1, Width() - 4 - ButtonWidth, Height() + 1));
}

void TCompsCombo::WMSetCursor(TMessage& Message) {
  ::SetCursor(Screen->Cursors(crArrow));
  // A non-zero result marks the message as handled, so the arrow is kept over the text as well.
  Message.Result = 1;
}

void TCompsCombo::PaintWindow(HDC DC) {
  // Over the native edit's painting, which covers its whole window.
  inherited::PaintWindow(DC);
  TRect r = ButtonRect();
  UINT state = DFCS_SCROLLCOMBOBOX;
  if (Pressed) state |= DFCS_FLAT | DFCS_PUSHED;
  if (!List) state |= DFCS_INACTIVE;
  DrawFrameControl(DC, &r, DFC_SCROLL, state);
}

// Releases the mouse and repaints the button only if it was tracked or drawn pushed.
void TCompsCombo::StopTracking() {
  bool was = Tracking || Pressed;
  Tracking = false;
  Pressed = false;
  SetMouseCapture(false);
  if (was && HandleAllocated()) {
    TRect r = ButtonRect();
    InvalidateRect(Handle(), &r, false);
  }
}

// A left press on the button only arms it, and the list toggles on release. A left press elsewhere
// toggles the list at once. The inherited handler runs in every case.
void TCompsCombo::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  if (Button == mbLeft) {
    if (PtInRect(ButtonRect(), Point(X, Y))) {
      Tracking = true;
      Pressed = true;
      SetMouseCapture(true);
      TRect r = ButtonRect();
      InvalidateRect(Handle(), &r, false);
    } else if (List->DroppedDown) {
      CloseUp();
    } else {
      DropDown();
    }
  }
  inherited::MouseDown(Button, Shift, X, Y);
}

void TCompsCombo::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  // Read before StopTracking clears it; the release toggles the list wherever the pointer is when
  // the press began on the button.
  bool wasPressed = Pressed;
  StopTracking();
  if (Button == mbLeft && wasPressed) {
    if (List->DroppedDown)
      CloseUp();
    else
      DropDown();
  }
  inherited::MouseUp(Button, Shift, X, Y);
}

// An interrupted press leaves the button released before the default handling runs.
void TCompsCombo::WMCancelMode(TMessage& Message) {
  StopTracking();
  DispatchFrom(inherited::ClassMessageTable(), Message);
}

void TCompsCombo::DropDown() {
  int32_t rows = std::min(Items()->Count(), MaxSelectorRows);
  // Highlights the item equal to the current text; IndexOf gives -1 when there is none.
  List->SetItemIndex(Items()->IndexOf(Text()));
  // The list opens at the selector's own screen position, converted from its parent's client
  // coordinates.
  TPoint pos = Parent() ? Parent()->ClientToScreen(Point(Left(), Top())) : ClientToScreen(Point(0, 0));
  List->PopupAt(Parent(), Handle(), pos, Height(), Width(), rows * List->ItemHeight() + 2);
}

void TCompsCombo::CloseUp() { List->CloseUp(true); }

// Focus, typed characters, mouse moves, double clicks and right presses are all routed to
// WMDiscard.
void TCompsCombo::Messages(TMessageMap<TCompsCombo>& m) {
  m.On<&TCompsCombo::WMSize>(WM_SIZE);
  m.On<&TCompsCombo::WMSetCursor>(WM_SETCURSOR);
  m.On<&TCompsCombo::WMCancelMode>(WM_CANCELMODE);
  for (UINT msg : {WM_SETFOCUS, WM_CHAR, WM_MOUSEMOVE, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN})
    m.On<&TCompsCombo::WMDiscard>(msg);
}
