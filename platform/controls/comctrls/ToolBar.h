#pragma once
// TToolBar: a row of tool buttons, aligned to the top of its parent by
// default. It places its buttons left to right in their order, each as wide
// as ButtonWidth (a drop-down button wider by its arrow, a separator its own
// width) and as high as ButtonHeight, inside its edges and BorderWidth; with
// AutoSize it is as high as its buttons. A button with Wrap ends its row;
// a Wrapable bar also starts a new row for a button that would pass its
// right edge. Buttons show the image of their ImageIndex from Images, and
// their captions when ShowCaptions holds or there is no image to show: under
// the image, or beside it in a List bar.

#include <vector>

#include "platform/controls/Controls.h"

class TToolButton;
class TCustomImageList;

enum TEdgeBorder { ebLeft, ebTop, ebRight, ebBottom };
MORVANE_ENUM_TYPEINFO(TEdgeBorder, ebLeft, ebTop, ebRight, ebBottom);
using TEdgeBorders = TSet<TEdgeBorder>;
MORVANE_SET_TYPEINFO(TEdgeBorders, TEdgeBorder);

class TToolBar : public TCustomControl {
  MORVANE_CLASS(TToolBar, TCustomControl)

 public:
  explicit TToolBar(TComponent* owner);

  int32_t ButtonCount() const { return static_cast<int32_t>(FButtons.size()); }
  TToolButton* Buttons(int32_t index) const;
  int32_t IndexOfButton(const TToolButton* button) const;

  int32_t ButtonWidth() const { return FButtonWidth; }
  void SetButtonWidth(int32_t value);
  int32_t ButtonHeight() const { return FButtonHeight; }
  void SetButtonHeight(int32_t value);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value);
  int32_t BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int32_t value);
  TEdgeBorders EdgeBorders() const { return FEdgeBorders; }
  void SetEdgeBorders(TEdgeBorders value);
  bool Flat() const { return FFlat; }
  void SetFlat(bool value);
  int32_t Indent() const { return FIndent; }
  void SetIndent(int32_t value);
  bool ShowCaptions() const { return FShowCaptions; }
  void SetShowCaptions(bool value);
  bool List() const { return FList; }
  void SetList(bool value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);
  bool Wrapable() const { return FWrapable; }
  void SetWrapable(bool value);
  // The image list of the buttons.
  TCustomImageList* Images() const { return FImages; }
  void SetImages(TCustomImageList* value);
  bool IsEdgeBordersStored() const { return FEdgeBorders != TEdgeBorders{ebTop}; }

  // Places the buttons again; they call it when their size or style changes.
  void ArrangeButtons();

  void InsertButton(TToolButton* button);
  void RemoveButton(TToolButton* button);
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;

  static void Publish(TPublisher<TToolBar>& p);

 protected:
  void Paint() override;
  void Resize() override;
  void Loaded() override;
  // Acts only on the components it asked to hear of with FreeNotification.
  using TPartnerNotification = TToolBar;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void RepaintButtons();
  // Where the buttons start inside the edges and the border.
  TPoint ButtonOrigin() const;
  std::vector<TToolButton*> FButtons;
  int32_t FButtonWidth = 23;
  int32_t FButtonHeight = 22;
  bool FAutoSize = false;
  int32_t FBorderWidth = 0;
  TEdgeBorders FEdgeBorders{ebTop};
  bool FFlat = true;
  int32_t FIndent = 0;
  bool FShowCaptions = false;
  bool FList = false;
  bool FTransparent = false;
  bool FWrapable = true;
  TCustomImageList* FImages = nullptr;
  bool FArranging = false;
};
