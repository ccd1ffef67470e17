#pragma once
// Internal: what a device context handle stands for.

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <optional>
#include <vector>

#include "platform/windows/Painting.h"

// The painter's state that SaveDC keeps and RestoreDC gives back, also across
// a layer DC's image being replaced by a larger one.
struct TPainterState {
  explicit TPainterState(const QPainter& p)
      : Pen(p.pen()), Brush(p.brush()), Font(p.font()), Background(p.background()),
        BackgroundMode(p.backgroundMode()), Hints(p.renderHints()) {}
  void Restore(QPainter& p) const {
    p.setPen(Pen);
    p.setBrush(Brush);
    p.setFont(Font);
    p.setBackground(Background);
    p.setBackgroundMode(BackgroundMode);
    p.setRenderHints(Hints);
  }
  QPen Pen;
  QBrush Brush;
  QFont Font;
  QBrush Background;
  Qt::BGMode BackgroundMode;
  QPainter::RenderHints Hints;
};

struct TDCRecord {
  enum TKind { dcPaint, dcLayer, dcImage, dcNowhere };
  TKind Kind = dcNowhere;
  HWND Window = nullptr;
  // dcLayer: what this DC drew since it last combined it into the layer.
  // Declared before the painter, which must end before its image goes. Made
  // at the first drawing, covering the DC's clipping then (grown when the
  // clipping grows), so a DC that draws nothing, or draws on a small control,
  // costs no image of its whole window.
  QImage Drawn;
  // dcLayer: where Drawn's (0,0) lies on the window.
  QPoint ImageOffset;
  // The same painter object for the DC's whole life (DCPainter answers it).
  QPainter Painter;
  // Clipping in device coordinates: the DC's own area and what the user set.
  QRegion BaseClip;
  std::optional<QRegion> UserClip;
  QPoint Origin;
  // Where the DC's (0,0) lies on its surface before Origin: the client
  // origin below a menu bar for a window's client DC.
  QPoint ClientOffset;
  int Rop = R2_COPYPEN;
  QPoint CurrentPos;
  int BeginPaintCount = 0;
  struct TSaved {
    QPoint Origin;
    std::optional<QRegion> UserClip;
    int Rop;
    TPainterState Painter;
  };
  std::vector<TSaved> Saved;
};

TDCRecord* FindDC(HDC dc);
// FindDC for drawing: a layer DC gets its image and an active painter.
TDCRecord* FindDrawingDC(HDC dc);
// Origin and ClientOffset together: where logical (0,0) lies on the surface.
inline QPoint DeviceOrigin(const TDCRecord& dc) { return dc.Origin + dc.ClientOffset; }
// Makes the painter's transform and clipping follow Origin and the clips.
void ApplyDCState(TDCRecord& dc);
