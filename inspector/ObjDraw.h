#pragma once
// These classes paint the items of a property's list of values:
// a colour swatch before each colour name, the cursor's image before each
// cursor name. A drawer is chosen by the exact class of the property editor.

#include <cstdint>

#include "platform/controls/stdctrls/ListBox.h"
#include "platform/rtti/Object.h"

class TBitmap;
class TPropertyEditor;

// Drawers are used through their class: TClass references of this class
// and its descendants, whose operations act on the list they are given and
// keep no state of their own.
class TValueListDrawer : public TObject {
  MORVANE_CLASS(TValueListDrawer, TObject)

 public:
  TValueListDrawer() = default;
  // A row that uses the drawer became current.
  virtual void Prepare(TListBox* List) const;
  // The current row changed again.
  virtual void Restore(TListBox* List) const;
  // The list's draw-item event.
  virtual void DrawItem(TWinControl* Control, int32_t Index, TRect Rect, TOwnerDrawState State) const;
};

// A swatch of the colour, then the colour's name.
class TColorDrawer : public TValueListDrawer {
  MORVANE_CLASS(TColorDrawer, TValueListDrawer)

 public:
  TColorDrawer() = default;
  void DrawItem(TWinControl* Control, int32_t Index, TRect Rect, TOwnerDrawState State) const override;
};

// 32-pixel rows with the cursor's image, then the cursor's name.
class TCursorDrawer : public TValueListDrawer {
  MORVANE_CLASS(TCursorDrawer, TValueListDrawer)

 public:
  TCursorDrawer() = default;
  void Prepare(TListBox* List) const override;
  void Restore(TListBox* List) const override;
  void DrawItem(TWinControl* Control, int32_t Index, TRect Rect, TOwnerDrawState State) const override;
};

// The operations of a drawer class.
const TValueListDrawer* DrawerOf(TClass DrawerClass);
// The draw-item event that runs DrawerClass's DrawItem.
TDrawItemEvent DrawItemEventOf(TClass DrawerClass);

// The drawer for editors of exactly EditorClass; answers the drawer that was
// registered before, or DrawerClass when there was none.
TClass RegisterValueListDrawer(TClass EditorClass, TClass DrawerClass);
// The drawer registered for the editor object's own class (not inherited),
// or null.
TClass FindValueListDrawer(TPropertyEditor* Editor);

// 21 cursor images of 32 x 32, one above the other (resource CRBITMAP).
extern TBitmap* CursorImages;

// Unit start-up and shut-down: the registry with the colour and cursor
// drawers, and the cursor images.
void InitializeObjDraw();
void FinalizeObjDraw();
