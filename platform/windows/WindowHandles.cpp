// Window handles: the table of windows, classes, creation and destruction, the
// window tree and window data.

#include <QApplication>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <unordered_map>

#include "platform/core/Exceptions.h"
#include "platform/windows/HandleTable.h"
#include "platform/windows/Handles.h"
#include "platform/windows/MessageQueue.h"
#include "platform/windows/QtWindows.h"
#include "platform/windows/WindowRecord.h"
#include "platform/windows/WindowsInternal.h"

namespace {

// The table of live windows, made on first use; it issues each handle when a record is added and
// owns the records.
THandleTable<HWND, TWindowRecord>& Windows() {
  static THandleTable<HWND, TWindowRecord> table;
  return table;
}

// Maps a widget's address to its window handle; it is keyed by address so that an entry can still
// be found after the widget is deleted.
std::unordered_map<const QObject*, HWND>& WidgetIndex() {
  static std::unordered_map<const QObject*, HWND> index;
  return index;
}

// A registered class: Class.lpszClassName points into Name. Map nodes do not move, so that pointer
// stays valid while the entry exists.
struct TRegisteredClass {
  WNDCLASS Class;
  std::string Name;
};

// Class names are compared case-insensitively, through this lower-cased key; a null name gives the
// empty string, and each byte goes through unsigned char so that tolower never sees a negative
// value.
std::string LowerCase(const char* s) {
  std::string r = s ? s : "";
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

std::map<std::string, TRegisteredClass>& Classes() {
  static std::map<std::string, TRegisteredClass> classes;
  return classes;
}

void WidgetGone(HWND hwnd);

// Makes the record, lets the table issue the handle, then stores the handle back into the record.
// A widget that already had an index entry is re-pointed to the new handle.
HWND AddWindow(QWidget* widget, const char* className, WNDPROC proc, bool owns) {
  auto record = std::make_unique<TWindowRecord>();
  record->Widget = widget;
  record->IndexKey = widget;
  record->OwnsWidget = owns;
  record->Proc = proc;
  record->ClassName = className ? className : "";
  record->ReportedGeometry = widget->geometry();
  TWindowRecord* r = record.get();
  HWND hwnd = Windows().Add(std::move(record));
  r->Handle = hwnd;
  WidgetIndex()[widget] = hwnd;
  // Captures the handle, not the record: by the time the widget is destroyed the record may be
  // gone, and WidgetGone checks for that.
  r->DestroyedConnection = QObject::connect(widget, &QObject::destroyed, [hwnd] { WidgetGone(hwnd); });
  return hwnd;
}

void RemoveWindow(HWND hwnd) {
  // Null for an unknown or already removed handle, so removing twice does nothing; the record is
  // freed when r leaves scope.
  std::unique_ptr<TWindowRecord> r = Windows().Remove(hwnd);
  if (!r) return;
  // Deleting the widget later must not reach WidgetGone for this handle.
  QObject::disconnect(r->DestroyedConnection);
  // Found by key, not by scanning the index: freeing a form of n windows stays
  // O(n). A widget given a newer window since keeps that entry.
  auto it = WidgetIndex().find(r->IndexKey);
  if (it != WidgetIndex().end() && it->second == hwnd) WidgetIndex().erase(it);
}

void ForgetWindow(HWND hwnd) {
  // Drops what the capture, timer and paint parts hold for this window, before any destroy message
  // is sent.
  ForgetWindowCapture(hwnd);
  ForgetWindowTimers(hwnd);
  ForgetWindowPaint(hwnd);
}

// A widget deleted by its maker (or with its Qt parent) takes its window along.
void WidgetGone(HWND hwnd) {
  // DestroyWindow removes records before it deletes widgets, so this guard only passes for a
  // widget deleted from outside; the steps then match DestroyWindow for a single window.
  if (!FindWindowRecord(hwnd)) return;
  ForgetWindow(hwnd);
  SendMessage(hwnd, WM_DESTROY, 0, 0);
  SendMessage(hwnd, WM_NCDESTROY, 0, 0);
  RemoveWindow(hwnd);
}

// The windows at and below hwnd, parents before their children.
void CollectSubtree(QWidget* widget, std::vector<HWND>& out) {
  // Pre-order walk: a parent is pushed before its children. Widgets without a window are still
  // walked. Example: form F holding plain panel P holding button window B gives [F, B].
  if (TWindowRecord* r = WindowRecordOfWidget(widget)) out.push_back(r->Handle);
  for (QObject* child : widget->children())
    if (child->isWidgetType()) CollectSubtree(static_cast<QWidget*>(child), out);
}

Qt::WindowFlags TopLevelFlags(DWORD style, DWORD exStyle) {
  // A tool-window extended style becomes Qt::Tool, anything else a normal top-level window; a
  // popup with no caption bits is frameless.
  Qt::WindowFlags flags = (exStyle & WS_EX_TOOLWINDOW) ? Qt::Tool : Qt::Window;
  if ((style & WS_POPUP) && !(style & WS_CAPTION)) flags |= Qt::FramelessWindowHint;
  if (exStyle & WS_EX_TOPMOST) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

// Returns true when the window does not survive the message: it was already gone, the handler
// returned the refusal value (the window is then destroyed here), or the handler destroyed it
// itself.
bool CreationRefused(HWND hwnd, UINT msg, LPARAM createStruct, LRESULT refusal) {
  if (!IsWindow(hwnd)) return true;
  if (SendMessage(hwnd, msg, 0, createStruct) == refusal) {
    DestroyWindow(hwnd);
    return true;
  }
  return !IsWindow(hwnd);
}

}  // namespace

TWindowRecord* FindWindowRecord(HWND hwnd) { return Windows().Find(hwnd); }

TWindowRecord* WindowRecordOfWidget(const QObject* widget) {
  auto it = WidgetIndex().find(widget);
  // The table has the last word: an index entry whose record is gone yields null.
  return it == WidgetIndex().end() ? nullptr : FindWindowRecord(it->second);
}

TWindowRecord* NearestWindowRecord(const QWidget* widget) {
  // Starts at the widget itself and climbs through plain widgets; a null widget gives null.
  for (; widget; widget = widget->parentWidget())
    if (TWindowRecord* r = WindowRecordOfWidget(widget)) return r;
  return nullptr;
}

TWindowRecord& WindowRecordOrRaise(HWND hwnd, const char* operation) {
  TWindowRecord* r = FindWindowRecord(hwnd);
  // Also raises when the record exists but its widget has been deleted.
  if (!r || !r->Widget) throw EOSError(std::string(operation) + ": invalid window handle");
  return *r;
}

QWidget* WidgetOf(HWND hwnd) {
  TWindowRecord* r = FindWindowRecord(hwnd);
  // Null both for an unknown handle and for a record whose widget is gone.
  return r ? r->Widget.data() : nullptr;
}

void ForEachWindow(const std::function<void(TWindowRecord&)>& f) {
  // Handles are copied first so that f may create or destroy windows. Each handle is looked up
  // again, so windows removed by an earlier call of f are skipped.
  std::vector<HWND> handles;
  Windows().ForEach([&](HWND h, TWindowRecord&) { handles.push_back(h); });
  for (HWND h : handles)
    if (TWindowRecord* r = FindWindowRecord(h)) f(*r);
}

ATOM RegisterClass(const WNDCLASS* wndClass) {
  // Fails with 0 on a null class, a null or empty name, or a name already registered in any letter
  // case.
  if (!wndClass || !wndClass->lpszClassName || !*wndClass->lpszClassName) return 0;
  std::string key = LowerCase(wndClass->lpszClassName);
  if (Classes().count(key)) return 0;
  TRegisteredClass& c = Classes()[key];
  c.Class = *wndClass;
  c.Name = wndClass->lpszClassName;
  // Points the stored copy at its own name, so the caller's string may go away after the call.
  c.Class.lpszClassName = c.Name.c_str();
  c.Class.lpszMenuName = nullptr;
  // The atom is counted from the number of classes after the insertion: the first class gets
  // 0xC001.
  return static_cast<ATOM>(0xC000 + Classes().size());
}

bool UnregisterClass(const char* className, HINSTANCE) {
  // True only when a class was removed; windows already made keep their own copy of the class
  // name.
  return Classes().erase(LowerCase(className)) > 0;
}

bool GetClassInfo(HINSTANCE, const char* className, WNDCLASS* wndClass) {
  auto it = Classes().find(LowerCase(className));
  if (it == Classes().end()) return false;
  // wndClass may be null to test only whether the class exists.
  if (wndClass) *wndClass = it->second.Class;
  return true;
}

int GetClassName(HWND hwnd, char* buffer, int maxCount) {
  TWindowRecord* r = FindWindowRecord(hwnd);
  if (!r || !buffer || maxCount <= 0) return 0;
  // Copies at most maxCount-1 characters and always terminates. Example: "Edit" with maxCount 3
  // writes "Ed" and returns 2.
  int n = std::min<int>(static_cast<int>(r->ClassName.size()), maxCount - 1);
  std::memcpy(buffer, r->ClassName.data(), static_cast<size_t>(n));
  buffer[n] = '\0';
  return n;
}

HWND CreateWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                    int x, int y, int width, int height, HWND parent, HMENU menu,
                    HINSTANCE instance, void* param) {
  // The steps run in this order: find the class (raise), resolve the parent (raise), make and
  // place the widget, record it, then send WM_NCCREATE and WM_CREATE. A refused creation returns
  // null with the window already destroyed.
  EnsureMessagePump();
  auto it = Classes().find(LowerCase(className));
  if (it == Classes().end())
    throw EOSError(std::string("Cannot create a window of class \"") + (className ? className : "") +
                   "\": the class is not registered");
  QWidget* parentWidget = nullptr;
  if (parent) {
    parentWidget = WidgetOf(parent);
    if (!parentWidget) throw EOSError("Cannot create a window: the parent window handle is invalid");
  }
  const WNDCLASS& cls = it->second.Class;
  // WS_CHILD without a parent gives a top-level window.
  bool child = (style & WS_CHILD) && parentWidget;
  auto* widget = new QWidget(parentWidget, child ? Qt::Widget : TopLevelFlags(style, exStyle));
  // A default x places the window at (0,0) whatever y was; a default width also replaces the
  // height, giving 400 by 300.
  if (x == CW_USEDEFAULT) x = y = 0;
  if (width == CW_USEDEFAULT) {
    width = 400;
    height = 300;
  }
  // A child's place is in its parent's client coordinates (below a menu bar).
  QPoint clientOrigin = child ? ClientOffset(parentWidget) : QPoint();
  // Negative sizes are clamped for the widget only; CREATESTRUCT gets x, y, width and height as
  // the caller meant them. Example: a child at (10,5) under a 20-pixel menu bar lands at widget
  // (10,25), while cs.x and cs.y stay 10 and 5.
  widget->setGeometry(x + clientOrigin.x(), y + clientOrigin.y(), std::max(width, 0), std::max(height, 0));

  // The record keeps the registered spelling of the class name. It owns the widget, so
  // DestroyWindow deletes it.
  HWND hwnd = AddWindow(widget, it->second.Name.c_str(), cls.lpfnWndProc, true);
  TWindowRecord* r = FindWindowRecord(hwnd);
  r->ClassCursor = cls.hCursor;
  r->Instance = instance ? instance : cls.hInstance;
  r->Style = static_cast<LONG>(style);
  r->ExStyle = static_cast<LONG>(exStyle);
  // For a window, the menu argument carries its id.
  r->Id = reinterpret_cast<LONG_PTR>(menu);

  CREATESTRUCT cs;
  cs.lpCreateParams = param;
  cs.hInstance = r->Instance;
  cs.hMenu = menu;
  cs.hwndParent = parent;
  cs.x = x;
  cs.y = y;
  cs.cx = width;
  cs.cy = height;
  cs.style = static_cast<LONG>(style);
  cs.lpszName = windowName;
  cs.lpszClass = className;
  cs.dwExStyle = exStyle;
  // cs lives on this stack frame; handlers may use it only while the two creation messages run.
  LPARAM csParam = reinterpret_cast<LPARAM>(&cs);
  if (CreationRefused(hwnd, WM_NCCREATE, csParam, 0)) return nullptr;
  if (CreationRefused(hwnd, WM_CREATE, csParam, -1)) return nullptr;
  // Disabled and visible styles are applied only to a window that survived creation, so handlers
  // of WM_CREATE see it still hidden and enabled.
  if (style & WS_DISABLED) EnableWindow(hwnd, false);
  if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
  return hwnd;
}

HWND CreateWindow(const char* className, const char* windowName, DWORD style, int x, int y,
                  int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param) {
  return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menu,
                        instance, param);
}

HWND CreateWindowForWidget(QWidget* widget, const char* className, WNDPROC proc,
                           bool takeOwnership) {
  // Wraps an existing widget. It raises on null or on a widget that already has a window;
  // takeOwnership decides whether DestroyWindow deletes the widget.
  if (!widget) throw EOSError("Cannot make a window of a null widget");
  if (WidgetWindow(widget)) throw EOSError("The widget already is a window");
  EnsureMessagePump();
  // Its maker placed it in the parent's client coordinates (below a menu bar).
  QPoint clientOrigin = widget->isWindow() ? QPoint() : ClientOffset(widget->parentWidget());
  // The widget is moved down by the parent's menu offset; cs.x and cs.y subtract that offset
  // again, so handlers see client coordinates.
  widget->move(widget->pos() + clientOrigin);
  HWND hwnd = AddWindow(widget, className, proc, takeOwnership);
  TWindowRecord* r = FindWindowRecord(hwnd);
  // The style comes only from the widget's state: overlapped or child, plus visible when not
  // hidden. Only WM_CREATE is sent here, not WM_NCCREATE.
  r->Style = static_cast<LONG>((widget->isWindow() ? WS_OVERLAPPED : WS_CHILD) |
                               (widget->isHidden() ? 0 : WS_VISIBLE));
  QVariant text = widget->property("text");
  // The text comes from a "text" property if the widget has one, else from the window title. It is
  // kept in the record so that cs.lpszName stays valid during WM_CREATE.
  r->Text = (text.isValid() ? text.toString() : widget->windowTitle()).toStdString();
  CREATESTRUCT cs;
  cs.lpszClass = className;
  cs.x = widget->x() - clientOrigin.x();
  cs.y = widget->y() - clientOrigin.y();
  cs.cx = widget->width();
  cs.cy = widget->height();
  cs.style = r->Style;
  cs.lpszName = r->Text.c_str();
  if (CreationRefused(hwnd, WM_CREATE, reinterpret_cast<LPARAM>(&cs), -1)) return nullptr;
  return hwnd;
}

QWidget* WindowWidget(HWND hwnd) { return WidgetOf(hwnd); }

HWND WidgetWindow(const QWidget* widget) {
  TWindowRecord* r = WindowRecordOfWidget(widget);
  return r ? r->Handle : nullptr;
}

bool DestroyWindow(HWND hwnd) {
  // Returns false for an unknown handle; a record whose widget is gone covers only itself.
  TWindowRecord* root = FindWindowRecord(hwnd);
  if (!root) return false;
  std::vector<HWND> subtree;
  if (root->Widget)
    CollectSubtree(root->Widget, subtree);
  else
    subtree.push_back(hwnd);
  // Parents get WM_DESTROY first and children get WM_NCDESTROY first. Example: form F with button
  // B gives WM_DESTROY F, B, then WM_NCDESTROY B, F.
  for (HWND h : subtree) ForgetWindow(h);
  for (HWND h : subtree) SendMessage(h, WM_DESTROY, 0, 0);
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) SendMessage(*it, WM_NCDESTROY, 0, 0);

  // Collect the widgets first: records go before widgets, so that deleting a
  // widget does not report its window gone a second time.
  bool busy = false;
  // QPointer so that a widget deleted along with an earlier owned parent reads null below.
  std::vector<QPointer<QWidget>> owned;
  for (HWND h : subtree)
    if (TWindowRecord* r = FindWindowRecord(h)) {
      // If any window of the subtree is inside a message handler, every owned widget is deleted
      // later rather than now.
      busy = busy || r->DispatchDepth > 0;
      if (r->OwnsWidget) owned.push_back(r->Widget);
    }
  // RemoveWindow disconnects the destroyed signal, so the deletions below do not reach WidgetGone.
  for (HWND h : subtree) RemoveWindow(h);
  for (QPointer<QWidget>& w : owned) {
    if (!w) continue;  // went with its parent
    if (busy) {
      // A handler of this window is still running: Qt deletes it once that
      // handler has returned.
      w->hide();
      w->deleteLater();
    } else {
      delete w.data();
    }
  }
  return true;
}

bool IsWindow(HWND hwnd) { return FindWindowRecord(hwnd) != nullptr; }

HWND GetParent(HWND hwnd) {
  // Gives the nearest ancestor widget that has a window, skipping plain widgets. For a top-level
  // widget with a Qt parent this gives the owner.
  QWidget* w = WidgetOf(hwnd);
  if (!w) return nullptr;
  TWindowRecord* p = NearestWindowRecord(w->parentWidget());
  return p ? p->Handle : nullptr;
}

HWND SetParent(HWND child, HWND newParent) {
  // Raises on an invalid child or an invalid new parent; a null newParent makes the window
  // top-level. It returns the parent from before the change.
  TWindowRecord& r = WindowRecordOrRaise(child, "SetParent");
  QWidget* parentWidget = nullptr;
  if (newParent) {
    parentWidget = WidgetOf(newParent);
    if (!parentWidget) throw EOSError("SetParent: invalid parent window handle");
  }
  HWND old = GetParent(child);
  QWidget* w = r.Widget;
  bool visible = !w->isHidden();
  // The window keeps its place in client coordinates, which may start below
  // a menu bar in the old parent or the new one.
  QPoint pos = w->pos() - (w->isWindow() ? QPoint() : ClientOffset(w->parentWidget()));
  if (parentWidget) {
    w->setParent(parentWidget);
    r.Style = (r.Style | static_cast<LONG>(WS_CHILD)) & ~static_cast<LONG>(WS_POPUP);
  } else {
    // Keeps the existing flags and adds Qt::Window, so the widget becomes top-level.
    w->setParent(nullptr, w->windowFlags() | Qt::Window);
    r.Style &= ~static_cast<LONG>(WS_CHILD);
  }
  w->move(pos + (w->isWindow() ? QPoint() : ClientOffset(w->parentWidget())));
  // In Qt, changing a widget's parent hides it, so a widget that was visible is shown again.
  if (visible) w->show();
  return old;
}

bool IsChild(HWND parent, HWND hwnd) {
  QWidget* p = WidgetOf(parent);
  QWidget* c = WidgetOf(hwnd);
  // False for the same window or an invalid handle; Qt's isAncestorOf stops at window boundaries,
  // so owned top-level windows do not count.
  return p && c && p != c && p->isAncestorOf(c);
}

namespace {

// Windows below a parent, topmost first; top-level windows in creation order.
std::vector<HWND> Siblings(HWND hwnd) {
  // Only direct children with a window are listed, in reverse of Qt's child order, so the last
  // child (topmost) comes first. For a top-level window, the list holds every top-level window,
  // whatever its owner.
  std::vector<HWND> result;
  QWidget* w = WidgetOf(hwnd);
  if (!w) return result;
  if (QWidget* parent = w->isWindow() ? nullptr : w->parentWidget()) {
    const QObjectList& children = parent->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (TWindowRecord* r = WindowRecordOfWidget(*it)) result.push_back(r->Handle);
  } else {
    ForEachWindow([&](TWindowRecord& r) {
      if (r.Widget && r.Widget->isWindow()) result.push_back(r.Handle);
    });
  }
  return result;
}

}  // namespace

HWND GetTopWindow(HWND parent) {
  QWidget* p = WidgetOf(parent);
  if (!p) return nullptr;
  const QObjectList& children = p->children();
  // Only direct children: the last one with a window is the topmost.
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (TWindowRecord* r = WindowRecordOfWidget(*it)) return r->Handle;
  return nullptr;
}

HWND GetWindow(HWND hwnd, UINT relation) {
  if (relation == GW_CHILD) return GetTopWindow(hwnd);
  if (relation == GW_OWNER) {
    QWidget* w = WidgetOf(hwnd);
    // Only a top-level window has an owner; for a child window this gives null.
    return w && w->isWindow() ? GetParent(hwnd) : nullptr;
  }
  std::vector<HWND> s = Siblings(hwnd);
  if (s.empty()) return nullptr;
  // at is end() when hwnd is not in the list; then NEXT and PREV both give null.
  auto at = std::find(s.begin(), s.end(), hwnd);
  switch (relation) {
    case GW_HWNDFIRST: return s.front();
    case GW_HWNDLAST: return s.back();
    case GW_HWNDNEXT: return at + 1 < s.end() ? *(at + 1) : nullptr;
    case GW_HWNDPREV: return at != s.begin() && at != s.end() ? *(at - 1) : nullptr;
    default: return nullptr;
  }
}

LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
  TWindowRecord* r = FindWindowRecord(hwnd);
  if (!r) return 0;
  switch (index) {
    // With no procedure set, DefWindowProc is reported, so a caller that subclasses the window can
    // still chain to a real function.
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(r->Proc ? r->Proc : &DefWindowProc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(r->Instance);
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>(GetParent(hwnd));
    case GWLP_ID: return r->Id;
    case GWL_STYLE: return r->Style;
    case GWL_EXSTYLE: return r->ExStyle;
    case GWLP_USERDATA: return r->UserData;
    default: return 0;
  }
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
  TWindowRecord* r = FindWindowRecord(hwnd);
  if (!r) return 0;
  // The old value is read before writing. Indexes that cannot be set here, such as
  // GWLP_HWNDPARENT, give 0 rather than the old value. A new style or extended style is only
  // stored; the widget is not changed.
  LONG_PTR old = GetWindowLongPtr(hwnd, index);
  switch (index) {
    case GWLP_WNDPROC: r->Proc = reinterpret_cast<WNDPROC>(value); break;
    case GWLP_HINSTANCE: r->Instance = reinterpret_cast<HINSTANCE>(value); break;
    case GWLP_ID: r->Id = value; break;
    case GWL_STYLE: r->Style = static_cast<LONG>(value); break;
    case GWL_EXSTYLE: r->ExStyle = static_cast<LONG>(value); break;
    case GWLP_USERDATA: r->UserData = value; break;
    default: return 0;
  }
  return old;
}

// Both wrappers cut the value down to LONG.
LONG GetWindowLong(HWND hwnd, int index) { return static_cast<LONG>(GetWindowLongPtr(hwnd, index)); }
LONG SetWindowLong(HWND hwnd, int index, LONG value) {
  return static_cast<LONG>(SetWindowLongPtr(hwnd, index, value));
}

bool SetProp(HWND hwnd, const char* name, HANDLE data) {
  TWindowRecord* r = FindWindowRecord(hwnd);
  if (!r || !name) return false;
  // Replaces any earlier value under the same name; the name is copied into the map.
  r->Props[name] = data;
  return true;
}

HANDLE GetProp(HWND hwnd, const char* name) {
  TWindowRecord* r = FindWindowRecord(hwnd);
  if (!r || !name) return nullptr;
  auto it = r->Props.find(name);
  return it == r->Props.end() ? nullptr : it->second;
}

HANDLE RemoveProp(HWND hwnd, const char* name) {
  // A property stored with a null value reads as absent, so it is not erased here.
  HANDLE old = GetProp(hwnd, name);
  if (old) FindWindowRecord(hwnd)->Props.erase(name);
  return old;
}
