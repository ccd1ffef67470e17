/*
 * Runs one mouse drag at a time, from a windowed control to any control. BeginDrag routes the
 * source's WindowProc to DragMessage and captures the mouse. A move past the threshold starts the
 * drag, and each move then finds the control under the cursor, asks its OnDragOver to accept and
 * shows the source's drag cursor or crNoDrop. A button going up drops; Escape or WM_CANCELMODE
 * cancels. EndDrag restores WindowProc, releases capture and fires OnDragDrop and OnEndDrag. The
 * shared Current record can be cleared by a handler, so steps check it again after each event.
 */
#include "platform/controls/DragDrop.h"

#include <cstdlib>

#include "platform/controls/Screen.h"
#include "platform/controls/WinControl.h"
#include "platform/windows/Cursors.h"
#include "platform/windows/Handles.h"

namespace {

struct TDrag {
  TWinControl* Source = nullptr;
  TWndMethod SavedProc;
  bool Started = false;
  TPoint Start;
  // Pixels the cursor must move past, along either axis, before a drag starts.
  int32_t Threshold = 5;
  TControl* Target = nullptr;
  bool Accepted = false;
  TPoint Last;
};

// Null while no drag runs; BeginDrag refuses to start a second drag.
TDrag* Current = nullptr;

TDragClient* ClientOf(TControl* control) { return dynamic_cast<TDragClient*>(control); }

// The control under a screen point: the window's control, or its graphic child there.
TControl* ControlAtScreen(TPoint screen) {
  HWND hwnd = WindowFromPoint(screen);
  TWinControl* window = nullptr;
  // Climbs the native parents until one belongs to a TWinControl, so a point over a foreign child
  // window still finds its owning control.
  for (; hwnd && !window; hwnd = GetParent(hwnd)) window = TWinControl::FindControl(hwnd);
  if (!window) return nullptr;
  if (TControl* child = window->ControlAtPos(window->ScreenToClient(screen), false)) return child;
  return window;
}

void ShowDragCursor(TCursor cursor) {
  if (Screen) ::SetCursor(Screen->Cursors(cursor));
}

void DragTo(TPoint screen) {
  TDrag& d = *Current;
  d.Last = screen;
  TControl* target = ControlAtScreen(screen);
  // The control being left gets dsDragLeave; its accept answer is thrown away.
  if (target != d.Target && d.Target) {
    if (TDragClient* old = ClientOf(d.Target); old && old->OnDragOver) {
      bool accept = false;
      TPoint p = d.Target->ScreenToClient(screen);
      old->OnDragOver(d.Target, d.Source, p.X, p.Y, dsDragLeave, accept);
    }
  }
  // Moving from control A onto control B gives B dsDragEnter; a further move over B gives
  // dsDragMove.
  TDragState state = target != d.Target ? dsDragEnter : dsDragMove;
  d.Target = target;
  d.Accepted = false;
  // A handler may have ended or cancelled the drag.
  if (!Current) return;
  if (TDragClient* client = target ? ClientOf(target) : nullptr; client && client->OnDragOver) {
    TPoint p = target->ScreenToClient(screen);
    client->OnDragOver(target, d.Source, p.X, p.Y, state, d.Accepted);
  }
  if (!Current) return;
  TDragClient* source = ClientOf(d.Source);
  ShowDragCursor(d.Accepted ? (source ? source->DragCursor() : crDrag) : crNoDrop);
}

void StartDragging() {
  TDrag& d = *Current;
  d.Started = true;
  if (TDragClient* client = ClientOf(d.Source); client && client->OnStartDrag) {
    TObject* dragObject = nullptr;
    client->OnStartDrag(d.Source, dragObject);
  }
  // The start point goes through DragTo so the control under it is asked at once.
  if (Current) DragTo(d.Start);
}

void DragMessage(TMessage& message) {
  TDrag& d = *Current;
  switch (message.Msg) {
    case WM_MOUSEMOVE: {
      TPoint screen = d.Source->ClientToScreen(LParamToPoint(message.LParam));
      // For example, starting at (100,100) with threshold 5, a move to (106,100) starts the drag
      // (6 > 5), while one to (105,100) does not.
      if (!d.Started && (std::abs(screen.X - d.Start.X) > d.Threshold || std::abs(screen.Y - d.Start.Y) > d.Threshold))
        StartDragging();
      else if (d.Started)
        DragTo(screen);
      return;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      TWinControl* source = d.Source;
      if (d.Started) DragTo(source->ClientToScreen(LParamToPoint(message.LParam)));
      // Drops only when the last target accepted; otherwise the target is null and only OnEndDrag
      // fires.
      EndDrag(true);
      // The window still sees its button go up.
      source->WindowProc(message);
      return;
    }
    case WM_KEYDOWN:
      if (message.WParam == VK_ESCAPE) {
        EndDrag(false);
        return;
      }
      break;
    case WM_CANCELMODE: {
      TWinControl* source = d.Source;
      EndDrag(false);
      source->WindowProc(message);
      return;
    }
    default: break;
  }
  // Every message the drag does not take goes to the source's own procedure, so the window keeps
  // working during the drag.
  d.SavedProc(message);
}

}  // namespace

void BeginDrag(TControl* control, bool immediate, int32_t threshold) {
  auto* source = dynamic_cast<TWinControl*>(control);
  if (Current || !source) return;
  Current = new TDrag;
  Current->Source = source;
  // A negative threshold falls back to 5; 0 starts on any move.
  Current->Threshold = threshold < 0 ? 5 : threshold;
  POINT cursor;
  GetCursorPos(&cursor);
  Current->Start = cursor;
  Current->SavedProc = source->WindowProc;
  source->WindowProc = [](TMessage& message) { DragMessage(message); };
  SetCapture(source->Handle());
  if (immediate) StartDragging();
}

void EndDrag(bool drop) {
  if (!Current) return;
  // The record is copied and Current cleared before any event fires, so handlers see no drag
  // running.
  TDrag d = *Current;
  delete Current;
  Current = nullptr;
  d.Source->WindowProc = d.SavedProc;
  if (GetCapture() == d.Source->Handle()) ReleaseCapture();
  ShowDragCursor(crDefault);
  if (!d.Started) return;
  TControl* target = drop && d.Accepted ? d.Target : nullptr;
  // Drop coordinates are relative to the target, or to the source when nothing takes the drop.
  TPoint at = target ? target->ScreenToClient(d.Last) : d.Source->ScreenToClient(d.Last);
  if (target)
    if (TDragClient* client = ClientOf(target); client && client->OnDragDrop)
      client->OnDragDrop(target, d.Source, at.X, at.Y);
  if (TDragClient* client = ClientOf(d.Source); client && client->OnEndDrag)
    client->OnEndDrag(d.Source, target, at.X, at.Y);
}

bool Dragging(const TControl* control) { return Current && Current->Source == control; }

// A source that goes away ends the drag with no events; a target is only forgotten, so the next
// move looks again.
void CancelDragOf(const TControl* control) {
  if (!Current) return;
  if (Current->Source == control) {
    Current->Source->WindowProc = Current->SavedProc;
    delete Current;
    Current = nullptr;
    ReleaseCapture();
  } else if (Current->Target == control) {
    Current->Target = nullptr;
    Current->Accepted = false;
  }
}
