/*
 * Starts the inspector's units once for the whole test program and builds the shared fixture: a
 * designed form with five controls, a shown inspector, and a designer that reports to it. The key
 * helpers send real Qt press and release events to a control's window. The click helpers process
 * pending events afterwards, so the designer and the grid have reacted before a test checks them.
 * Row lookups use only the grid's visible rows, so a sub-property of a collapsed row has no row
 * number.
 */
#include "InspectorTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "inspector/ObjDraw.h"
#include "platform/controls/extctrls/Panel.h"
#include "platform/controls/stdctrls/Button.h"
#include "platform/controls/stdctrls/Edit.h"
#include "platform/windows/QtWindows.h"

namespace {

class TInspectorEnvironment : public ::testing::Environment {
 public:
  // The units need no application: they load bitmaps and register a form
  // resource, so this runs in whatever order the environments are set up.
  void SetUp() override {
    InitializeObjDraw();
    InitializeObjInsp();
  }
  void TearDown() override {
    FinalizeObjInsp();
    FinalizeObjDraw();
  }
};

// gtest takes the environment at static initialisation and owns it from then on; the variable only
// forces the registration.
[[maybe_unused]] ::testing::Environment* const Environment =
    ::testing::AddGlobalTestEnvironment(new TInspectorEnvironment);

// Maps a typed character to its Qt key. Letters map to the same key whatever their case, and any
// other character gets Key_unknown while TypeKey still sends its text.
Qt::Key KeyOf(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<Qt::Key>(Qt::Key_A + (c - 'a'));
  if (c >= 'A' && c <= 'Z') return static_cast<Qt::Key>(Qt::Key_A + (c - 'A'));
  if (c >= '0' && c <= '9') return static_cast<Qt::Key>(Qt::Key_0 + (c - '0'));
  if (c == ' ') return Qt::Key_Space;
  if (c == '-') return Qt::Key_Minus;
  return Qt::Key_unknown;
}

}  // namespace

void TypeKey(TWinControl* control, Qt::Key key, const std::string& text) {
  QWidget* widget = WindowWidget(control->Handle());
  QString characters = QString::fromStdString(text);
  // Shift is set only when the text starts with an uppercase letter; in "Hello", "H" gets Shift
  // and "e" does not.
  Qt::KeyboardModifiers modifiers =
      !text.empty() && text[0] >= 'A' && text[0] <= 'Z' ? Qt::ShiftModifier : Qt::NoModifier;
  QKeyEvent press(QEvent::KeyPress, key, modifiers, characters);
  // sendEvent delivers the press at once, and the release follows it, as a real keystroke does.
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, characters);
  QApplication::sendEvent(widget, &release);
}

void TypeText(TWinControl* control, const std::string& text) {
  for (char c : text) TypeKey(control, KeyOf(c), std::string(1, c));
}

TInspectorFixture::TInspectorFixture() {
  Button1 = AddControl<TButton>(Form, Form, "Button1", 16, 16, 80, 24);
  Button1->SetCaption("Button1");
  Button2 = AddControl<TButton>(Form, Form, "Button2", 120, 16, 80, 24);
  Button2->SetCaption("Button2");
  Edit1 = AddControl<TEdit>(Form, Form, "Edit1", 16, 100, 120, 24);
  Panel1 = AddControl<TPanel>(Form, Form, "Panel1", 200, 100, 150, 100);
  Button3 = AddControl<TButton>(Form, Panel1, "Button3", 10, 10, 60, 24);
  // The inspector is made and shown before CreateDesigner, which is given it.
  Inspector = new TObjectInspector(nullptr);
  Inspector->SetBounds(460, 40, 260, 520);
  Inspector->Show();
  ProcessEvents();
  Designer = CreateDesigner(Form, Inspector);
  ProcessEvents();
}

TInspectorFixture::~TInspectorFixture() {
  // The designer's edit control is cleared while the inspector still exists.
  if (Designer) Designer->SetEditControl(nullptr);
  ProcessEvents();
  Inspector->Free();
  ProcessEvents();
}

void TInspectorFixture::Click(TControl* control, QPoint at, Qt::KeyboardModifiers modifiers) {
  MousePress(control, at, modifiers);
  MouseRelease(control, at, modifiers);
  ProcessEvents();
}

int32_t TInspectorFixture::RowOf(TPropGrid* grid, const std::string& caption) {
  for (int32_t i = 0; i < grid->VisibleCount(); ++i)
    if (grid->VisibleRow(i)->Caption == caption) return i;
  return -1;
}

TPropObject* TInspectorFixture::RowNamed(TPropGrid* grid, const std::string& caption) {
  int32_t index = RowOf(grid, caption);
  return index < 0 ? nullptr : grid->VisibleRow(index);
}

QPoint TInspectorFixture::CellPoint(TPropGrid* grid, int32_t col, int32_t row, int32_t dx) {
  // The grid scrolls only when the row is outside the visible rows, so CellRect is taken for a row
  // on screen.
  if (row < grid->TopRow() || row >= grid->TopRow() + grid->VisibleRowCount()) grid->SetTopRow(row);
  TRect r = grid->CellRect(col, row);
  // The point is at mid-height; for example, a cell from Top 40 to Bottom 56 gives y 48.
  return QPoint(r.Left + dx, (r.Top + r.Bottom) / 2);
}

void TInspectorFixture::ClickCell(TPropGrid* grid, int32_t col, int32_t row, int32_t dx) {
  QPoint at = CellPoint(grid, col, row, dx);
  MousePress(grid, at);
  MouseRelease(grid, at);
  ProcessEvents();
}

void TInspectorFixture::SelectRow(TPropGrid* grid, const std::string& caption) {
  int32_t row = RowOf(grid, caption);
  // A missing row fails the test and returns from this helper before any click.
  ASSERT_GE(row, 0) << "no row " << caption;
  // Right of a check button, so that a truth value is not toggled.
  ClickCell(grid, 1, row, 40);
  // The click must make the row current; this also checks that the click reached the value cell.
  ASSERT_EQ(grid->Row(), row);
}

TPropInplaceEditor* TInspectorFixture::Editor() const { return Inspector->PropGrid->PropEditor(); }

std::string TInspectorFixture::Captions(TPropGrid* grid) {
  std::string names;
  for (int32_t i = 0; i < grid->VisibleCount(); ++i)
    names += (names.empty() ? "" : ",") + grid->VisibleRow(i)->Caption;
  return names;
}
