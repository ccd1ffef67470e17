#pragma once
// XOR drawing on a window's overlay: the drag outlines, the rubber band and
// the alignment guides. Drawing the same figure twice erases it, and nothing
// of the form is repainted.

#include "platform/graphics/Canvas.h"
#include "platform/windows/Windows.h"

// A DC on the window's overlay that takes client coordinates and stays
// inside the client area.
inline HDC GetDrawDC(HWND window) {
  HDC dc = GetWindowDC(window);
  RECT frame;
  GetWindowRect(window, &frame);
  POINT client{0, 0};
  ClientToScreen(window, &client);
  SetViewportOrgEx(dc, client.X - frame.Left, client.Y - frame.Top, nullptr);
  RECT area;
  GetClientRect(window, &area);
  IntersectClipRect(dc, area.Left, area.Top, area.Right, area.Bottom);
  return dc;
}

// The dotted XOR pen that every outline is drawn with; the DC goes with it.
class TOutlineCanvas {
 public:
  TOutlineCanvas(HWND window, TColor colour) : FWindow(window), FDC(GetDrawDC(window)) {
    // In XOR from the start, so that each outline does not hand what was
    // drawn so far over to the overlay on its own: the release does, once.
    SetROP2(FDC, R2_XORPEN);
    FCanvas.SetHandle(FDC);
    FCanvas.Brush()->SetStyle(bsClear);
    FCanvas.Pen()->SetMode(pmXor);
    FCanvas.Pen()->SetColor(colour);
    FCanvas.Pen()->SetStyle(psDot);
  }
  ~TOutlineCanvas() {
    FCanvas.SetHandle(nullptr);
    ReleaseDC(FWindow, FDC);
  }
  TOutlineCanvas(const TOutlineCanvas&) = delete;
  TOutlineCanvas& operator=(const TOutlineCanvas&) = delete;

  void Outline(const TRect& r) { FCanvas.Rectangle(r.Left, r.Top, r.Right + 1, r.Bottom + 1); }
  // A line from a to b, b included.
  void Line(TPoint a, TPoint b) {
    FCanvas.MoveTo(a.X, a.Y);
    FCanvas.LineTo(b.X + (b.X > a.X ? 1 : 0), b.Y + (b.Y > a.Y ? 1 : 0));
  }

 private:
  HWND FWindow;
  HDC FDC;
  TCanvas FCanvas;
};
