// The grid of one page: its layout, the painting of names and
// values, expand markers and check buttons, the splitter between the two
// columns, and the mouse.

#include <algorithm>
#include <map>
#include <string>

#include "inspector/ObjInsp.h"
#include "inspector/PopList.h"
#include "inspector/ResourceBitmaps.h"
#include "platform/controls/Form.h"
#include "platform/controls/Screen.h"
#include "platform/controls/tabs/PageControl.h"
#include "platform/design/IdentEditors.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/DrawFunctions.h"
#include "platform/windows/Windows.h"

namespace {

// The splitter stays this far from both sides of the grid.
constexpr int32_t SplitterMargin = 32;
// How near the column border a press grabs the splitter.
constexpr int32_t BorderSlack = 2;
// Starting width of the names column. A splitter drag replaces it with SplitX + 1.
constexpr int32_t NameColumnWidth = 98;
// Every row has this height; goRowSizing is excluded below, so the user cannot change it.
constexpr int32_t InspectorRowHeight = 16;

// Created by InitializeObjInspBitmaps and deleted by FinalizeObjInspBitmaps. While it is null,
// InspectorBitmap returns null and DrawCellBitmap draws nothing.
std::map<std::string, TBitmap*>* Bitmaps = nullptr;

struct TBitmapResource {
  const char* Name;
  int32_t Width;
  int32_t Height;
};
// Six images: the check button showing true or false, each up or pushed, and the expand and
// collapse markers.
constexpr TBitmapResource BitmapResources[] = {
    {"OI_YES", CheckButtonWidth, CheckButtonHeight},  {"OI_NO", CheckButtonWidth, CheckButtonHeight},
    {"OI_PUSHYES", CheckButtonWidth, CheckButtonHeight}, {"OI_PUSHNO", CheckButtonWidth, CheckButtonHeight},
    {"OI_PLUS", MarkerWidth, MarkerHeight},           {"OI_MINUS", MarkerWidth, MarkerHeight},
};

// Draws bitmap at R's left edge, vertically centred for height H; its
// transparent colour takes the canvas's brush colour.
void DrawCellBitmap(TCanvas* canvas, const TRect& r, TBitmap* bitmap, int32_t h) {
  // A bitmap that is not loaded is skipped, and the text position does not change.
  if (!bitmap) return;
  // For example, with Top 16, Bottom 32 and h 9, top is (48 - 9) / 2 = 19; integer division rounds
  // down.
  int32_t top = (r.Top + r.Bottom - h) / 2;
  // The width comes from the bitmap and the height from the caller, so only the first h rows of
  // the source are copied.
  int32_t w = bitmap->Width();
  canvas->BrushCopy(Bounds(r.Left, top, w, h), bitmap, Bounds(0, 0, w, h), bitmap->TransparentColor());
}

// The rectangle is a copy, so DrawText cannot change the caller's rectangle. Text stays on one
// line, centred vertically, and '&' is drawn as it stands.
void WriteCellText(TCanvas* canvas, TRect r, const std::string& text) {
  DrawText(canvas->Handle(), text.c_str(), static_cast<int>(text.size()), &r,
           DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// Compares the exact class, so editors derived from TColorProperty get no colour swatch.
bool IsExactlyColorEditor(const TPropertyEditor* editor) {
  return editor && editor->ClassType() == TColorProperty::StaticClass();
}

}  // namespace

// A second call returns at once and keeps the bitmaps already loaded.
void InitializeObjInspBitmaps() {
  if (Bitmaps) return;
  Bitmaps = new std::map<std::string, TBitmap*>();
  for (const auto& resource : BitmapResources)
    (*Bitmaps)[resource.Name] = LoadProgramBitmap(resource.Name, resource.Width, resource.Height);
}

// Frees each loaded bitmap before the map itself. After this, a second call does nothing.
void FinalizeObjInspBitmaps() {
  if (!Bitmaps) return;
  for (auto& entry : *Bitmaps) entry.second->Free();
  delete Bitmaps;
  Bitmaps = nullptr;
}

// Returns null before initialisation, after finalisation, or for a name that is not in the table.
TBitmap* InspectorBitmap(const char* Name) {
  if (!Bitmaps) return nullptr;
  auto found = Bitmaps->find(Name);
  return found == Bitmaps->end() ? nullptr : found->second;
}

// Inspector is null when the owner is not a TObjectInspector. In that case OnDrawCell stays unset,
// and with default drawing off the cells get no content.
TPropGrid::TPropGrid(TComponent* AOwner, TTabSheet* APage)
    : TDrawGrid(AOwner),
      Inspector(dynamic_cast<TObjectInspector*>(AOwner)),
      TopRows(new TPropList()),
      VisibleRows(new TList()),
      ToggleWidth(MarkerWidth) {
  SetScrollBars(ssVertical);
  if (APage) SetParent(APage);
  if (Inspector)
    OnDrawCell = [inspector = Inspector](TObject* sender, int32_t col, int32_t row, TRect rect,
                                         TGridDrawState state) {
      inspector->DrawCell(sender, col, row, rect, state);
    };
  // Hidden until FinishFill or SetFilterText finds at least one row.
  SetVisible(false);
  SetFixedRows(0);
  SetFixedCols(0);
  // Column 0 holds names and column 1 holds values. There are no fixed header rows or columns.
  SetColCount(2);
  SetDefaultRowHeight(InspectorRowHeight);
  TGridOptions options = Options();
  options.Exclude(goRowSizing);
  options.Include(goColSizing);
  options.Include(goThumbTracking);
  SetOptions(options);
  SetColWidths(0, NameColumnWidth);
  // Every cell is painted by TObjectInspector::DrawCell.
  SetDefaultDrawing(false);
  SetAlign(alClient);
  SetColor(clBtnFace);
}

// Deleting TopRows frees the rows, because TPropList::Clear frees them. VisibleRows holds the same
// rows without owning them.
TPropGrid::~TPropGrid() {
  delete TopRows;
  delete VisibleRows;
}

TInplaceEdit* TPropGrid::CreateEditor() { return new TPropInplaceEditor(this); }

// The cast relies on CreateEditor. FInplaceEdit can be null before the grid makes its editor, so
// callers check the result.
TPropInplaceEditor* TPropGrid::PropEditor() const { return static_cast<TPropInplaceEditor*>(FInplaceEdit); }

void TObjectInspector::DrawCell(TObject* Sender, int32_t ACol, int32_t ARow, TRect Rect, TGridDrawState) {
  auto* grid = ObjectAs<TPropGrid>(Sender);
  TCanvas* canvas = grid->Canvas();
  canvas->SetFont(grid->Font());
  // Rows past the end of VisibleRows are painted blank. This can happen while RowCount lags behind
  // a change to the list.
  if (ARow >= grid->VisibleCount()) {
    canvas->Brush()->SetColor(grid->Color());
    canvas->FillRect(Rect);
    return;
  }
  TPropObject* row = grid->VisibleRow(ARow);
  bool current = ARow == grid->Row();
  // Only the value cell of the current boolean row gets the window colour, as a background for its
  // check button.
  canvas->Brush()->SetColor(row->IsBoolean && ACol == 1 && current ? clWindow : grid->Color());
  canvas->FillRect(Rect);
  if (ACol == 0) {
    // Space for the marker is kept even when a row has no children, so captions at one depth line
    // up. With Indent 0, the marker sits at Left + 2 and the text at Left + 4 + MarkerWidth.
    Rect.Left += row->Indent + 2;
    Rect.Right -= 2;
    if (row->HasChildren())
      DrawCellBitmap(canvas, Rect, InspectorBitmap(row->Expanded ? "OI_MINUS" : "OI_PLUS"), MarkerHeight);
    Rect.Left += MarkerWidth + 2;
    WriteCellText(canvas, Rect, row->Caption);
    return;
  }
  Rect.Left += 2;
  // Bold marks a value that differs from its default. The font is reset from the grid at the top
  // of each call, so bold does not carry over to other cells.
  if (!ValueIsDefault(row->Editor)) canvas->Font()->SetStyle(TFontStyles{fsBold});
  if (row->IsBoolean) {
    // The pushed image appears only while a press started in the current row's check button and
    // the pointer is still inside it.
    bool pushed = grid->CheckPressed && current;
    bool yes = row->IsTrue();
    const char* name = pushed ? (yes ? "OI_PUSHYES" : "OI_PUSHNO") : (yes ? "OI_YES" : "OI_NO");
    DrawCellBitmap(canvas, Rect, InspectorBitmap(name), CheckButtonHeight);
  } else if (IsExactlyColorEditor(row->Editor)) {
    // The swatch is a square based on the row height. With d = 16 it spans Top + 1 to Top + 15 and
    // is 14 pixels wide, and the text starts 16 pixels further right.
    int32_t d = Rect.Height();
    TColor saved = canvas->Brush()->Color();
    canvas->Brush()->SetColor(static_cast<TColor>(row->Editor->GetOrdValue()));
    canvas->Pen()->SetColor(clBlack);
    canvas->Pen()->SetStyle(psSolid);
    canvas->Rectangle(Rect.Left, Rect.Top + 1, Rect.Left + d - 2, Rect.Top + d - 1);
    canvas->Brush()->SetColor(saved);
    Rect.Left += d;
    // With a clear brush, the text is drawn over the filled cell without painting its own
    // background.
    canvas->Brush()->SetStyle(bsClear);
    WriteCellText(canvas, Rect, row->GetValue());
    canvas->Brush()->SetStyle(bsSolid);
  } else {
    WriteCellText(canvas, Rect, row->GetValue());
  }
}

// Active is true when this grid's page is the active page. An inactive grid gets its rows but
// stays hidden and takes no focus.
void TPropGrid::FinishFill(bool Active) {
  if (VisibleCount() == 0) {
    SetVisible(false);
    return;
  }
  SetRowCount(VisibleCount());
  Invalidate();
  if (Active) {
    SetVisible(true);
    FitValueColumn();
    SetCol(1);
    TCustomForm* form = ParentForm();
    if (form && Showing() && CanFocus()) form->SetActiveControl(this);
  }
  // The editor's contents are refreshed on both pages, so it shows no text from rows that are
  // gone.
  if (TPropInplaceEditor* editor = PropEditor()) editor->UpdateContents();
  if (Active) ShowEditorForRow(VisibleRow(Row()));
}

void TPropGrid::ShowEditorForRow(TPropObject* Row) {
  TGridOptions options = Options();
  // Boolean rows are changed through the check button, so the text editor is turned off and
  // hidden.
  if (Row->IsBoolean) {
    options.Exclude(goEditing);
    options.Exclude(goAlwaysShowEditor);
    SetOptions(options);
    HideEditor();
    return;
  }
  TPropInplaceEditor* editor = PropEditor();
  // An editor that is already visible is left alone, so text being typed is kept.
  if (editor && editor->Visible()) return;
  options.Include(goEditing);
  options.Include(goAlwaysShowEditor);
  SetOptions(options);
  ShowEditor();
}

void TPropGrid::EditCurrentRow() {
  if (Row() < VisibleCount()) VisibleRow(Row())->EditValue();
}

// Only the value column can be selected. Moving to another row first commits the old row's typed
// text, then shows or hides the editor to suit the new row.
bool TPropGrid::SelectCell(int32_t ACol, int32_t ARow) {
  if (ACol == 1 && ARow != Row() && ARow < VisibleCount()) {
    if (TPropInplaceEditor* editor = PropEditor()) {
      CommitEdit();
      editor->RestoreDrawer();
    }
    ShowEditorForRow(VisibleRow(ARow));
  }
  return ACol == 1;
}

std::string TPropGrid::GetEditText(int32_t, int32_t ARow) {
  return ARow >= 0 && ARow < VisibleCount() ? VisibleRow(ARow)->GetValue() : std::string();
}

// Called as each key is typed. Passing AutoOnly means only paAutoUpdate properties take the value
// now; the others wait for CommitEdit.
void TPropGrid::SetEditText(int32_t, int32_t ARow, const std::string& Value) {
  if (ARow >= 0 && ARow < VisibleCount()) SetRowValue(ARow, Value, true);
}

// MouseUp sets SuppressWidthChange around its two width changes, then reports them with a single
// call.
void TPropGrid::ColWidthsChanged() {
  if (!SuppressWidthChange) inherited::ColWidthsChanged();
}

// The value column fills the rest of the width. Example: Width 209, name column 98 and border 1
// give 209 - 98 - 2 - 3 = 106, less the scroll bar width when the vertical range is not empty, and
// never below 0.
void TPropGrid::FitValueColumn() {
  if (!Visible()) return;
  int32_t width = Width() - ColWidths(0) - 2 * GetSystemMetrics(SM_CXBORDER) - 3;
  int minPos = 0;
  int maxPos = 0;
  if (HandleAllocated() && GetScrollRange(Handle(), SB_VERT, &minPos, &maxPos) && maxPos > minPos)
    width -= GetSystemMetrics(SM_CXVSCROLL);
  SetColWidths(1, std::max(0, width));
  // Both columns fit now; the names never scroll out of sight.
  SetLeftCol(0);
}

// Returns the column whose right edge lies within BorderSlack of X. With the name column at 98,
// any X from 96 to 100 returns 0, the splitter.
int32_t TPropGrid::ColumnBorderAt(int32_t X) const {
  int32_t edge = 0;
  for (int32_t col = 0; col < ColCount(); ++col) {
    edge += ColWidths(col);
    if (std::abs(X - edge) <= BorderSlack) return col;
  }
  return -1;
}

// The line is drawn with XOR, so drawing it again at the same X erases it. MouseMove and
// EndSplitterDrag depend on this. The pen is restored afterwards.
void TPropGrid::DrawSplitterLine(int32_t X) {
  TCanvas* canvas = Canvas();
  TPenMode mode = canvas->Pen()->Mode();
  TColor color = canvas->Pen()->Color();
  TPenStyle style = canvas->Pen()->Style();
  int32_t width = canvas->Pen()->Width();
  canvas->Pen()->SetStyle(psSolid);
  canvas->Pen()->SetWidth(1);
  canvas->Pen()->SetColor(clWhite);
  canvas->Pen()->SetMode(pmXor);
  canvas->MoveTo(X, 0);
  canvas->LineTo(X, Height());
  canvas->Pen()->SetMode(mode);
  canvas->Pen()->SetColor(color);
  canvas->Pen()->SetStyle(style);
  canvas->Pen()->SetWidth(width);
}

// Sets the system cursor as well, so the shape changes at once rather than on the next
// WM_SETCURSOR.
void TPropGrid::SetCursorNow(TCursor Shape) {
  SetCursor(Shape);
  ::SetCursor(Screen->Cursors(Shape));
}

void TPropGrid::EndSplitterDrag() {
  Sizing = false;
  // Erases the splitter line still shown at SplitX.
  DrawSplitterLine(SplitX);
  SetCursorNow(crDefault);
}

void TPropGrid::MouseDown(TMouseButton Button, TShiftState, int32_t X, int32_t Y) {
  if (CanFocus() && !Focused()) SetFocus();
  if (Sizing) EndSplitterDrag();
  TGridCoord cell = MouseCoord(X, Y);
  // A press below the last row does nothing, not even start a splitter drag.
  if (cell.Y < 0 || cell.Y >= VisibleCount()) return;
  if (Button == mbLeft && ColumnBorderAt(X) == 0) {
    Sizing = true;
    DrawSplitterLine(X);
    SplitX = X;
    return;
  }
  TPropObject* row = VisibleRow(cell.Y);
  // A left press left of the marker's right edge toggles the row; rows without children ignore
  // SetExpanded.
  if (Button == mbLeft && X < row->Indent + ToggleWidth + 2) {
    row->SetExpanded(!row->Expanded);
  } else if (Button == mbLeft && cell.X == 1 && row->IsBoolean) {
    TRect r = CellRect(1, cell.Y);
    // Matches the position DrawCell uses for the check button, so the hit test fits the image.
    CheckRect = Bounds(r.Left + 2, (r.Top + r.Bottom - CheckButtonHeight) / 2, CheckButtonWidth,
                       CheckButtonHeight);
    if (PtInRect(CheckRect, Point(X, Y))) {
      CheckDown = true;
      CheckPressed = true;
      InvalidateRect(Handle(), &CheckRect, false);
    }
  }
  if (cell.Y != Row()) SetRow(cell.Y);
}

void TPropGrid::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  if (CheckDown) {
    bool pressed = PtInRect(CheckRect, Point(X, Y));
    if (pressed != CheckPressed) {
      CheckPressed = pressed;
      InvalidateRect(Handle(), &CheckRect, false);
    }
    return;
  }
  if (Sizing) {
    // The splitter is kept SplitterMargin from each side. With Width 209 it ranges from 32 to 177;
    // std::max keeps the upper bound at least 32 on a narrow grid, since std::clamp needs lo <=
    // hi.
    int32_t x = std::clamp(X, SplitterMargin, std::max(SplitterMargin, Width() - SplitterMargin));
    if (x != SplitX) {
      DrawSplitterLine(SplitX);
      DrawSplitterLine(x);
      SplitX = x;
    }
    return;
  }
  bool leftDown = Shift.Contains(ssLeft);
  // Dragging with the button down moves the current row. Restructuring stops this after an expand
  // or collapse until the button is released, since the rows have shifted under the pointer.
  if (leftDown && !Restructuring) {
    TGridCoord cell = MouseCoord(X, Y);
    if (cell.Y >= 0 && cell.Y < VisibleCount() && cell.Y != Row()) SetRow(cell.Y);
  }
  TCursor shape = ColumnBorderAt(X) == 0 && !leftDown ? crHSplit : crDefault;
  if (shape != Cursor()) SetCursorNow(shape);
}

void TPropGrid::MouseUp(TMouseButton, TShiftState, int32_t X, int32_t Y) {
  Restructuring = false;
  if (CheckDown) {
    CheckDown = false;
    // The check button acts only when the button is released inside it; releasing outside cancels
    // the press.
    if (PtInRect(CheckRect, Point(X, Y))) {
      CheckPressed = false;
      EditCurrentRow();
      InvalidateRect(Handle(), &CheckRect, false);
    } else {
      CheckPressed = false;
    }
    return;
  }
  if (!Sizing) return;
  EndSplitterDrag();
  SuppressWidthChange = true;
  try {
    // The name column ends one pixel past the splitter line, then the value column fills the rest.
    // The flag is cleared even when an exception is thrown.
    SetColWidths(0, SplitX + 1);
    FitValueColumn();
  } catch (...) {
    SuppressWidthChange = false;
    throw;
  }
  SuppressWidthChange = false;
  ColWidthsChanged();
}

void TPropGrid::WMLButtonDblClk(TMessage& Message) {
  TWMMouse mouse(Message);
  TGridCoord cell = MouseCoord(mouse.XPos(), mouse.YPos());
  if (cell.Y < 0 || cell.Y >= VisibleCount()) return;
  if (cell.Y != Row()) SetRow(cell.Y);
  // A double click on a name toggles expansion; on a value it only selects the row.
  if (cell.X == 0) {
    TPropObject* row = VisibleRow(cell.Y);
    row->SetExpanded(!row->Expanded);
  }
}

void TPropGrid::WMWindowPosChanged(TMessage& Message) {
  // The inherited handling runs first, so the new size is in effect before the value column is
  // fitted.
  DispatchFrom(inherited::ClassMessageTable(), Message);
  FitValueColumn();
}

void TPropGrid::Messages(TMessageMap<TPropGrid>& m) {
  m.On<&TPropGrid::WMLButtonDblClk>(WM_LBUTTONDBLCLK);
  m.On<&TPropGrid::WMWindowPosChanged>(WM_WINDOWPOSCHANGED);
  m.On<&TPropGrid::WMEraseBkgnd>(WM_ERASEBKGND);
}
