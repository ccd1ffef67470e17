#pragma once
// The bevel of an edit box (BevelKind other than bkNone): up to two lines,
// outer and inner, BevelWidth pixels each, along the chosen edges, drawn
// over the native edit's border; the text keeps clear of them.

#include <QMargins>

#include "platform/controls/stdctrls/StdCtrlsTypes.h"

class QWidget;

struct TEditBevel {
  TBevelEdges Edges{beLeft, beTop, beRight, beBottom};
  TBevelCut Inner = bvRaised;
  TBevelCut Outer = bvLowered;
  TBevelKind Kind = bkNone;
  TBevelWidth Width = 1;

  // What the lines take on each side (nothing for bkNone).
  QMargins Margins() const;
};

// Gives the edit widget its bevel (or takes it away), and keeps its text
// inside the bevel.
void ShowEditBevel(QWidget* edit, const TEditBevel& bevel);
