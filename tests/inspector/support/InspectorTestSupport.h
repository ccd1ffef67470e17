#pragma once
// Shared by the inspector's tests: the inspector's units started, a designed
// form (Form1 with Button1, Button2, Edit1 and Panel1 holding Button3) whose
// designer reports to a real, shown inspector window, and helpers that reach
// the grid's rows and cells with real mouse and key input.

#include <gtest/gtest.h>

#include <QPoint>
#include <string>

#include "DesignerTestSupport.h"
#include "inspector/ObjInsp.h"
#include "inspector/PopList.h"

class TButton;
class TEdit;
class TPanel;

struct TInspectorFixture : ::testing::Test {
  TInspectorFixture();
  ~TInspectorFixture() override;

  TDesignedForm Designed;
  TForm* Form = Designed.Form;
  TButton* Button1;
  TButton* Button2;
  TEdit* Edit1;
  TPanel* Panel1;
  TButton* Button3;
  TObjectInspector* Inspector;
  TObjectEditor* Designer = nullptr;

  // A click on a control of the designed form, as the designer takes it.
  void Click(TControl* control, QPoint at = {5, 5}, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // The listed row with this caption, or -1.
  static int32_t RowOf(TPropGrid* grid, const std::string& caption);
  static TPropObject* RowNamed(TPropGrid* grid, const std::string& caption);
  // A point in the cell (col, row), scrolled into view first; dx counts
  // from the cell's left edge.
  static QPoint CellPoint(TPropGrid* grid, int32_t col, int32_t row, int32_t dx = 20);
  // Presses and releases the left button in a cell.
  static void ClickCell(TPropGrid* grid, int32_t col, int32_t row, int32_t dx = 20);
  // Clicks the value cell of the row with this caption; fails when absent.
  void SelectRow(TPropGrid* grid, const std::string& caption);
  // The in-place editor of the Properties grid.
  TPropInplaceEditor* Editor() const;
  // The names of the listed rows, "Caption,Color,..." (sub-rows included).
  static std::string Captions(TPropGrid* grid);
};

// Types text into control's window as key presses carrying the characters.
void TypeText(TWinControl* control, const std::string& text);
// One key with the text it types (for Backspace, Enter, Escape: their control
// character) sent to control's window.
void TypeKey(TWinControl* control, Qt::Key key, const std::string& text);
