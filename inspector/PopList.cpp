/*
 * Implements the floating pick list. Prepare takes over an edit window's procedure and a control's
 * WindowProc; PlaceOnScreen and ShowAt then put the list below or above an anchor without
 * activating it. While the list is open, messages for the edit reach HookedWndProc, which moves
 * the selection on navigation keys and passes characters to HandleChar for an incremental prefix
 * search. CloseUp undoes both hooks, records Value and CloseResult, and sends an accepted value
 * back to the edit. Timer 1 refills the items through OnGetItems and opens the list at the caret
 * of CaretWnd.
 */
#include "inspector/PopList.h"

#include <QAbstractScrollArea>
#include <QListWidget>
#include <QPalette>
#include <QWidget>
#include <algorithm>

#include "platform/classes/Strings.h"
#include "platform/controls/Screen.h"
#include "platform/controls/stdctrls/StdCtrlsTypes.h"
#include "platform/core/SysUtils.h"
#include "platform/graphics/DrawFunctions.h"
#include "platform/windows/QtWindows.h"

namespace {

// Double-byte characters arrive one byte at a time; every list shares the
// half that came first.
std::string DoubleByteBuffer;

// The keys that HookedWndProc turns into list movement instead of passing to the edit.
bool IsListKey(WORD key) {
  switch (key) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END: return true;
    default: return false;
  }
}

}  // namespace

// One map shared by every list, created on first use; it lets the plain static window procedure
// find the list that took over a window.
std::map<HWND, TPopupListbox*>& TPopupListbox::HookedWindows() {
  static std::map<HWND, TPopupListbox*> windows;
  return windows;
}

TPopupListbox::TPopupListbox(TComponent* AOwner) : TListBox(AOwner) {
  FVisible = false;
  // Fixed 16-pixel owner-drawn rows, with an integral height so no row is shown cut off.
  SetIntegralHeight(true);
  SetStyle(lbOwnerDrawFixed);
  SetItemHeight(16);
  SetColor(clInfoBk);
  FSavedControlProc = {};
}

TPopupListbox::~TPopupListbox() {
  UnhookWindow();
  UnhookControl();
}

void TPopupListbox::CreateParams(TCreateParams& Params) {
  inherited::CreateParams(Params);
  Params.Style |= WS_BORDER;
  Params.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
}

void TPopupListbox::CreateWnd() {
  inherited::CreateWnd();
  // At design time the list stays an ordinary child window.
  if (Designing()) return;
  // The list floats over the screen, above every window, and never takes the
  // focus from the edit it serves; it paints its selection as if it had it.
  // Of Qt's window types only the tool tip is never made the active window.
  ::SetParent(Handle(), nullptr);
  QWidget* widget = WindowWidget(Handle());
  widget->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::WindowDoesNotAcceptFocus);
  widget->setAttribute(Qt::WA_ShowWithoutActivating, true);
  widget->setFocusPolicy(Qt::NoFocus);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette palette = widget->palette();
  for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
    palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
  widget->setPalette(palette);
  widget->hide();
}

bool TPopupListbox::Prepare(TWinControl* Control, HWND Wnd) {
  // Refuses when the list is already open, has no items, or Wnd is not a visible window;
  // HandleNeeded makes sure the handle exists before ShowAt positions it.
  if (DroppedDown || Items()->Count() == 0 || !IsWindow(Wnd) || !IsWindowVisible(Wnd)) return false;
  HandleNeeded();
  HookWindow(Wnd);
  HookControl(Control);
  return true;
}

// Moves the list above the anchor when it would run off the bottom, and left by its width when it
// would run off the right; for example, anchor top 700, anchor height 20, list height 200 on a
// 768-pixel screen: 720 plus 200 exceeds 768, so Y becomes 500.
void TPopupListbox::PlaceOnScreen(TPoint& Pos, int32_t AnchorHeight, int32_t Width, int32_t ListHeight) {
  Pos.Y += AnchorHeight;
  if (Screen->Height() < Pos.Y + ListHeight) Pos.Y = Pos.Y - AnchorHeight - ListHeight;
  if (Screen->Width() < Pos.X + Width) Pos.X -= Width;
}

void TPopupListbox::ShowAt(TPoint Pos, int32_t Width, int32_t Height) {
  // DroppedDown is what Prepare and CloseUp test to know whether the list is open.
  SetWindowPos(Handle(), HWND_TOPMOST, Pos.X, Pos.Y, Width, Height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  DroppedDown = true;
}

void TPopupListbox::PopupAt(TWinControl* Control, HWND Wnd, TPoint Pos, int32_t AnchorHeight,
                            int32_t Width, int32_t ListHeight) {
  if (!Prepare(Control, Wnd)) return;
  PlaceOnScreen(Pos, AnchorHeight, Width, ListHeight);
  ShowAt(Pos, Width, ListHeight);
}

void TPopupListbox::PopupAtCaret(TWinControl* Control, HWND Wnd) {
  if (!Prepare(Control, Wnd)) return;
  // The caret stands after the text before the selection's start, on the
  // first line of the edit.
  Canvas()->SetFont(Font());
  // The caret height is taken as the text height of a sample string in the list's font.
  int32_t caretHeight = Canvas()->TextHeight("\xe5\xad\x97");
  DWORD start = 0;
  // The caret's x is the width of the text before the selection start, plus 2 pixels, on the first
  // line; y is 1 pixel below the top.
  SendMessage(Wnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
  std::string text = GetWindowTextString(Wnd).substr(0, start);
  POINT caret{2 + Canvas()->TextWidth(text), 1};
  ::ClientToScreen(Wnd, &caret);
  TPoint pos = Point(caret.X, caret.Y);
  int32_t width = 0;
  // The width is the widest item's text plus a vertical scroll bar, two borders and 6 pixels of
  // margin.
  for (int32_t i = 0; i < Items()->Count(); ++i) width = std::max(width, Canvas()->TextWidth(Items()->Strings(i)));
  width += GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXBORDER) + 6;
  // OnPopup may change the caret height and position before the list is placed.
  if (OnPopup) OnPopup(this, caretHeight, pos);
  PlaceOnScreen(pos, caretHeight, width, Height());
  ShowAt(pos, width, Height());
}

void TPopupListbox::CloseUp(bool Accept) {
  if (!DroppedDown) return;
  // The target is saved first, because UnhookWindow clears HookedWnd.
  HWND target = HookedWnd;
  UnhookWindow();
  UnhookControl();
  // Any mouse capture is cancelled so that a drag or click in progress does not outlive the list.
  if (HWND capture = GetCapture()) SendMessage(capture, WM_CANCELMODE, 0, 0);
  int32_t index = ItemIndex();
  // Accepting with no item selected counts as a cancel: the value is empty and CloseResult is 2.
  if (Accept && index >= 0) {
    Value = Items()->Strings(index);
    CloseResult = 1;
  } else {
    Value.clear();
    CloseResult = 2;
  }
  SearchText.clear();
  SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
  DroppedDown = false;
  // The value is sent only after both hooks are gone and the list is hidden; OnCloseUp runs last,
  // after any value was sent.
  if (CloseResult == 1) SendValue(target, Value, 0);
  if (OnCloseUp) OnCloseUp(this);
}

// OnSendValue may change S and Offset, or clear AutoSend to stop the sending. Without a handler,
// Kind 2 appends "()" with offset -1, so "Foo" becomes "Foo()" with the caret between the
// parentheses.
void TPopupListbox::SendValue(HWND Wnd, std::string S, int32_t Offset) {
  bool autoSend = true;
  if (OnSendValue) {
    OnSendValue(this, Kind, S, Offset, autoSend);
  } else if (Kind == 2) {
    S += "()";
    Offset = -1;
  }
  if (!autoSend || !IsWindow(Wnd)) return;
  // Replaces the edit's selection with S; a wParam of 1 lets the replacement be undone.
  SendMessage(Wnd, EM_REPLACESEL, 1, reinterpret_cast<LPARAM>(S.c_str()));
  // A non-zero offset moves the caret relative to the end of the inserted text and marks the edit
  // modified.
  if (Offset != 0) {
    DWORD start = 0;
    SendMessage(Wnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    SendMessage(Wnd, EM_SETSEL, start + Offset, start + Offset);
    SendMessage(Wnd, EM_SETMODIFY, 1, 0);
  }
}

// The first matching item in list order wins; an empty S matches the first item.
bool TPopupListbox::SelectPrefix(const std::string& S) {
  std::string wanted = AnsiUpperCase(S);
  for (int32_t i = 0; i < Items()->Count(); ++i) {
    std::string item = AnsiUpperCase(Items()->Strings(i));
    if (item.compare(0, wanted.size(), wanted) == 0) {
      SetItemIndex(i);
      return true;
    }
  }
  return false;
}

bool TPopupListbox::HandleChar(unsigned char Ch) {
  switch (Ch) {
    // Backspace clears the whole search text and the selection, not just the last character.
    case 8:
      SearchText.clear();
      SetItemIndex(-1);
      return true;
    case 13: CloseUp(true); return true;
    case 27: CloseUp(false); return true;
    default: break;
  }
  // A printable character extends the search only when some item matches the longer prefix; either
  // way the character is used up.
  if (Ch >= 32 && Ch <= 127) {
    std::string wanted = SearchText + static_cast<char>(Ch);
    if (SelectPrefix(wanted)) SearchText = wanted;
    return true;
  }
  // Bytes from 128 up are held until a second one arrives, and the search runs on the pair.
  if (Ch >= 128) {
    DoubleByteBuffer += static_cast<char>(Ch);
    if (DoubleByteBuffer.size() == 2) {
      std::string wanted = SearchText + DoubleByteBuffer;
      if (SelectPrefix(wanted)) SearchText = wanted;
      DoubleByteBuffer.clear();
    }
    return true;
  }
  return false;
}

void TPopupListbox::WMChar(TMessage& Message) {
  if (!HandleChar(static_cast<unsigned char>(Message.WParam))) DefaultHandler(Message);
}

// Hooking the window that is already hooked does nothing; any other window hooked before is given
// back first.
void TPopupListbox::HookWindow(HWND Wnd) {
  if (Wnd == HookedWnd) return;
  UnhookWindow();
  HookedWnd = Wnd;
  FSavedWndProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtr(Wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TPopupListbox::HookedWndProc)));
  HookedWindows()[Wnd] = this;
}

void TPopupListbox::UnhookWindow() {
  if (!HookedWnd) return;
  // The old procedure is put back only if the window still exists, but the map entry is removed in
  // either case.
  if (IsWindow(HookedWnd))
    SetWindowLongPtr(HookedWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FSavedWndProc));
  HookedWindows().erase(HookedWnd);
  HookedWnd = nullptr;
  FSavedWndProc = nullptr;
}

void TPopupListbox::HookControl(TWinControl* Control) {
  if (Control == HookedControl) return;
  UnhookControl();
  // A null control just releases the one watched before.
  if (!Control) return;
  HookedControl = Control;
  FSavedControlProc = Control->WindowProc;
  Control->WindowProc = [this](TMessage& message) { ControlWndProc(message); };
  // The free notification lets Notification unhook the control before it is destroyed.
  Control->FreeNotification(this);
}

void TPopupListbox::UnhookControl() {
  if (!HookedControl) return;
  HookedControl->WindowProc = FSavedControlProc;
  FSavedControlProc = {};
  HookedControl = nullptr;
}

void TPopupListbox::Notification(TComponent* AComponent, TOperation Operation) {
  inherited::Notification(AComponent, Operation);
  // The watched control is going: it gets its handler back while it still
  // exists, so that nothing of it calls into this list later.
  if (Operation == opRemove && AComponent == HookedControl) UnhookControl();
}

void TPopupListbox::ControlWndProc(TMessage& Message) {
  // Copied first: CloseUp unhooks the control and clears FSavedControlProc, so calling through the
  // member afterwards would reach an empty handler.
  TWndMethod saved = FSavedControlProc;
  if (Message.Msg == CM_CANCELMODE) {
    auto* sender = reinterpret_cast<TControl*>(Message.LParam);
    // A cancel-mode message sent by another control closes the list without a value, unless
    // OnCancelMode clears CanClose.
    if (sender != HookedControl && sender != this) {
      bool canClose = true;
      if (OnCancelMode) OnCancelMode(this, Message, canClose);
      if (canClose) CloseUp(false);
    }
  }
  saved(Message);
}

LRESULT TPopupListbox::HookedWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  auto found = HookedWindows().find(Wnd);
  // A window no list is registered for is handled by DefWindowProc.
  if (found == HookedWindows().end()) return DefWindowProc(Wnd, Msg, WParam, LParam);
  TPopupListbox* list = found->second;
  WNDPROC saved = list->FSavedWndProc;
  auto callSaved = [&] {
    return saved ? CallWindowProc(saved, Wnd, Msg, WParam, LParam) : DefWindowProc(Wnd, Msg, WParam, LParam);
  };
  switch (Msg) {
    case WM_KEYDOWN:
      // The list moves on the navigation keys; the others come back as
      // characters, which the list takes too.
      if (IsListKey(static_cast<WORD>(WParam))) {
        int32_t count = list->Items()->Count();
        int32_t index = list->ItemIndex();
        // A page is the number of whole rows in the client area, at least 1; for example, 160
        // pixels of 16-pixel rows gives 10.
        int32_t page = std::max(1, list->ClientHeight() / std::max(1, list->ItemHeight()));
        switch (WParam) {
          // Up from no selection goes to the first row, and Page Down from no selection counts
          // from row 0.
          case VK_UP: index = index < 0 ? 0 : index - 1; break;
          case VK_DOWN: ++index; break;
          case VK_PRIOR: index -= page; break;
          case VK_NEXT: index = std::max(index, 0) + page; break;
          case VK_HOME: index = 0; break;
          case VK_END: index = count - 1; break;
          default: break;
        }
        // The result is clamped to the rows that exist, and the key goes no further than the list;
        // with no items nothing is selected.
        if (count > 0) list->SetItemIndex(std::clamp(index, 0, count - 1));
        return 0;
      }
      return DefWindowProc(Wnd, Msg, WParam, LParam);
    case WM_CHAR:
      // Characters the search does not take are given to the list's own character handling, not to
      // the edit.
      if (!list->HandleChar(static_cast<unsigned char>(WParam))) list->Perform(WM_CHAR, WParam, LParam);
      return 0;
    case WM_DESTROY:
    case WM_KILLFOCUS:
    case WM_WINDOWPOSCHANGED: {
      // The edit runs its own handling first; the list then closes without a value.
      LRESULT result = callSaved();
      list->CloseUp(false);
      return result;
    }
    default: return callSaved();
  }
}

void TPopupListbox::DrawItem(int32_t Index, const TRect& Rect, TOwnerDrawState State) {
  if (OnDrawItem) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  // The background is filled even for an index outside the items; the text is drawn 2 pixels in,
  // on one line, vertically centred, with no ampersand prefixes.
  Canvas()->FillRect(Rect);
  if (Index < 0 || Index >= Items()->Count()) return;
  TRect r = Rect;
  r.Left += 2;
  std::string text = Items()->Strings(Index);
  DrawText(Canvas()->Handle(), text.c_str(), static_cast<int>(text.size()), &r,
           DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void TPopupListbox::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  inherited::MouseUp(Button, Shift, X, Y);
  // Only a release strictly inside the client area accepts; on the edge pixels or outside, the
  // list stays open.
  if (X > 0 && Y > 0 && X < ClientWidth() && Y < ClientHeight()) CloseUp(true);
}

void TPopupListbox::WMTimer(TMessage& Message) {
  // Only timer 1 belongs to the list; other timers get default handling.
  if (Message.WParam != 1) {
    DefaultHandler(Message);
    return;
  }
  // Killing the timer makes each start of it fire just once.
  KillTimer(Handle(), 1);
  if (!CaretControl) return;
  Items()->Clear();
  Items()->BeginUpdate();
  // EndUpdate runs even when OnGetItems throws, before the exception goes on.
  try {
    if (OnGetItems) OnGetItems(this, Kind, Items());
  } catch (...) {
    Items()->EndUpdate();
    throw;
  }
  Items()->EndUpdate();
  // The list opens only if OnGetItems supplied at least one item.
  if (Items()->Count() > 0) PopupAtCaret(CaretControl, CaretWnd);
}

void TPopupListbox::WMClose(TMessage& Message) {
  // Should the window system close the floating list, it closes the way it
  // always does, without a value.
  CloseUp(false);
  Message.Result = 0;
}

void TPopupListbox::Messages(TMessageMap<TPopupListbox>& m) {
  m.On<&TPopupListbox::WMClose>(WM_CLOSE);
  m.On<&TPopupListbox::WMChar>(WM_CHAR);
  m.On<&TPopupListbox::WMTimer>(WM_TIMER);
}
