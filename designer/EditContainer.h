#pragma once
// TEditContainer: the stand-in of a non-visual component (a timer, a dialog,
// a menu) on the design surface. Such a component has no window, so the
// designer shows a small square window with the component's glyph in the
// edited control's window, at the position the component keeps in its
// DesignInfo. Selection, hit test, rubber band, moving, copying and deleting
// work on the container; naming and streaming go to its component. It frees
// itself when its component goes.
//
// Also the unit-level glyph lookup that containers and the palette share.

#include <cstdint>

#include "platform/controls/CustomControl.h"
#include "platform/graphics/Bitmap.h"

class TObjectEditor;
class TWriter;

// A container is always this many pixels wide and high.
inline constexpr int32_t ContainerSize = 28;

class TEditContainer : public TCustomControl {
  MORVANE_CLASS(TEditContainer, TCustomControl)
  MORVANE_MESSAGE_TABLE(TEditContainer)

 public:
  // No owner: the container lives in the designer's Containers list and in
  // the edited control's window, not among the form's components.
  TEditContainer(TObjectEditor* ADesigner, TComponent* AComponent);
  ~TEditContainer() override;

  TComponent* Component;
  TObjectEditor* Designer;

  // Renames the component: the container itself has no name of its own.
  void SetName(const std::string& NewName) override;
  // Writes the component, so that a writer given a container copies what it
  // stands for.
  void WriteState(TWriter* Writer) override;
  // The size stays ContainerSize whatever is asked.
  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
  // Left and Top from the component's DesignInfo.
  void PositionFromDesignInfo();

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void Paint() override;
  void WMWindowPosChanging(TMessage& Message);
  void WMWindowPosChanged(TMessage& Message);
};

// DesignInfo packing: left in the low 16 bits, top in the high 16 bits,
// both unsigned. Positions outside 0..65535 are kept inside that range, so a
// container moved off the left or top edge comes back at the edge rather
// than 65535 pixels away.
int32_t PackDesignInfo(int32_t Left, int32_t Top);
TPoint UnpackDesignInfo(int32_t DesignInfo);

// The glyph of a component class; the bitmap stays owned by whoever made it.
using TGetComponentBitmapProc = TBitmap* (*)(TClass ComponentClass);
extern TGetComponentBitmapProc GetComponentBitmapProc;
// The program's "DEFAULT" glyph (a drawn one when the program has none).
extern TBitmap* DefaultComponentBitmap;

// The designer's own lookup: the program's bitmap resource named after the
// class or its nearest ancestor that has one, else DefaultComponentBitmap.
TBitmap* GetDesignerComponentBitmap(TClass ComponentClass);

// Unit start-up and shut-down of the glyphs (run by ObjEdit's).
void InitializeContainerGlyphs();
void FinalizeContainerGlyphs();
