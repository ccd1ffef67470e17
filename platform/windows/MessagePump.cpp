// The message pump: one application-wide Qt event filter that turns the
// events of our windows into messages.
//
// Input (mouse, wheel, keys) becomes a queued message with the standard
// layout: the thread's get-message hooks see it and may rewrite or eat it,
// then the target's window procedure gets it. Qt handles the event itself only
// when the message, unchanged, reached default handling; otherwise the event
// is consumed. Paint, move and size, close, activation, focus and pointer
// enter/leave become sent messages, which the call-window-procedure hooks see.

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <iostream>

#include "platform/core/Exceptions.h"
#include "platform/windows/Cursors.h"
#include "platform/windows/Handles.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/Keyboard.h"
#include "platform/windows/MessageQueue.h"
#include "platform/windows/WindowRecord.h"
#include "platform/windows/WindowsInternal.h"
#include "platform/windows/XorLayer.h"

namespace {

// Kept as a function-local static so it exists before any caller needs it; it stays empty until
// SetMessageExceptionHandler fills it, and Guarded then falls back to standard error.
std::function<void(std::exception_ptr)>& ExceptionHandler() {
  static std::function<void(std::exception_ptr)> handler;
  return handler;
}

// Qt must never see an exception: a handler of the application reports it.
template <typename F>
bool Guarded(F&& f) {
  // Answers f's own result. After an exception it answers true, so the filter consumes the Qt
  // event and Qt never handles an event whose message handling stopped halfway.
  try {
    return f();
  } catch (...) {
    if (ExceptionHandler()) {
      ExceptionHandler()(std::current_exception());
    } else {
      // Rethrowing the current exception is the way to learn whether it is a std::exception, whose
      // what() can then be printed.
      try {
        throw;
      } catch (const std::exception& e) {
        std::cerr << "Unhandled exception in a window procedure: " << e.what() << '\n';
      } catch (...) {
        std::cerr << "Unhandled exception in a window procedure\n";
      }
    }
    return true;
  }
}

// Qt hands an input event its receiver ignored on to the receiver's parent.
// The platform does not: such a copy is recognised and left to Qt.
struct TInputSignature {
  QEvent::Type Type = QEvent::None;
  quint64 Timestamp = 0;
  QPointF Position;
  int What = 0;
  Qt::KeyboardModifiers Modifiers;
  bool operator==(const TInputSignature&) const = default;
};
// The last input seen and the widget it went to. QPointer turns LastReceiver null when that widget
// is destroyed, and then no later event counts as a copy.
TInputSignature LastInput;
QPointer<QWidget> LastReceiver;

// An event counts as a copy only when its signature matches the last one exactly and it now goes
// to an ancestor of the last receiver. For example, a button ignores a press and Qt sends the same
// press to its panel: the filter returns false and Qt handles it. Any other event becomes the new
// last input.
bool IsPropagatedCopy(QWidget* receiver, const TInputSignature& s) {
  if (LastReceiver && s == LastInput && receiver != LastReceiver && receiver->isAncestorOf(LastReceiver))
    return true;
  LastInput = s;
  LastReceiver = receiver;
  return false;
}

// Set by every WM_RBUTTONUP that RunInputMessage runs. A mouse context menu goes out only if that
// release reached default handling unchanged. It starts true, so a context menu before any release
// still goes out.
bool RightButtonUpReachedDefault = true;

// Runs a queued message through the hooks and to its window. Answers whether
// the Qt event must be consumed.
bool RunInputMessage(MSG m, TWindowRecord& receiver) {
  // The handle is stored and the record looked up again at exit, because the procedure may destroy
  // the window; a gone record gets no decrement.
  HWND receiverWindow = receiver.Handle;
  ++receiver.DispatchDepth;
  struct TDepth {
    HWND Window;
    ~TDepth() {
      if (TWindowRecord* r = FindWindowRecord(Window)) --r->DispatchDepth;
    }
  } depth{receiverWindow};
  // Kept before the hooks run, because the hooks may rewrite m; the checks below compare against
  // them.
  const HWND asked = m.hwnd;
  const UINT message = m.message;
  SetMessageTime(m.time);
  RunGetMessageHooks(m, PM_REMOVE);
  // A hook that clears the target, or a target destroyed meanwhile, still consumes the Qt event.
  if (!m.hwnd || !IsWindow(m.hwnd)) return true;
  bool reached = false;
  CallWindowProcedure(m.hwnd, m.message, m.wParam, m.lParam, &reached);
  if (message == WM_RBUTTONUP) RightButtonUpReachedDefault = reached && m.message == message;
  // Qt may handle the event only when default handling was reached and hooks changed neither the
  // message nor its window, and when that window is the receiver's own window and not a capture
  // window. Even then the event is consumed if the receiver's window is gone.
  bool toQt = reached && m.message == message && m.hwnd == asked && asked == receiverWindow;
  return !toQt || !IsWindow(receiverWindow);
}

// Alt has no MK_ flag, so it is not carried here; only buttons plus Shift and Ctrl are.
WPARAM MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
  WPARAM keys = 0;
  if (buttons & Qt::LeftButton) keys |= MK_LBUTTON;
  if (buttons & Qt::RightButton) keys |= MK_RBUTTON;
  if (buttons & Qt::MiddleButton) keys |= MK_MBUTTON;
  if (mods & Qt::ShiftModifier) keys |= MK_SHIFT;
  if (mods & Qt::ControlModifier) keys |= MK_CONTROL;
  return keys;
}

UINT MouseMessage(QEvent::Type type, Qt::MouseButton button) {
  // A move ignores the button, since Qt reports no button for moves. Buttons other than left,
  // right and middle give WM_NULL and are left to Qt. For example, a right release gives column 1
  // and row 1, which is WM_RBUTTONUP.
  int column = button == Qt::LeftButton ? 0 : button == Qt::RightButton ? 1 : button == Qt::MiddleButton ? 2 : -1;
  if (type == QEvent::MouseMove) return WM_MOUSEMOVE;
  if (column < 0) return WM_NULL;
  static const UINT table[3][3] = {{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK},
                                   {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK},
                                   {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK}};
  // Any type other than press or release is a double click here, row 2.
  int row = type == QEvent::MouseButtonPress ? 0 : type == QEvent::MouseButtonRelease ? 1 : 2;
  return table[column][row];
}

// Records this event's modifiers and buttons before its message runs, so code handling the message
// sees the state that came with it.
void NoteInputState(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
  SetModifierState(mods & Qt::ShiftModifier, mods & Qt::ControlModifier, mods & Qt::AltModifier);
  SetMouseButtonState(buttons & Qt::LeftButton, buttons & Qt::RightButton, buttons & Qt::MiddleButton);
}

// The menu bar is the window's non-client area: Qt runs it, and the window
// hears nothing of the mouse there (its menus send the menu-loop messages).
bool OnMenuBar(const QWidget* receiver, const TWindowRecord& window) {
  // Walks from the receiver up to the window's own widget; passing the menu bar on the way means
  // the event belongs to the menu.
  for (; receiver && receiver != window.Widget; receiver = receiver->parentWidget())
    if (receiver == window.MenuBar) return true;
  return false;
}

bool HandleMouse(QWidget* receiver, QMouseEvent* e) {
  TWindowRecord* r = NearestWindowRecord(receiver);
  if (!r || OnMenuBar(receiver, *r)) return false;
  UINT msg = MouseMessage(e->type(), e->button());
  if (msg == WM_NULL) return false;
  const TInputSignature signature{e->type(), e->timestamp(), e->globalPosition(), int(e->button()), e->modifiers()};
  if (IsPropagatedCopy(receiver, signature)) return false;
  NoteInputState(e->modifiers(), e->buttons());
  // The global position passes through ConfineCursorPoint first; the result becomes both the
  // logical cursor position and the message's pt.
  POINT global = ConfineCursorPoint({e->globalPosition().toPoint().x(), e->globalPosition().toPoint().y()});
  SetLogicalCursorPos(global);
  // While a window holds capture it gets every mouse message, and the client coordinates below are
  // relative to that window, not to the one under the pointer.
  HWND target = GetCapture() ? GetCapture() : r->Handle;
  UpdateCursorForPointer(target, msg);
  // The cursor update may leave the target destroyed; the event is then consumed without any
  // message.
  if (!IsWindow(target)) return true;
  POINT client = global;
  ScreenToClient(target, &client);
  MSG m;
  m.hwnd = target;
  m.message = msg;
  m.wParam = MouseKeys(e->buttons(), e->modifiers());
  m.lParam = PointToLParam(client);
  m.time = static_cast<DWORD>(e->timestamp());
  m.pt = global;
  TWindowRecord* receiverRecord = FindWindowRecord(r->Handle);
  const bool consumed = RunInputMessage(m, *receiverRecord);
  // A press may run input of its own before it returns (a popup menu, a
  // modal dialog); its copies on the way up must still be known as copies.
  LastInput = signature;
  LastReceiver = receiver;
  return consumed;
}

bool HandleWheel(QWidget* receiver, QWheelEvent* e) {
  TWindowRecord* r = NearestWindowRecord(receiver);
  if (!r) return false;
  // The vertical angle delta stands in as What, so two wheel events that differ only in amount are
  // not taken for copies.
  if (IsPropagatedCopy(receiver, {e->type(), e->timestamp(), e->globalPosition(), e->angleDelta().y(), e->modifiers()}))
    return false;
  NoteInputState(e->modifiers(), e->buttons());
  POINT global = ConfineCursorPoint({e->globalPosition().toPoint().x(), e->globalPosition().toPoint().y()});
  SetLogicalCursorPos(global);
  MSG m;
  m.hwnd = r->Handle;
  m.message = WM_MOUSEWHEEL;
  // The low word holds the key flags and the high word the vertical delta (Qt gives 120 per
  // ordinary notch). lParam holds screen coordinates, not client ones as the other mouse messages
  // do.
  m.wParam = MAKEWPARAM(static_cast<WORD>(MouseKeys(e->buttons(), e->modifiers())),
                        static_cast<WORD>(e->angleDelta().y()));
  m.lParam = PointToLParam(global);
  m.time = static_cast<DWORD>(e->timestamp());
  m.pt = global;
  return RunInputMessage(m, *r);
}

bool HandleKey(QWidget* receiver, QKeyEvent* e) {
  TWindowRecord* r = NearestWindowRecord(receiver);
  if (!r) return false;
  // A key with neither a virtual key nor text has no message to become, so Qt keeps it.
  WORD vk = VirtualKeyOf(*e);
  if (!vk && e->text().isEmpty()) return false;
  if (IsPropagatedCopy(receiver, {e->type(), e->timestamp(), QPointF(), e->key(), e->modifiers()}))
    return false;
  bool down = e->type() == QEvent::KeyPress;
  Qt::KeyboardModifiers mods = e->modifiers();
  SetModifierState(mods & Qt::ShiftModifier, mods & Qt::ControlModifier, mods & Qt::AltModifier);
  if (vk) SetKeyDown(vk, down);
  bool alt = mods & Qt::AltModifier;
  // Ctrl+Alt counts as a plain key (such combinations often type characters); Alt alone or F10
  // makes the system variants.
  bool system = (alt && !(mods & Qt::ControlModifier)) || vk == VK_F10;
  // Bits 0-15 hold the repeat count (at least 1), 16-23 the scan code, 29 Alt, 30 the previous
  // state and 31 the release. For example, a first press with scan code 0x1E gives 0x001E0001, and
  // its release gives 0xC01E0001.
  DWORD data = static_cast<DWORD>(std::max(e->count(), 1)) & 0xFFFF;
  data |= (e->nativeScanCode() & 0xFF) << 16;
  if (alt) data |= 1u << 29;
  if (!down || e->isAutoRepeat()) data |= 1u << 30;
  if (!down) data |= 1u << 31;
  MSG m;
  m.hwnd = r->Handle;
  m.message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  m.wParam = vk;
  // Going through LONG sign-extends bit 31, so a release gives the same negative lParam on a
  // 64-bit build.
  m.lParam = static_cast<LPARAM>(static_cast<LONG>(data));
  m.time = static_cast<DWORD>(e->timestamp());
  GetCursorPos(&m.pt);
  HWND hwnd = r->Handle;
  // A consumed key message makes no character. A key without a virtual key but with text skips the
  // key message and goes straight to the character.
  if (vk && RunInputMessage(m, *r)) return true;
  if (!down || e->text().isEmpty()) return false;
  // The character follows the key press, as TranslateMessage makes it.
  TWindowRecord* now = FindWindowRecord(hwnd);
  if (!now) return true;
  m.message = system ? WM_SYSCHAR : WM_CHAR;
  // Only the first UTF-16 unit of the event's text becomes the character.
  m.wParam = e->text().at(0).unicode();
  return RunInputMessage(m, *now);
}

bool HandleContextMenu(QWidget* receiver, QContextMenuEvent* e) {
  TWindowRecord* r = WindowRecordOfWidget(receiver);
  if (!r) return false;
  // A right click whose release was eaten or rewritten makes no context menu; the Qt event is
  // consumed.
  if (e->reason() == QContextMenuEvent::Mouse && !RightButtonUpReachedDefault) return true;
  // Keyboard-raised menus carry 0xFFFF in both coordinates; mouse coordinates are cut to 16 bits
  // each.
  LPARAM at = e->reason() == QContextMenuEvent::Keyboard
                  ? MAKELPARAM(0xFFFF, 0xFFFF)
                  : MAKELPARAM(static_cast<WORD>(e->globalPos().x()), static_cast<WORD>(e->globalPos().y()));
  bool reached = true;
  SendNotification(r->Handle, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(r->Handle), at, &reached);
  // Qt shows its own context menu only when the message reached default handling.
  return !reached;
}

// Always answers false, so Qt goes on with focus, enter and leave events after the window has
// heard of them.
bool Notify(QWidget* widget, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (TWindowRecord* r = WindowRecordOfWidget(widget)) SendNotification(r->Handle, msg, wParam, lParam);
  return false;
}

bool HandleClose(QWidget* widget, QCloseEvent* e) {
  TWindowRecord* r = WindowRecordOfWidget(widget);
  if (!r) return false;
  bool reached = true;
  SendNotification(r->Handle, WM_CLOSE, 0, 0, &reached);
  // Reaching default handling means DefWindowProc destroyed the window, so Qt may finish the
  // close. Otherwise the ignored event keeps the window open.
  if (reached) return false;
  e->ignore();
  return true;
}

bool HandleActivation(QWidget* widget, bool active) {
  TWindowRecord* r = WindowRecordOfWidget(widget);
  if (!r || !widget->isWindow()) return false;
  // On deactivation, a capture window inside this top-level window gets WM_CANCELMODE before
  // WM_ACTIVATE goes out.
  if (!active)
    if (HWND capture = GetCapture(); capture && widget->isAncestorOf(WidgetOf(capture)))
      SendNotification(capture, WM_CANCELMODE, 0, 0);
  return Notify(widget, WM_ACTIVATE, MAKEWPARAM(active ? WA_ACTIVE : WA_INACTIVE, 0), 0);
}

class TMessagePump : public QObject {
 public:
  using QObject::QObject;
  // Registered once for the process; every posted-message wake uses this same type.
  static QEvent::Type PostedMessage() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    return Guarded([&] { return Filter(w, e); });
  }
  // Each wake event dispatches at most one posted message, and the event is always taken as
  // handled.
  bool event(QEvent* e) override {
    if (e->type() != PostedMessage()) return QObject::event(e);
    Guarded([] {
      ProcessOnePostedMessage();
      return true;
    });
    return true;
  }
  // Qt's timer id is passed on as it stands; PumpTimerFired maps it to the platform's timer.
  void timerEvent(QTimerEvent* e) override {
    Guarded([&] {
      PumpTimerFired(e->timerId());
      return true;
    });
  }

 private:
  // True consumes the event; false lets Qt go on with it.
  static bool Filter(QWidget* w, QEvent* e) {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove: return HandleMouse(w, static_cast<QMouseEvent*>(e));
      case QEvent::Wheel: return HandleWheel(w, static_cast<QWheelEvent*>(e));
      case QEvent::KeyPress:
      case QEvent::KeyRelease: return HandleKey(w, static_cast<QKeyEvent*>(e));
      case QEvent::ContextMenu: return HandleContextMenu(w, static_cast<QContextMenuEvent*>(e));
      case QEvent::Paint: {
        TWindowRecord* r = WindowRecordOfWidget(w);
        if (r) return HandlePaintEvent(*r, static_cast<QPaintEvent*>(e));
        // A widget without its own window record leaves painting to Qt; only its painted region is
        // handed to ForgetLayerDrawingsUnder.
        ForgetLayerDrawingsUnder(w, static_cast<QPaintEvent*>(e)->region());
        return false;
      }
      case QEvent::Move:
      case QEvent::Resize:
        // Geometry changes are reported and Qt still carries out the move or resize.
        if (TWindowRecord* r = WindowRecordOfWidget(w)) ReportQtGeometryChange(*r);
        return false;
      case QEvent::Close: return HandleClose(w, static_cast<QCloseEvent*>(e));
      case QEvent::WindowActivate: return HandleActivation(w, true);
      case QEvent::WindowDeactivate: return HandleActivation(w, false);
      case QEvent::FocusIn: return Notify(w, WM_SETFOCUS, 0, 0);
      case QEvent::FocusOut: return Notify(w, WM_KILLFOCUS, 0, 0);
      case QEvent::Enter: return Notify(w, CM_MOUSEENTER, 0, 0);
      case QEvent::Leave: return Notify(w, CM_MOUSELEAVE, 0, 0);
      default: return false;
    }
  }
};

// A child of the application object; QPointer turns null if it is deleted, and EnsureMessagePump
// then makes a new pump.
QPointer<TMessagePump> ThePump;

}  // namespace

// Does nothing when a pump exists, and throws when the application object is not a QApplication.
void EnsureMessagePump() {
  if (ThePump) return;
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
    throw EOSError("Windows need a QApplication: create one before the first window");
  ThePump = new TMessagePump(QCoreApplication::instance());
  // Installed on the application, so the filter sees events of every object, and Filter then picks
  // out the widgets.
  QCoreApplication::instance()->installEventFilter(ThePump);
}

// Needs ThePump to exist; PostMessage calls EnsureMessagePump before it calls this.
void WakePumpForPostedMessage() {
  QCoreApplication::postEvent(ThePump, new QEvent(TMessagePump::PostedMessage()));
}

int StartPumpTimer(UINT milliseconds) {
  EnsureMessagePump();
  // Qt's startTimer answers 0 when it cannot start a timer.
  return ThePump->startTimer(static_cast<int>(milliseconds));
}

void StopPumpTimer(int qtTimerId) {
  // Does nothing when no pump exists.
  if (ThePump) ThePump->killTimer(qtTimerId);
}

void SetMessageExceptionHandler(std::function<void(std::exception_ptr)> handler) {
  ExceptionHandler() = std::move(handler);
}

// Any exception is swallowed after the handler or standard error has seen it.
void CallGuarded(const std::function<void()>& f) {
  Guarded([&] {
    f();
    return true;
  });
}
