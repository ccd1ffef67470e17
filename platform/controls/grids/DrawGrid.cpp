/*
 * Forwards each of the grid's cell hooks to its matching event, so the program decides how cells
 * are drawn, which cell may be selected and what the editor shows. It also lists the properties
 * and events that form files may hold, with their defaults. When an event is unset, its hook does
 * nothing or gives a neutral answer.
 */
#include "platform/controls/grids/DrawGrid.h"

void TDrawGrid::DrawCell(int32_t col, int32_t row, const TRect& rect, TGridDrawState state) {
  // With no OnDrawCell set, nothing is drawn for the cell here.
  if (OnDrawCell) OnDrawCell(this, col, row, rect, state);
}

bool TDrawGrid::SelectCell(int32_t col, int32_t row) {
  // Starts true, so without OnSelectCell every cell can become current; a handler blocks the move
  // by setting canSelect to false.
  bool canSelect = true;
  if (OnSelectCell) OnSelectCell(this, col, row, canSelect);
  return canSelect;
}

std::string TDrawGrid::GetEditMask(int32_t col, int32_t row) {
  // Stays empty unless OnGetEditMask fills it, so with no handler the editor gets an empty mask.
  std::string mask;
  if (OnGetEditMask) OnGetEditMask(this, col, row, mask);
  return mask;
}

std::string TDrawGrid::GetEditText(int32_t col, int32_t row) {
  // With no OnGetEditText, the editor starts from an empty string.
  std::string text;
  if (OnGetEditText) OnGetEditText(this, col, row, text);
  return text;
}

void TDrawGrid::SetEditText(int32_t col, int32_t row, const std::string& value) {
  if (OnSetEditText) OnSetEditText(this, col, row, value);
}

void TDrawGrid::TopLeftChanged() {
  // The inherited handling runs before OnTopLeftChanged is raised.
  inherited::TopLeftChanged();
  if (OnTopLeftChanged) OnTopLeftChanged(this);
}

void TDrawGrid::Publish(TPublisher<TDrawGrid>& p) {
  PublishAlign(p);
  PublishAnchors(p);
  PublishBiDiMode(p);
  PublishConstraints(p);
  PublishDoubleBuffered(p);
  // BorderStyle and FixedColor give their type info explicitly through Type, unlike the plain
  // integer and boolean properties around them.
  p.Property("BorderStyle", &TDrawGrid::BorderStyle, &TDrawGrid::SetBorderStyle)
      .Type(TypeInfoTBorderStyle())
      .Default(bsSingle);
  PublishColor(p);
  p.Property("ColCount", &TDrawGrid::ColCount, &TDrawGrid::SetColCount).Default(5);
  p.Property("DefaultColWidth", &TDrawGrid::DefaultColWidth, &TDrawGrid::SetDefaultColWidth).Default(64);
  p.Property("DefaultDrawing", &TDrawGrid::DefaultDrawing, &TDrawGrid::SetDefaultDrawing).Default(true);
  p.Property("DefaultRowHeight", &TDrawGrid::DefaultRowHeight, &TDrawGrid::SetDefaultRowHeight).Default(24);
  PublishEnabled(p);
  p.Property("FixedColor", &TDrawGrid::FixedColor, &TDrawGrid::SetFixedColor)
      .Type(TypeInfoTColor())
      .Default(clBtnFace);
  p.Property("FixedCols", &TDrawGrid::FixedCols, &TDrawGrid::SetFixedCols).Default(1);
  // RowCount between FixedCols and FixedRows, so that each fixed count is
  // read after the count it must stay below.
  p.Property("RowCount", &TDrawGrid::RowCount, &TDrawGrid::SetRowCount).Default(5);
  p.Property("FixedRows", &TDrawGrid::FixedRows, &TDrawGrid::SetFixedRows).Default(1);
  PublishFont(p);
  p.Property("GridLineWidth", &TDrawGrid::GridLineWidth, &TDrawGrid::SetGridLineWidth).Default(1);
  // The default for Options is the ordinal of the set of the four grid-line options plus
  // goRangeSelect, cast to int32_t.
  p.Property("Options", &TDrawGrid::Options, &TDrawGrid::SetOptions)
      .Default(static_cast<int32_t>(
          TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect}.ToOrdinal()));
  PublishParentBiDiMode(p);
  PublishParentDoubleBuffered(p);
  // A grid has its own colour: not taking the parent's is the default.
  p.Property("ParentColor", &TControl::ParentColor, &TControl::SetParentColor).Default(false);
  PublishParentFont(p);
  PublishParentShowHint(p);
  PublishPopupMenu(p);
  p.Property("ScrollBars", &TDrawGrid::ScrollBars, &TDrawGrid::SetScrollBars).Default(ssBoth);
  PublishShowHint(p);
  PublishTabOrder(p);
  p.Property("TabStop", &TDrawGrid::TabStop, &TDrawGrid::SetTabStop).Default(true);
  PublishVisible(p);
  PublishOnClick(p);
  PublishOnDblClick(p);
  PublishDropEvents(p);
  // The grid's own events are listed here by name; the common control events come from the Publish
  // helpers.
  p.Event("OnDrawCell", &TDrawGrid::OnDrawCell);
  p.Event("OnEnter", &TDrawGrid::OnEnter);
  p.Event("OnExit", &TDrawGrid::OnExit);
  p.Event("OnGetEditMask", &TDrawGrid::OnGetEditMask);
  p.Event("OnGetEditText", &TDrawGrid::OnGetEditText);
  PublishOnKeyDown(p);
  PublishOnKeyPress(p);
  PublishOnKeyUp(p);
  PublishOnMouseDown(p);
  PublishOnMouseMove(p);
  PublishOnMouseUp(p);
  p.Event("OnSelectCell", &TDrawGrid::OnSelectCell);
  p.Event("OnSetEditText", &TDrawGrid::OnSetEditText);
  p.Event("OnTopLeftChanged", &TDrawGrid::OnTopLeftChanged);
}
