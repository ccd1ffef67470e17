#include <gtest/gtest.h>

#include <QLabel>
#include <vector>

#include "WindowsTestSupport.h"
#include "platform/windows/DeviceContext.h"
#include "platform/windows/QtWindows.h"

namespace {

// Paints a red square, lets the label paint itself into the same DC, then a
// blue square over the label's text.
LRESULT PaintAroundLabel(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m != WM_PAINT) return DefWindowProc(h, m, w, l);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  SetDCBrushColor(dc, RGB(255, 0, 0));
  PatBlt(dc, 0, 0, 4, 4, PATCOPY);
  DefWindowProc(h, WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
  SetDCBrushColor(dc, RGB(0, 0, 255));
  PatBlt(dc, 20, 8, 4, 4, PATCOPY);
  EndPaint(h, &ps);
  return 0;
}

int DarkPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 90;
  return n;
}

TEST(Painting, AWindowProcedurePaintsBeforeAndAfterANativeWidget) {
  auto* label = new QLabel("MMMMMMMMMM");
  label->setStyleSheet("color: black; background: white");
  label->resize(120, 24);
  HWND h = CreateWindowForWidget(label, "Label", PaintAroundLabel, true);
  label->show();
  QImage image = label->grab().toImage();
  EXPECT_EQ(image.pixel(1, 1), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(21, 9), qRgb(0, 0, 255));
  EXPECT_GT(DarkPixels(image.copy(30, 0, 90, 24)), 20) << "the label's own text is missing";
  DestroyWindow(h);
}

TEST(Painting, XorDrawingTwiceErasesWithoutRepaintingTheWindow) {
  TTestWindows windows;
  QWidget* top = WindowWidget(windows.Top);
  QRgb before = top->grab().toImage().pixel(22, 32);
  for (int pass = 1; pass <= 2; ++pass) {
    HDC dc = GetDC(windows.Child);
    SetROP2(dc, R2_NOT);
    Rectangle(dc, 2, 2, 30, 20);
    ReleaseDC(windows.Child, dc);
    QApplication::processEvents();
    QImage layer = WindowXorLayer(windows.Top);
    bool drawn = pass == 1;
    EXPECT_EQ(layer.pixel(22, 32) & 0xFFFFFF, drawn ? 0xFFFFFFu : 0u) << "pass " << pass;
    EXPECT_EQ(layer.pixel(25, 35) & 0xFFFFFF, 0u) << "inside the outline";
    QRgb shown = top->grab().toImage().pixel(22, 32);
    EXPECT_EQ(shown & 0xFFFFFF, drawn ? (~before & 0xFFFFFF) : (before & 0xFFFFFF)) << "pass " << pass;
  }
  // grab() repaints on purpose; the drawing itself must not.
  Received().clear();
  HDC dc = GetDC(windows.Child);
  SetROP2(dc, R2_XORPEN);
  Rectangle(dc, 2, 2, 30, 20);
  ReleaseDC(windows.Child, dc);
  QApplication::processEvents();
  EXPECT_EQ(CountReceived(WM_PAINT), 0);
}

// A DC outside painting holds an image only once it draws, only as large as
// its clipping lets it draw, and grows it when the clipping grows: what it
// draws lands at the same place on the window either way.
TEST(Painting, ADCsImageIsMadeAtItsFirstDrawingAndCoversItsClipping) {
  TTestWindows windows;
  HDC idle = GetDC(windows.Top);
  ASSERT_NE(FindDC(idle), nullptr);
  EXPECT_TRUE(FindDC(idle)->Drawn.isNull()) << "a DC that has not drawn has no image";
  EXPECT_EQ(ReleaseDC(windows.Top, idle), 1);

  HDC dc = GetDC(windows.Top);
  OffsetViewportOrgEx(dc, 40, 50, nullptr);
  IntersectClipRect(dc, 0, 0, 10, 10);
  SetROP2(dc, R2_NOT);
  Rectangle(dc, 0, 0, 10, 10);
  EXPECT_EQ(FindDC(dc)->Drawn.size(), QSize(10, 10));
  // Wider clipping afterwards: the image grows and keeps the first drawing.
  SelectClipRgn(dc, nullptr);
  Rectangle(dc, 60, 0, 70, 10);
  EXPECT_EQ(FindDC(dc)->Drawn.size(), QSize(200, 150));
  // SaveDC and RestoreDC keep the painter's state across the new image.
  int saved = SaveDC(dc);
  SetDCPenColor(dc, RGB(255, 0, 0));
  RestoreDC(dc, saved);
  EXPECT_EQ(SetDCPenColor(dc, RGB(0, 0, 0)), RGB(0, 0, 0));
  ReleaseDC(windows.Top, dc);
  QApplication::processEvents();

  QImage layer = WindowXorLayer(windows.Top);
  struct TPoint {
    int X, Y;
    bool Drawn;
  };
  for (TPoint at : {TPoint{40, 50, true}, TPoint{49, 59, true}, TPoint{45, 55, false}, TPoint{39, 49, false},
                    TPoint{100, 50, true}, TPoint{109, 59, true}, TPoint{105, 55, false}, TPoint{110, 50, false}})
    EXPECT_EQ(layer.pixel(at.X, at.Y) & 0xFFFFFF, at.Drawn ? 0xFFFFFFu : 0u) << at.X << "," << at.Y;
}

// PeekMessage answers WM_PAINT for the windows marked for painting in the
// order they were marked; a window validated and marked again comes last.
TEST(Painting, PendingPaintsComeInTheOrderTheWindowsWereMarked) {
  TTestWindows windows;
  HWND second = CreateWindowEx(0, RecordingClass, "Second", WS_CHILD | WS_VISIBLE, 80, 30, 50, 40,
                               windows.Top, nullptr, nullptr, nullptr);
  QApplication::processEvents();
  MSG msg;
  while (PeekMessage(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) {
  }
  InvalidateRect(windows.Child, nullptr, false);
  InvalidateRect(second, nullptr, false);
  ValidateRect(windows.Child, nullptr);
  InvalidateRect(windows.Child, nullptr, false);
  std::vector<HWND> order;
  while (PeekMessage(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) order.push_back(msg.hwnd);
  EXPECT_EQ(order, (std::vector<HWND>{second, windows.Child}));
  // Many windows marked and cleared leave none behind.
  for (int round = 0; round < 200; ++round) {
    InvalidateRect(round % 2 ? second : windows.Child, nullptr, false);
    ValidateRect(round % 2 ? second : windows.Child, nullptr);
  }
  EXPECT_FALSE(PeekMessage(&msg, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
  EXPECT_FALSE(GetUpdateRect(second, nullptr, false));
}

TEST(Painting, RedrawOffStopsPaintingTheWindowAndItsChildrenUntilItIsOnAgain) {
  TTestWindows windows;
  QApplication::processEvents();
  SendMessage(windows.Top, WM_SETREDRAW, 0, 0);
  EXPECT_FALSE(WindowWidget(windows.Top)->updatesEnabled());
  EXPECT_FALSE(WindowWidget(windows.Child)->updatesEnabled());
  Received().clear();
  InvalidateRect(windows.Child, nullptr, true);
  QApplication::processEvents();
  EXPECT_EQ(CountReceived(WM_PAINT, windows.Child), 0);

  SendMessage(windows.Top, WM_SETREDRAW, 1, 0);
  EXPECT_TRUE(WindowWidget(windows.Child)->updatesEnabled());
  InvalidateRect(windows.Child, nullptr, true);
  QApplication::processEvents();
  EXPECT_GE(CountReceived(WM_PAINT, windows.Child), 1);

  // A window locked by LockWindowUpdate starts again only with the lock's release.
  ASSERT_TRUE(LockWindowUpdate(windows.Top));
  SendMessage(windows.Top, WM_SETREDRAW, 1, 0);
  EXPECT_FALSE(WindowWidget(windows.Top)->updatesEnabled());
  LockWindowUpdate(nullptr);
  EXPECT_TRUE(WindowWidget(windows.Top)->updatesEnabled());
}

}  // namespace
