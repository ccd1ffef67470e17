// The edit box over the current row's value: its
// ellipsis or drop-down button, when typed text reaches the property, and
// the drop-down list of values.

#include <algorithm>

#include "inspector/ObjDraw.h"
#include "inspector/ObjInsp.h"
#include "inspector/PopList.h"
#include "platform/classes/Strings.h"
#include "platform/controls/Screen.h"
#include "platform/design/IdentEditors.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DrawFunctions.h"
#include "platform/windows/Windows.h"

namespace {

// The list of values opens at most this many rows high.
constexpr int32_t MaxDropDownRows = 8;

}  // namespace

// The button is as wide as a vertical scroll bar, as the system reports it.
TPropInplaceEditor::TPropInplaceEditor(TComponent* AOwner)
    : TInplaceEdit(AOwner), List(new TPopupListbox(this)), ButtonWidth(GetSystemMetrics(SM_CXVSCROLL)) {
  // The button and the colour swatch are painted around the native text.
  FControlState.Include(csCustomPaint);
  List->SetParent(this);
  List->SetColor(Color());
  // The list refuses to close on cancel mode only when the control carried in LParam is this
  // editor.
  List->OnCancelMode = [this](TObject*, const TMessage& message, bool& canClose) {
    canClose = reinterpret_cast<TControl*>(message.LParam) != this;
  };
  List->OnSendValue = [this](TObject* sender, int32_t kind, std::string& s, int32_t& offset, bool& autoSend) {
    ListSendValue(sender, kind, s, offset, autoSend);
  };
}

TPropGrid* TPropInplaceEditor::PropGrid() const { return static_cast<TPropGrid*>(Grid()); }

// Null when there is no grid or when the grid's row (for example -1) is outside the visible rows.
TPropObject* TPropInplaceEditor::CurrentRow() const {
  TPropGrid* grid = PropGrid();
  if (!grid || grid->Row() < 0 || grid->Row() >= grid->VisibleCount()) return nullptr;
  return grid->VisibleRow(grid->Row());
}

// The editor's class is compared exactly, so only TColorProperty rows get the swatch.
bool TPropInplaceEditor::EditsColor() const {
  TPropObject* row = CurrentRow();
  return row && row->Editor->ClassType() == TColorProperty::StaticClass();
}

// The rightmost ButtonWidth pixels at full height; this is computed whatever ButtonKind is, so
// callers check the kind.
TRect TPropInplaceEditor::ButtonRect() const {
  return Rect(ClientWidth() - ButtonWidth, 0, ClientWidth(), ClientHeight());
}

// Repaints only when the kind really changes.
void TPropInplaceEditor::SetButtonKind(TButtonKind Kind) {
  if (Kind == ButtonKind) return;
  ButtonKind = Kind;
  Invalidate();
}

// Attributes are read again only when the grid row differs from LastRow; ForgetRow sets -1 to
// force a fresh read. paValueList takes precedence over paDialog, so a row with both gets the
// drop-down button.
void TPropInplaceEditor::UpdateContents() {
  TPropGrid* grid = PropGrid();
  TPropObject* row = CurrentRow();
  if (grid && row && grid->Row() != LastRow) {
    LastRow = grid->Row();
    TPropertyAttributes attributes = row->Editor->GetAttributes();
    ReadOnly = attributes.Contains(paReadOnly);
    TButtonKind kind = attributes.Contains(paValueList) ? bkDropDown
                       : attributes.Contains(paDialog)  ? bkEllipsis
                                                        : bkNone;
    SetButtonKind(kind);
    if (kind == bkDropDown) {
      // The event is cleared first, so a row without a drawer does not keep a previous row's
      // painting.
      List->OnDrawItem = {};
      Drawer = FindValueListDrawer(row->Editor);
      if (Drawer) {
        DrawerOf(Drawer)->Prepare(List);
        List->OnDrawItem = DrawItemEventOf(Drawer);
      }
    }
  }
  // Runs after the attributes are applied, so the inherited update sees the new ReadOnly and
  // button.
  inherited::UpdateContents();
}

// Example: Width 120, Height 18, a drop-down button 17 wide and a colour row give the text
// rectangle (20, 2, 101, 18).
void TPropInplaceEditor::BoundsChanged() {
  TRect r = Rect(2, 2, Width() - 2, Height());
  if (ButtonKind != bkNone) r.Right -= ButtonWidth;
  if (EditsColor()) r.Left += Height();
  SetTextRect(r);
}

void TPropInplaceEditor::PaintWindow(HDC DC) {
  // The native edit paints its whole window, so the button and the swatch go
  // on top of it afterwards; the text rectangle keeps the text clear of them.
  inherited::PaintWindow(DC);
  TCanvas canvas;
  canvas.SetHandle(DC);
  if (ButtonKind != bkNone) {
    TRect r = ButtonRect();
    if (ButtonKind == bkDropDown) {
      UINT state = DFCS_SCROLLCOMBOBOX;
      if (Pressed) state |= DFCS_FLAT | DFCS_PUSHED;
      if (!List) state |= DFCS_INACTIVE;
      DrawFrameControl(DC, &r, DFC_SCROLL, state);
    } else {
      TRect edge = r;
      DrawEdge(DC, &edge, EDGE_RAISED, BF_RECT | BF_MIDDLE | (Pressed ? BF_FLAT : 0));
      // Three square dots of w pixels, 2w apart; with Height 18 and a 17-wide button, w = 2 and a
      // = 7, and pressing shifts the dots one pixel right and down.
      int32_t w = std::max(1, Height() / 8);
      int32_t a = r.Width() / 2 - 1 + (Pressed ? 1 : 0);
      canvas.Brush()->SetColor(clBlack);
      for (int32_t dx : {-2 * w, 0, 2 * w})
        canvas.FillRect(Bounds(r.Left + a + dx, r.Top + a, w, w));
    }
  }
  if (EditsColor()) {
    int32_t h = Height();
    // ColorToRGB turns a system colour into the RGB value it currently stands for, so the swatch
    // shows the real colour.
    canvas.Brush()->SetColor(static_cast<TColor>(ColorToRGB(static_cast<TColor>(CurrentRow()->Editor->GetOrdValue()))));
    canvas.Pen()->SetColor(clBlack);
    canvas.Pen()->SetStyle(psSolid);
    canvas.Pen()->SetWidth(1);
    canvas.Rectangle(2, 1, h, h - 1);
  }
  // The local canvas only borrowed the DC, so it is detached before the canvas goes away.
  canvas.SetHandle(nullptr);
}

void TPropInplaceEditor::KeyDown(WORD& Key, TShiftState Shift) {
  TPropObject* row = CurrentRow();
  switch (Key) {
    // Enter writes the text straight to the row and zeroes Key so the grid does not act on it as
    // well.
    case VK_RETURN:
      if (row) row->SetValue(Text());
      SetModified(false);
      Key = 0;
      return;
    // Escape discards the typing by reloading the property's value.
    case VK_ESCAPE:
      if (row) SetText(row->GetValue());
      SelectAll();
      SetModified(false);
      Key = 0;
      return;
    case VK_HOME:
    case VK_END:
    case VK_LEFT:
    case VK_RIGHT:
      // The caret moves; the grid does not get them.
      TCustomEdit::KeyDown(Key, Shift);
      return;
    default: inherited::KeyDown(Key, Shift);
  }
}

// ReadOnly comes from paReadOnly in UpdateContents; typed characters are dropped before the edit
// sees them.
void TPropInplaceEditor::KeyPress(char& Key) {
  if (ReadOnly) {
    Key = 0;
    return;
  }
  inherited::KeyPress(Key);
}

// Only the button area is repainted, and only when the state flips; StopTracking passes (-1, -1)
// to force the state off.
void TPropInplaceEditor::UpdatePressed(int32_t X, int32_t Y) {
  bool pressed = PtInRect(ButtonRect(), Point(X, Y));
  if (pressed == Pressed) return;
  Pressed = pressed;
  if (HandleAllocated()) {
    TRect r = ButtonRect();
    InvalidateRect(Handle(), &r, false);
  }
}

void TPropInplaceEditor::StopTracking() {
  if (!Tracking) return;
  UpdatePressed(-1, -1);
  Tracking = false;
  SetMouseCapture(false);
}

void TPropInplaceEditor::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  // The mouse is captured so the moves and the release still arrive here when the pointer leaves
  // the button.
  if (Button == mbLeft && ButtonKind != bkNone && PtInRect(ButtonRect(), Point(X, Y))) {
    Tracking = true;
    SetMouseCapture(true);
    UpdatePressed(X, Y);
  }
  inherited::MouseDown(Button, Shift, X, Y);
}

void TPropInplaceEditor::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  if (Tracking) UpdatePressed(X, Y);
  inherited::MouseMove(Shift, X, Y);
}

void TPropInplaceEditor::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  // Pressed is read before StopTracking clears it: the action happens only when the release is
  // over the button.
  bool wasPressed = Pressed;
  StopTracking();
  if (Button == mbLeft && wasPressed) {
    if (ButtonKind == bkEllipsis) {
      PropGrid()->EditCurrentRow();
    } else if (ButtonKind == bkDropDown) {
      if (List->DroppedDown)
        CloseUp(false);
      else
        DropDown();
    }
  }
  inherited::MouseUp(Button, Shift, X, Y);
}

// The inherited handling runs first; a double-click on the text, not on the button, runs the
// grid's EditCurrentRow.
void TPropInplaceEditor::WMLButtonDblClk(TMessage& Message) {
  DispatchFrom(inherited::ClassMessageTable(), Message);
  TWMMouse mouse(Message);
  if (!PtInRect(ButtonRect(), Point(mouse.XPos(), mouse.YPos())) && PropGrid()) PropGrid()->EditCurrentRow();
}

// The message carries no position, so the pointer is read from the screen; Result 1 keeps the
// arrow over the button.
void TPropInplaceEditor::WMSetCursor(TMessage& Message) {
  POINT p;
  GetCursorPos(&p);
  TPoint at = ScreenToClient(Point(p.X, p.Y));
  if (ButtonKind != bkNone && PtInRect(ButtonRect(), at)) {
    ::SetCursor(Screen->Cursors(crArrow));
    Message.Result = 1;
    return;
  }
  DispatchFrom(inherited::ClassMessageTable(), Message);
}

// Ends any button press and the mouse capture when the mode is cancelled, then passes the message
// on.
void TPropInplaceEditor::WMCancelMode(TMessage& Message) {
  StopTracking();
  DispatchFrom(inherited::ClassMessageTable(), Message);
}

void TPropInplaceEditor::DropDown() {
  TPropObject* row = CurrentRow();
  if (!row) return;
  TStrings* items = List->Items();
  items->BeginUpdate();
  // EndUpdate also runs when GetValues throws, so the list is not left in update mode before the
  // exception goes on.
  try {
    items->Clear();
    row->Editor->GetValues([items](const std::string& value) { items->Add(value); });
  } catch (...) {
    items->EndUpdate();
    throw;
  }
  items->EndUpdate();
  // The height is capped at 8 rows; e.g. 12 values of height 16 give 8 * 16 + 2 = 130 pixels, and
  // the cursor drawer's 32-pixel rows give 258. The current text selects its entry, or none when
  // it is absent.
  int32_t rows = std::min(items->Count(), MaxDropDownRows);
  List->SetItemIndex(items->IndexOf(Text()));
  TPoint pos = ClientToScreen(Point(0, 0));
  List->PopupAt(PropGrid(), Handle(), pos, Height(), Width(), rows * List->ItemHeight() + 2);
}

void TPropInplaceEditor::CloseUp(bool Accept) { List->CloseUp(Accept); }

// Unchanged text commits nothing. Otherwise Modified is set so CommitEdit applies the new text,
// then it is cleared because the property now holds it.
void TPropInplaceEditor::ListSendValue(TObject*, int32_t, std::string& S, int32_t&, bool& AutoSend) {
  AutoSend = false;
  if (Text() == S) return;
  SetText(S);
  SetModified(true);
  PropGrid()->CommitEdit();
  SetModified(false);
}

void TPropInplaceEditor::SyncText() {
  TPropObject* row = CurrentRow();
  if (!row) return;
  std::string value = row->GetValue();
  if (value == Text()) return;
  // SetText may change Modified, so the flag is kept across the refresh.
  bool modified = Modified();
  SetText(value);
  SetModified(modified);
}

// DrawerOf(null) answers null, so with no drawer this does nothing.
void TPropInplaceEditor::RestoreDrawer() {
  if (const TValueListDrawer* drawer = DrawerOf(Drawer)) drawer->Restore(List);
}

// Each of these handlers passes its message on to the inherited table; only WMSetCursor over the
// button stops there.
void TPropInplaceEditor::Messages(TMessageMap<TPropInplaceEditor>& m) {
  m.On<&TPropInplaceEditor::WMLButtonDblClk>(WM_LBUTTONDBLCLK);
  m.On<&TPropInplaceEditor::WMSetCursor>(WM_SETCURSOR);
  m.On<&TPropInplaceEditor::WMCancelMode>(WM_CANCELMODE);
}
