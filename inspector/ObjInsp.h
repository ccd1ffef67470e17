#pragma once
// The inspector: a tool window with a drop-down of the root's components and two pages,
// Properties and Events, each listing names beside values. A row wraps one
// property editor of the platform; the grid paints names and values, expand
// markers, check buttons for truth values and colour swatches, and places an
// edit box over the current value.
//
// The implementation is split by concern:
//   ObjInspRows.cpp      rows, row lists, filling the pages, expanding, refreshing
//   ObjInspGrid.cpp      the grid: construction, painting, mouse, splitter, bitmaps
//   ObjInspEditor.cpp    the edit box over the current value and its button
//   ObjInspForm.cpp      the window's form resource
//   ObjInspector.cpp     the window and what the designer asks of it
//   ObjInspSelector.cpp  the drop-down of the root's components

#include <cstdint>
#include <string>
#include <vector>

#include "designer/ObjIntf.h"
#include "platform/controls/grids/DrawGrid.h"
#include "platform/controls/grids/InplaceEdit.h"
#include "platform/controls/stdctrls/CustomEdit.h"
#include "platform/core/List.h"
#include "platform/design/PropertyEditor.h"

class TPropGrid;
class TPropList;
class TObjectInspector;
class TPopupListbox;
class TPageControl;
class TTabSheet;
class TPopupMenu;
class TMenuItem;
class TBitmap;
class TEdit;

// Sizes of the inspector's bitmaps.
constexpr int32_t CheckButtonWidth = 21;
constexpr int32_t CheckButtonHeight = 15;
constexpr int32_t MarkerWidth = 9;
constexpr int32_t MarkerHeight = 9;
// Pixels a sub-row is indented further than its parent row.
constexpr int32_t SubRowIndent = 8;

// One row of a page: a property editor and how it is shown.
class TPropObject : public TObject {
  MORVANE_CLASS(TPropObject, TObject)

 public:
  TPropObject();
  // Releases the editor, the sub-rows and the texts.
  ~TPropObject() override;

  // Takes Editor over; appends the row to Parent's Children when given, and
  // reads the value. Rows are made from a row class, then given this.
  void Create(TPropObject* Parent, TPropertyEditor* AEditor, const std::string& ACaption,
              TPropGrid* AGrid);

  // Owned.
  TPropertyEditor* Editor = nullptr;
  // The sub-property rows, in the order they were delivered; owned.
  TPropList* Children;
  bool Expanded = false;
  TPropGrid* Grid = nullptr;
  std::string Caption;
  // The value as last read; decides only which cells a refresh repaints.
  std::string ValueText;
  int32_t Indent = 0;
  // Fixed at creation: a non-text value that reads "True" or "False".
  bool IsBoolean = false;

  // The editor's value, read afresh every time.
  virtual std::string GetValue();
  virtual void SetValue(const std::string& Text);
  // Runs the editor's own dialog (the ellipsis button, a double-click).
  void EditValue();

  void SetExpanded(bool Value);
  // Reads the value; true when it differs from ValueText (which takes it).
  bool UpdateValueText();
  bool IsTrue();
  bool HasChildren() const;
};

// A row of the Events page.
class TMethodObject : public TPropObject {
  MORVANE_CLASS(TMethodObject, TPropObject)

 public:
  TMethodObject() = default;
};

// A list of rows that owns them: clearing or destroying it releases every
// row, first to last.
class TPropList : public TList {
 public:
  TPropList() = default;
  ~TPropList() override;
  void Clear() override;
  TPropObject* Row(int32_t index) const { return static_cast<TPropObject*>(Get(index)); }
};

// The edit box over the current row's value, with an ellipsis button for
// editors that open a dialog and a drop-down button for value lists.
class TPropInplaceEditor : public TInplaceEdit {
  MORVANE_CLASS(TPropInplaceEditor, TInplaceEdit)
  MORVANE_MESSAGE_TABLE(TPropInplaceEditor)

 public:
  explicit TPropInplaceEditor(TComponent* AOwner);

  // The button shown at the right end (inside the class: the platform's
  // bevel kinds already use bkNone).
  enum TButtonKind { bkNone, bkEllipsis, bkDropDown };

  // Owned; its parent control is the editor.
  TPopupListbox* List;
  int32_t ButtonWidth;
  TButtonKind ButtonKind = bkNone;
  bool Tracking = false;
  bool Pressed = false;
  // The class that paints the current row's list of values (a TValueListDrawer).
  TClass Drawer = nullptr;
  // The grid row whose attributes were last read; -1: none.
  int32_t LastRow = -1;
  bool ReadOnly = false;

  TPropObject* CurrentRow() const;
  TPropGrid* PropGrid() const;
  void DropDown();
  void CloseUp(bool Accept);
  void SetButtonKind(TButtonKind Kind);
  // Shows the current row's value when it differs from the text.
  void SyncText();
  void ForgetRow() { LastRow = -1; }
  void RestoreDrawer();
  void StopTracking();
  void UpdatePressed(int32_t X, int32_t Y);
  TRect ButtonRect() const;

  void UpdateContents() override;

 protected:
  void BoundsChanged() override;
  void PaintWindow(HDC DC) override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void WMLButtonDblClk(TMessage& Message);
  void WMSetCursor(TMessage& Message);
  void WMCancelMode(TMessage& Message);

 private:
  bool EditsColor() const;
  void ListSendValue(TObject* Sender, int32_t Kind, std::string& S, int32_t& Offset,
                     bool& AutoSend);
};

// The grid of one inspector page.
class TPropGrid : public TDrawGrid {
  MORVANE_CLASS(TPropGrid, TDrawGrid)
  MORVANE_MESSAGE_TABLE(TPropGrid)

 public:
  using TConstructorArg = TComponent*;
  // AOwner must be the inspector; the grid sits on APage.
  explicit TPropGrid(TComponent* AOwner, TTabSheet* APage = nullptr);
  ~TPropGrid() override;

  TObjectInspector* Inspector;
  TPropList* TopRows;
  // The rows in display order; entry i is grid row i. Not owning.
  TList* VisibleRows;
  bool Sizing = false;
  int32_t SplitX = 0;
  int32_t ToggleWidth;
  bool Restructuring = false;
  bool SuppressWidthChange = false;
  TRect CheckRect;
  bool CheckDown = false;
  bool CheckPressed = false;

  TPropObject* VisibleRow(int32_t Index) const;
  int32_t VisibleCount() const { return VisibleRows->Count(); }
  TPropInplaceEditor* PropEditor() const;

  // The row model.
  void ClearRows();
  void BuildVisibleRows();
  // Keeps the rows whose caption contains Text (any case), and those with a
  // sub-property that does, shown open; empty shows every row.
  void SetFilterText(const std::string& Text);
  const std::string& FilterText() const { return FFilterText; }
  void InsertChildRows(TPropObject* Row);
  void RemoveChildRows(TPropObject* Row);
  void RefreshValues();
  void SetRowValue(int32_t Index, const std::string& Text, bool AutoOnly);
  // Applies the edit box's modified text to the current row.
  void CommitEdit();

  void FinishFill(bool Active);
  void ShowEditorForRow(TPropObject* Row);
  void EditCurrentRow();
  void FitValueColumn();
  int32_t ColumnBorderAt(int32_t X) const;
  void DrawSplitterLine(int32_t X);
  void EndSplitterDrag();

 protected:
  TInplaceEdit* CreateEditor() override;
  bool SelectCell(int32_t ACol, int32_t ARow) override;
  std::string GetEditText(int32_t ACol, int32_t ARow) override;
  void SetEditText(int32_t ACol, int32_t ARow, const std::string& Value) override;
  void ColWidthsChanged() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void WMLButtonDblClk(TMessage& Message);
  void WMWindowPosChanged(TMessage& Message);
  void WMEraseBkgnd(TMessage& Message) { Message.Result = 1; }

 private:
  // Inserts the listed descendants of Row at Position; answers how many.
  int32_t InsertListed(TPropObject* Row, int32_t& Position);
  void RemoveListed(TPropObject* Row, int32_t Position);
  void SetCursorNow(TCursor Shape);
  bool ShowsTopRow(TPropObject* Row) const;
  void AddFilteredRow(TPropObject* Row);
  // Lower case.
  std::string FFilterText;
  // Rows the filter opened to show a matching sub-property.
  std::vector<TPropObject*> FFilterOpened;
};

// The grid of the Events page.
class TMethodGrid : public TPropGrid {
  MORVANE_CLASS(TMethodGrid, TPropGrid)

 public:
  explicit TMethodGrid(TComponent* AOwner, TTabSheet* APage = nullptr) : TPropGrid(AOwner, APage) {}
};

// The drop-down of components: an edit that cannot be typed into, showing the
// inspected component, with a drop-down button and list of every component
// of the root.
class TCompsCombo : public TCustomEdit {
  MORVANE_CLASS(TCompsCombo, TCustomEdit)
  MORVANE_MESSAGE_TABLE(TCompsCombo)

 public:
  explicit TCompsCombo(TComponent* AOwner);

  // Owned; its parent is the selector.
  TPopupListbox* List;
  int32_t ButtonWidth;
  bool Tracking = false;
  bool Pressed = false;
  // An entry was chosen.
  TNotifyEvent OnChange;

  TStrings* Items() const;
  int32_t ItemIndex() const;
  // Selects I and notifies when it changes.
  void SetItemIndex(int32_t I);
  // Selects I without notification.
  void SelectIndex(int32_t I);
  void DropDown();
  void CloseUp();
  TRect ButtonRect() const;

 protected:
  void CreateWnd() override;
  void PaintWindow(HDC DC) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void WMSize(TMessage& Message);
  void WMDiscard(TMessage& Message) { Message.Result = 0; }
  void WMSetCursor(TMessage& Message);
  void WMCancelMode(TMessage& Message);

 private:
  void StopTracking();
};

// Consulted for every property editor before its row is made: Accept false
// drops the property with its sub-properties, Name is the row's caption.
using TFilterPropertyEvent = TEvent<void(TPersistent* Component, TPropertyEditor* Editor,
                                         std::string& Name, bool& Accept)>;

class TObjectInspector : public TObjInspector {
  MORVANE_CLASS(TObjectInspector, TObjInspector)

 public:
  // The form from its resource, with no owner (AOwner is not passed on),
  // then InitInspector with TObjEditor.
  explicit TObjectInspector(TComponent* AOwner);
  // The same with a designer class of the host's.
  static TObjectInspector* CreateWithEditor(TClass EditorClass);
  // Releases the selection and the default designer.
  ~TObjectInspector() override;
  static void Publish(TPublisher<TObjectInspector>& p);

  // The components of the form resource.
  TPageControl* PropBook = nullptr;
  TTabSheet* PropSheet = nullptr;
  TTabSheet* MethodSheet = nullptr;
  TPopupMenu* LocalPopupMenu = nullptr;
  TMenuItem* Revert = nullptr;
  TMenuItem* Expand = nullptr;
  TMenuItem* Collapse = nullptr;
  TMenuItem* miStayontop = nullptr;
  TMenuItem* miHide = nullptr;
  TMenuItem* Help1 = nullptr;

  // Owned; nil when nothing is inspected.
  TComponentList* Selection = nullptr;
  TObjEditor* Designer = nullptr;
  // Owned.
  TObjEditor* DefaultDesigner = nullptr;
  TPropGrid* PropGrid = nullptr;
  TMethodGrid* MethodGrid = nullptr;
  // The search boxes above the rows of each page.
  TEdit* PropFilter = nullptr;
  TEdit* MethodFilter = nullptr;
  TComponent* Root = nullptr;
  TCompsCombo* Selector = nullptr;
  // Components inserted between BeginUpdate and EndUpdate.
  TList* PendingComponents = nullptr;
  bool SortByDeclaration = false;
  TFilterPropertyEvent OnFilterProperty;

  virtual void InitInspector(TClass EditorClass);

  // The inspector contract, in slot order.
  TComponent* GetRoot() override;
  void SetRoot(TComponent* R) override;
  TComponentList* GetSelection() override;
  TObjEditor* GetEditor() override;
  void SetEditor(TObjEditor* E) override;
  void RefreshValues() override;
  void InspectObject(TPersistent* Instance) override;
  void SetSelections(TComponentList* L) override;
  void ClearSelection() override;
  void BeginUpdate() override;
  void EndUpdate() override;
  void GetSelections(TComponentList* List) override;
  void ComponentRenamed(TComponent* Component, const std::string& CurName,
                        const std::string& NewName) override;

  // Form handlers.
  void FormCreate(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void CompsChange(TObject* Sender);
  void miStayontopClick(TObject* Sender);
  void miHideClick(TObject* Sender);

  void FillGrid(TTabSheet* Sheet, TPropGrid* Grid, TTypeKinds Filter, TClass RowClass);
  void AddPropertyRow(TPropertyEditor* Editor);
  void DrawCell(TObject* Sender, int32_t ACol, int32_t ARow, TRect Rect, TGridDrawState State);
  void UpdateSelectorText(TComponentList* L);
  void ClearGrids();
  void RefreshAll();
  std::string FormatSelectorEntry(TComponent* Component, const std::string& Name);
  void AddToSelector(TComponent* Component);
  void SetStayOnTop(bool Value);
  TEdit* MakeFilterBox(TTabSheet* Sheet, TPropGrid* Grid, const std::string& Name);
  // The grid being filled, valid only while a fill runs.
  TPropGrid* FillingGrid() const { return FFillGrid; }

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  TObjectInspector(TComponent* AOwner, TClass EditorClass);
  int32_t SelectorIndexOf(TPersistent* Instance) const;
  bool Selects(TPersistent* Instance) const;
  // The fill state.
  TPropObject* FFillParent = nullptr;
  TPropGrid* FFillGrid = nullptr;
  TClass FFillRowClass = nullptr;
};

// True when the editor's value (of its first component) is its property's
// default: what a form file would not write. Other values are drawn in bold.
bool ValueIsDefault(TPropertyEditor* Editor);

// Unit start-up: the inspector's bitmaps (they come from the program's
// resources when it has them) and the form resource. Shut-down releases them.
void InitializeObjInsp();
void FinalizeObjInsp();
// The shared bitmaps, by their resource names.
TBitmap* InspectorBitmap(const char* Name);
