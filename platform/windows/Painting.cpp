// Paint events as WM_PAINT, device contexts and invalidation.

#include "platform/windows/Painting.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <algorithm>

#include "platform/windows/DeviceContext.h"
#include "platform/windows/HandleTable.h"
#include "platform/windows/Handles.h"
#include "platform/windows/MessageQueue.h"
#include "platform/windows/QtWindows.h"
#include "platform/windows/WindowRecord.h"
#include "platform/windows/WindowsInternal.h"
#include "platform/windows/XorLayer.h"

namespace {

// Every HDC handed out here is a key into this table, which owns the records; removing a record
// ends its painter.
THandleTable<HDC, TDCRecord>& DCs() {
  static THandleTable<HDC, TDCRecord> table;
  return table;
}

// Windows marked for painting, in the order they were marked. Clearing a mark
// leaves its entry behind (a removal would scan the list, n² steps for a
// form of n windows painted once each); an entry counts only while it is its
// window's current mark, and stale entries are dropped in bulk.
struct TPaintMark {
  HWND Window;
  uint64_t Mark;
};
// Marks only grow, so a window cleared and marked again gets a new mark and its older entry no
// longer matches.
std::vector<TPaintMark> PaintPending;
uint64_t LastPaintMark = 0;
// Counts entries made stale since the last sweep of PaintPending.
size_t StalePaintMarks = 0;

// An entry counts only while its window exists, is still pending and carries this very mark; a
// vanished window's entry always fails.
bool IsCurrentMark(const TPaintMark& entry) {
  TWindowRecord* r = FindWindowRecord(entry.Window);
  return r && r->PaintPending && r->PaintMark == entry.Mark;
}
// The one window LockWindowUpdate has frozen; SetWindowRedraw will not turn its updates back on.
HWND LockedWindow = nullptr;

// RECT right and bottom are exclusive, so QRect(10, 20, 5, 5) becomes RECT 10, 20, 15, 25, and
// ToQRect maps it back.
RECT ToRect(const QRect& r) { return Rect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }
QRect ToQRect(const RECT& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

HDC AddDC(TDCRecord::TKind kind, HWND hwnd) {
  auto record = std::make_unique<TDCRecord>();
  record->Kind = kind;
  record->Window = hwnd;
  return DCs().Add(std::move(record));
}

// A DC that draws nowhere, for BeginPaint outside painting.
HDC NowhereDC(HWND hwnd) {
  // The 1x1 image gives the painter something to be active on, so drawing calls succeed and reach
  // no window; EndPaint removes this DC.
  HDC dc = AddDC(TDCRecord::dcNowhere, hwnd);
  TDCRecord* r = FindDC(dc);
  r->Drawn = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
  r->Painter.begin(&r->Drawn);
  return dc;
}

QRegion EffectiveClip(const TDCRecord& dc) {
  // A user clip is always intersected with the base clip, so it can narrow but never widen what
  // the DC may touch.
  return dc.UserClip ? *dc.UserClip & dc.BaseClip : dc.BaseClip;
}

int RegionKind(const QRegion& r) {
  if (r.isEmpty()) return NULLREGION;
  return r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Only red, green and blue cross over; alpha is dropped both ways.
QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
COLORREF ToColorRef(const QColor& c) {
  return RGB(static_cast<BYTE>(c.red()), static_cast<BYTE>(c.green()), static_cast<BYTE>(c.blue()));
}

// Raster modes on DCs that draw straight onto pixels; a layer DC combines by
// its mode when it hands its drawing over, and paints plainly meanwhile.
QPainter::CompositionMode CompositionFor(const TDCRecord& dc) {
  // Only three raster modes map to a composition mode; any other mode draws plainly.
  if (dc.Kind == TDCRecord::dcLayer) return QPainter::CompositionMode_SourceOver;
  switch (dc.Rop) {
    case R2_XORPEN: return QPainter::RasterOp_SourceXorDestination;
    case R2_NOT: return QPainter::RasterOp_NotDestination;
    case R2_NOTXORPEN: return QPainter::RasterOp_NotSourceXorDestination;
    default: return QPainter::CompositionMode_SourceOver;
  }
}

// keepDrawing: the DC goes on drawing afterwards, so its image is cleared.
void HandOverLayerDrawing(TDCRecord& dc, bool keepDrawing) {
  // A DC that has not drawn yet has no image and nothing to hand over.
  if (dc.Kind != TDCRecord::dcLayer || dc.Drawn.isNull()) return;
  // The drawing is combined into the top-level window's layer at its offset mapped to that window,
  // by the DC's mode; without a widget the whole image counts as drawn.
  QWidget* w = WidgetOf(dc.Window);
  const QRect drawn =
      w ? CombineIntoXorLayer(w->window(), dc.Drawn, w->mapTo(w->window(), dc.ImageOffset), dc.Rop)
        : dc.Drawn.rect();
  if (!keepDrawing || drawn.isEmpty()) return;
  // Start the next drawing on a clear image, with the painter's state kept.
  QPainter::CompositionMode mode = dc.Painter.compositionMode();
  // The clear runs in image pixels, with transform and clipping off; the mode is set back by hand
  // because restore returns it to Clear.
  dc.Painter.setCompositionMode(QPainter::CompositionMode_Clear);
  dc.Painter.save();
  dc.Painter.resetTransform();
  dc.Painter.setClipping(false);
  dc.Painter.fillRect(drawn, Qt::transparent);
  dc.Painter.restore();
  dc.Painter.setCompositionMode(mode);
}

// A client DC starts below the window's menu bar and stays off it; a window
// DC covers the whole widget, bar included.
HDC LayerDC(HWND hwnd, bool client) {
  // Returns null for a window without a widget; the image itself is only started at the first
  // drawing call.
  QWidget* w = WidgetOf(hwnd);
  if (!w) return nullptr;
  HDC dc = AddDC(TDCRecord::dcLayer, hwnd);
  TDCRecord* r = FindDC(dc);
  r->ClientOffset = client ? ClientOffset(w) : QPoint();
  r->BaseClip = QRegion(client ? ClientArea(w) : w->rect());
  return dc;
}

// The part of the window a layer DC's image must cover to hold all that its
// clipping lets through; at least a pixel, so that a painter can start.
QRect LayerArea(const TDCRecord& dc) {
  // Window coordinates; an empty clip yields a single pixel at the current ImageOffset.
  QRect area = EffectiveClip(dc).boundingRect();
  return area.isEmpty() ? QRect(dc.ImageOffset, QSize(1, 1)) : area;
}

// Starts (or restarts) the layer DC's painter on an image of area, keeping
// what was drawn and the painter's state.
void StartLayerImage(TDCRecord& dc, const QRect& area) {
  // The new image is transparent; an active painter's old drawing is copied in with Source mode at
  // its old offset relative to the new top-left, e.g. old offset (10, 10) and new area at (0, 0)
  // puts it at (10, 10).
  QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  std::optional<TPainterState> state;
  if (dc.Painter.isActive()) {
    state.emplace(dc.Painter);
    dc.Painter.end();
    QPainter copy(&image);
    copy.setCompositionMode(QPainter::CompositionMode_Source);
    copy.drawImage(dc.ImageOffset - area.topLeft(), dc.Drawn);
  }
  dc.Drawn = std::move(image);
  dc.ImageOffset = area.topLeft();
  dc.Painter.begin(&dc.Drawn);
  if (state) state->Restore(dc.Painter);
  // The area always contains LayerArea here, so ApplyDCState does not start another image.
  ApplyDCState(dc);
}

}  // namespace

TDCRecord* FindDC(HDC dc) { return DCs().Find(dc); }

// Calls that draw use this instead of FindDC so a layer DC starts its image lazily on first use.
TDCRecord* FindDrawingDC(HDC dc) {
  TDCRecord* r = FindDC(dc);
  if (r && r->Kind == TDCRecord::dcLayer && !r->Painter.isActive()) StartLayerImage(*r, LayerArea(*r));
  return r;
}

void ApplyDCState(TDCRecord& dc) {
  // A layer DC that has not drawn yet has nothing to set; the state is applied when its image
  // starts.
  if (!dc.Painter.isActive()) return;
  // A layer DC whose clipping grew past its image gets a larger one (which
  // applies the state again).
  if (dc.Kind == TDCRecord::dcLayer) {
    const QRect image(dc.ImageOffset, dc.Drawn.size());
    const QRect needed = LayerArea(dc);
    if (!image.contains(needed)) return StartLayerImage(dc, image | needed);
  }
  dc.Painter.resetTransform();
  // Clip and origin are shifted into image pixels: device origin (5, 30) with ImageOffset (0, 20)
  // puts logical (0, 0) at image pixel (5, 10).
  dc.Painter.setClipRegion(EffectiveClip(dc).translated(-dc.ImageOffset));
  QPoint origin = DeviceOrigin(dc) - dc.ImageOffset;
  dc.Painter.setTransform(QTransform::fromTranslate(origin.x(), origin.y()));
  dc.Painter.setCompositionMode(CompositionFor(dc));
}

QPainter* DCPainter(HDC dc) {
  TDCRecord* r = FindDrawingDC(dc);
  return r ? &r->Painter : nullptr;
}

// Null for a null or empty image; the painter draws into the caller's image, which must outlive
// the DC until DeleteDC.
HDC CreateImageDC(QImage* image) {
  if (!image || image->isNull()) return nullptr;
  HDC dc = AddDC(TDCRecord::dcImage, nullptr);
  TDCRecord* r = FindDC(dc);
  r->BaseClip = QRegion(image->rect());
  r->Painter.begin(image);
  ApplyDCState(*r);
  return dc;
}

QImage WindowXorLayer(HWND topLevel) {
  QWidget* w = WidgetOf(topLevel);
  return w ? XorLayerMask(w->window()) : QImage();
}

// The pump calls this for the paint event of a window.
bool HandlePaintEvent(TWindowRecord& window, QPaintEvent* event) {
  // While PaintWindowNatively sends its own paint event, returning false lets the widget handle
  // it.
  if (window.InNativePaint) return false;  // the widget paints itself now
  HWND hwnd = window.Handle;
  // Cleared before the handler runs, so FirstPaintPending no longer reports this window and a new
  // invalidation during WM_PAINT marks it afresh.
  ClearPaintPending(hwnd);
  ForgetLayerDrawingsUnder(window.Widget, event->region());
  HDC dc = AddDC(TDCRecord::dcPaint, hwnd);
  TDCRecord* r = FindDC(dc);
  // The window paints its client area, below any menu bar.
  r->ClientOffset = ClientOffset(window.Widget);
  // The event's region, cut to the client area, is what BeginPaint reports and what the painter
  // may touch.
  r->BaseClip = event->region() & ClientArea(window.Widget);
  r->Painter.begin(window.Widget);
  ApplyDCState(*r);
  // BeginPaint finds this DC through PaintDC while WM_PAINT is handled.
  window.PaintDC = dc;
  struct TCleanup {
    HWND Window;
    HDC DC;
    // Looks the window up again because the handler may destroy it; runs however SendNotification
    // returns.
    ~TCleanup() {
      if (TWindowRecord* w = FindWindowRecord(Window)) w->PaintDC = nullptr;
      DCs().Remove(DC);  // ends its painter
    }
  } cleanup{hwnd, dc};
  SendNotification(hwnd, WM_PAINT, 0, 0);
  return true;
}

void PaintWindowNatively(HWND hwnd, HDC dc) {
  TWindowRecord* window = FindWindowRecord(hwnd);
  if (!window || !window->Widget) return;
  // Without a DC the window brackets itself with BeginPaint and EndPaint and paints into that.
  if (!dc) {
    PAINTSTRUCT ps;
    dc = BeginPaint(hwnd, &ps);
    PaintWindowNatively(hwnd, dc);
    EndPaint(hwnd, &ps);
    return;
  }
  TDCRecord* r = FindDC(dc);
  if (!r || r->Kind == TDCRecord::dcNowhere) return;
  QWidget* w = window->Widget;
  // Makes HandlePaintEvent pass the nested paint event on to the widget; TRestore clears it on
  // every return.
  window->InNativePaint = true;
  struct TRestore {
    HWND Window;
    ~TRestore() {
      if (TWindowRecord* w = FindWindowRecord(Window)) w->InNativePaint = false;
    }
  } restore{hwnd};
  if (r->Kind == TDCRecord::dcPaint && r->Window == hwnd) {
    // Inside the window's own paint event: the widget paints with its own
    // painter into the same event, so ours steps aside meanwhile.
    TPainterState state(r->Painter);
    // A widget takes one active painter at a time, so ours ends and restarts afterwards with its
    // saved state.
    r->Painter.end();
    QPaintEvent event(r->BaseClip);
    QCoreApplication::sendEvent(w, &event);
    r->Painter.begin(w);
    state.Restore(r->Painter);
    ApplyDCState(*r);
  } else {
    // Any other DC, such as a layer or image DC, receives the widget rendered through its own
    // painter.
    w->render(&r->Painter, QPoint(), QRegion(), QWidget::RenderFlags());
  }
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
  TWindowRecord* window = FindWindowRecord(hwnd);
  if (!window) return nullptr;
  HDC dc = window->PaintDC;
  TDCRecord* r = FindDC(dc);
  // Outside the window's paint event the caller gets a nowhere DC, an empty rectangle and no
  // erase.
  if (!r) {
    dc = NowhereDC(hwnd);
    if (paint) *paint = PAINTSTRUCT{dc, false, RECT(), false, false};
    return dc;
  }
  bool erase = false;
  // The background is erased only at the first BeginPaint of this paint DC; a zero reply to
  // WM_ERASEBKGND means it was not erased, so fErase is set.
  if (r->BeginPaintCount++ == 0) erase = SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) == 0;
  // Moves into client coordinates: a clip box at (0, 20) with ClientOffset (0, 20) reports a rect
  // starting at (0, 0).
  QRect painted = r->BaseClip.boundingRect().translated(-r->ClientOffset);
  if (paint) *paint = PAINTSTRUCT{dc, erase, ToRect(painted), false, false};
  return dc;
}

bool EndPaint(HWND, const PAINTSTRUCT* paint) {
  if (!paint) return false;
  TDCRecord* r = FindDC(paint->hdc);
  if (!r) return false;
  // Only a nowhere DC is removed here; a paint DC is removed when HandlePaintEvent's cleanup runs.
  if (r->Kind == TDCRecord::dcNowhere) DCs().Remove(paint->hdc);
  return true;
}

HDC GetDC(HWND hwnd) { return LayerDC(hwnd, true); }
HDC GetWindowDC(HWND hwnd) { return LayerDC(hwnd, false); }

// Only layer DCs are released; their drawing is combined into the window's layer before the record
// goes.
int ReleaseDC(HWND, HDC dc) {
  TDCRecord* r = FindDC(dc);
  if (!r || r->Kind != TDCRecord::dcLayer) return 0;
  HandOverLayerDrawing(*r, false);
  DCs().Remove(dc);
  return 1;
}

// Only DCs from CreateImageDC are deleted here.
bool DeleteDC(HDC dc) {
  TDCRecord* r = FindDC(dc);
  if (!r || r->Kind != TDCRecord::dcImage) return false;
  DCs().Remove(dc);
  return true;
}

HWND WindowFromDC(HDC dc) {
  TDCRecord* r = FindDC(dc);
  return r ? r->Window : nullptr;
}

void MarkPaintPending(HWND hwnd, bool erase) {
  TWindowRecord* r = FindWindowRecord(hwnd);
  if (!r) return;
  // The erase request accumulates until the mark is cleared.
  r->ErasePending = r->ErasePending || erase;
  // A window already pending keeps its place and mark, so marking twice adds no entry.
  if (!r->PaintPending) {
    r->PaintPending = true;
    r->PaintMark = ++LastPaintMark;
    PaintPending.push_back({hwnd, r->PaintMark});
  }
}

void ClearPaintPending(HWND hwnd) {
  TWindowRecord* r = FindWindowRecord(hwnd);
  if (!r) return;  // its entry is stale now
  // Counted only when a live entry just became stale.
  if (r->PaintPending) ++StalePaintMarks;
  r->PaintPending = r->ErasePending = false;
  // Sweeps only past 64 stale entries and when they outnumber the rest, e.g. 101 stale in a list
  // of 200.
  if (StalePaintMarks > 64 && StalePaintMarks * 2 > PaintPending.size()) {
    std::erase_if(PaintPending, [](const TPaintMark& entry) { return !IsCurrentMark(entry); });
    StalePaintMarks = 0;
  }
}

// Returns the earliest marked window still pending; a filter matches itself and any window IsChild
// finds under it.
HWND FirstPaintPending(HWND filter) {
  for (const TPaintMark& entry : PaintPending)
    if (IsCurrentMark(entry) && (!filter || entry.Window == filter || IsChild(filter, entry.Window)))
      return entry.Window;
  return nullptr;
}

void ForgetWindowPaint(HWND hwnd) {
  ClearPaintPending(hwnd);
  if (LockedWindow == hwnd) LockedWindow = nullptr;
}

bool InvalidateRect(HWND hwnd, const RECT* rect, bool erase) {
  // A null window invalidates every window in full.
  if (!hwnd) {
    ForEachWindow([&](TWindowRecord& r) { InvalidateRect(r.Handle, nullptr, erase); });
    return true;
  }
  QWidget* w = WidgetOf(hwnd);
  if (!w) return false;
  if (rect)
    w->update(ToQRect(*rect).translated(ClientOffset(w)));
  else
    w->update();
  MarkPaintPending(hwnd, erase);
  return true;
}

bool ValidateRect(HWND hwnd, const RECT* rect) {
  if (!IsWindow(hwnd)) return false;
  // Only validating the whole window clears the mark; a rect leaves it pending and the scheduled
  // widget update stands.
  if (!rect) ClearPaintPending(hwnd);
  return true;
}

bool GetUpdateRect(HWND hwnd, RECT* rect, bool) {
  TWindowRecord* r = FindWindowRecord(hwnd);
  bool pending = r && r->PaintPending;
  if (rect) {
    *rect = RECT();
    // The whole client rect is reported for any pending window, empty otherwise; the erase
    // argument is not read.
    if (pending) GetClientRect(hwnd, rect);
  }
  return pending;
}

bool UpdateWindow(HWND hwnd) {
  TWindowRecord* r = FindWindowRecord(hwnd);
  if (!r || !r->Widget) return false;
  if (r->PaintPending) {
    // Cleared before the synchronous repaint, which only runs for a pending window.
    ClearPaintPending(hwnd);
    r->Widget->repaint();
  }
  return true;
}

bool RedrawWindow(HWND hwnd, const RECT* rect, HRGN, UINT flags) {
  QWidget* w = WidgetOf(hwnd);
  if (!w) return false;
  // The region argument is not read; invalidation is applied before validation, then any immediate
  // repaint.
  if (flags & RDW_INVALIDATE) InvalidateRect(hwnd, rect, flags & RDW_ERASE);
  if (flags & RDW_VALIDATE) ValidateRect(hwnd, rect);
  if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
    ClearPaintPending(hwnd);
    if (rect)
      w->repaint(ToQRect(*rect).translated(ClientOffset(w)));
    else
      w->repaint();
  }
  return true;
}

void SetWindowRedraw(HWND hwnd, bool redraw) {
  // Re-enabling the locked window is refused until LockWindowUpdate(nullptr) unlocks it.
  if (redraw && hwnd == LockedWindow) return;
  if (QWidget* w = WidgetOf(hwnd)) w->setUpdatesEnabled(redraw);
}

bool LockWindowUpdate(HWND hwnd) {
  if (hwnd) {
    // One window at a time: locking another fails, locking the same one again succeeds; a null
    // handle unlocks.
    if (LockedWindow && LockedWindow != hwnd) return false;
    QWidget* w = WidgetOf(hwnd);
    if (!w) return false;
    LockedWindow = hwnd;
    w->setUpdatesEnabled(false);
    return true;
  }
  if (QWidget* w = WidgetOf(LockedWindow)) w->setUpdatesEnabled(true);
  LockedWindow = nullptr;
  return true;
}

bool SetViewportOrgEx(HDC dc, int x, int y, POINT* old) {
  TDCRecord* r = FindDC(dc);
  if (!r) return false;
  if (old) *old = {r->Origin.x(), r->Origin.y()};
  r->Origin = QPoint(x, y);
  // The new origin is built into the painter's transform at once.
  ApplyDCState(*r);
  return true;
}

bool GetViewportOrgEx(HDC dc, POINT* origin) {
  TDCRecord* r = FindDC(dc);
  if (!r || !origin) return false;
  *origin = {r->Origin.x(), r->Origin.y()};
  return true;
}

bool OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* old) {
  TDCRecord* r = FindDC(dc);
  return r && SetViewportOrgEx(dc, r->Origin.x() + dx, r->Origin.y() + dy, old);
}

int SaveDC(HDC dc) {
  TDCRecord* r = FindDrawingDC(dc);
  if (!r) return 0;
  // FindDrawingDC makes the painter active so its state can be captured; the result is the 1-based
  // depth.
  r->Saved.push_back({r->Origin, r->UserClip, r->Rop, TPainterState(r->Painter)});
  return static_cast<int>(r->Saved.size());
}

bool RestoreDC(HDC dc, int savedDC) {
  TDCRecord* r = FindDC(dc);
  if (!r || r->Saved.empty()) return false;
  // A negative level counts back from the top: with 3 saved, -1 means level 3.
  int level = savedDC < 0 ? static_cast<int>(r->Saved.size()) + 1 + savedDC : savedDC;
  if (level < 1 || level > static_cast<int>(r->Saved.size())) return false;
  // Pops every level from the top down to the one asked for, applying each in turn, so restoring
  // level 2 of 3 leaves one saved state.
  while (static_cast<int>(r->Saved.size()) >= level) {
    TDCRecord::TSaved s = r->Saved.back();
    r->Saved.pop_back();
    s.Painter.Restore(r->Painter);
    r->Origin = s.Origin;
    r->UserClip = s.UserClip;
    r->Rop = s.Rop;
  }
  ApplyDCState(*r);
  return true;
}

namespace {

int ChangeClip(HDC dc, int left, int top, int right, int bottom, bool intersect) {
  TDCRecord* r = FindDC(dc);
  if (!r) return RGN_ERROR;
  QRegion current = EffectiveClip(*r);
  // Logical coordinates are shifted by the device origin into window coordinates, and the change
  // starts from the current effective clip.
  QRect area = QRect(left, top, right - left, bottom - top).translated(DeviceOrigin(*r));
  r->UserClip = intersect ? current & area : current - area;
  ApplyDCState(*r);
  return RegionKind(*r->UserClip);
}

}  // namespace

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
  return ChangeClip(dc, left, top, right, bottom, true);
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
  return ChangeClip(dc, left, top, right, bottom, false);
}

int SelectClipRgn(HDC dc, HRGN region) {
  TDCRecord* r = FindDC(dc);
  // Only a null region is taken, which drops the user clip; any region handle gives RGN_ERROR.
  if (!r || region) return RGN_ERROR;
  r->UserClip.reset();
  ApplyDCState(*r);
  return RegionKind(r->BaseClip);
}

int GetClipBox(HDC dc, RECT* rect) {
  TDCRecord* r = FindDC(dc);
  if (!r || !rect) return RGN_ERROR;
  QRegion clip = EffectiveClip(*r);
  *rect = ToRect(clip.boundingRect().translated(-DeviceOrigin(*r)));
  return RegionKind(clip);
}

int SetROP2(HDC dc, int mode) {
  TDCRecord* r = FindDC(dc);
  if (!r) return 0;
  int old = r->Rop;
  if (old == mode) return old;
  // Done before the mode changes, so what was drawn combines under the old mode.
  HandOverLayerDrawing(*r, true);  // what was drawn so far keeps its own mode
  r->Rop = mode;
  if (r->Painter.isActive()) r->Painter.setCompositionMode(CompositionFor(*r));
  return old;
}

int GetROP2(HDC dc) {
  TDCRecord* r = FindDC(dc);
  return r ? r->Rop : 0;
}

COLORREF SetDCPenColor(HDC dc, COLORREF color) {
  TDCRecord* r = FindDrawingDC(dc);
  if (!r) return CLR_INVALID;
  QPen pen = r->Painter.pen();
  COLORREF old = ToColorRef(pen.color());
  pen.setColor(ToQColor(color));
  r->Painter.setPen(pen);
  return old;
}

COLORREF SetDCBrushColor(HDC dc, COLORREF color) {
  TDCRecord* r = FindDrawingDC(dc);
  if (!r) return CLR_INVALID;
  // The old colour is read from the painter's brush, alpha dropped.
  COLORREF old = ToColorRef(r->Painter.brush().color());
  r->Painter.setBrush(ToQColor(color));
  return old;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
  TDCRecord* r = FindDrawingDC(dc);
  if (!r) return CLR_INVALID;
  r->Painter.fillRect(QRect(x, y, 1, 1), ToQColor(color));
  // Returns the colour as given, not the pixel's resulting colour.
  return color;
}

bool MoveToEx(HDC dc, int x, int y, POINT* old) {
  TDCRecord* r = FindDC(dc);
  if (!r) return false;
  if (old) *old = {r->CurrentPos.x(), r->CurrentPos.y()};
  r->CurrentPos = QPoint(x, y);
  return true;
}

bool LineTo(HDC dc, int x, int y) {
  TDCRecord* r = FindDrawingDC(dc);
  if (!r) return false;
  QPoint from = r->CurrentPos;
  QPoint to(x, y);
  // The step is the sign of each delta, so the end point is left out: (0, 0) to (10, 5) draws to
  // (9, 4).
  QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
  if (from != to) r->Painter.drawLine(from, to - step);
  // The current position moves even when nothing is drawn.
  r->CurrentPos = to;
  return true;
}

bool Rectangle(HDC dc, int left, int top, int right, int bottom) {
  TDCRecord* r = FindDrawingDC(dc);
  if (!r) return false;
  // Right and bottom are exclusive; an empty or inverted rectangle draws nothing and still
  // succeeds.
  if (right - left < 1 || bottom - top < 1) return true;
  // With a one-pixel pen a QRect outline covers width + 1 pixels, so (0, 0, 10, 10) becomes
  // QRect(0, 0, 9, 9) covering pixels 0 to 9.
  r->Painter.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
  return true;
}

bool PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
  TDCRecord* r = FindDrawingDC(dc);
  if (!r) return false;
  QRect area(x, y, width, height);
  QColor brush = r->Painter.brush().color();
  switch (rop) {
    case PATCOPY: r->Painter.fillRect(area, brush); return true;
    case BLACKNESS: r->Painter.fillRect(area, Qt::black); return true;
    case WHITENESS: r->Painter.fillRect(area, Qt::white); return true;
    case PATINVERT:
    case DSTINVERT: {
      // The mode is switched only for this fill and set back; each switch hands layer drawing
      // over. DSTINVERT fills white under R2_NOT, PATINVERT the brush colour under R2_XORPEN.
      int old = SetROP2(dc, rop == DSTINVERT ? R2_NOT : R2_XORPEN);
      r->Painter.fillRect(area, rop == DSTINVERT ? QColor(Qt::white) : brush);
      SetROP2(dc, old);
      return true;
    }
    default: return false;
  }
}
