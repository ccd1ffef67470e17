#include <algorithm>

#include "designer/AlignmentCodes.h"
#include "designer/ObjEdit.h"

// Group geometry on the selection: aligning on the first selected item,
// spacing equally, centring in the parent, sizing alike; snapping to the grid
// and the front-to-back order. The first item of the selection is the one
// selected earliest and still selected, the reference of every "first".

namespace {

bool IsContainerItem(const TObjectEditor& Designer, TControl* Item) {
  return std::find(Designer.Containers.begin(), Designer.Containers.end(),
                   reinterpret_cast<TEditContainer*>(Item)) != Designer.Containers.end();
}

// Lays the items out along one axis with equal gaps between them, keeping the
// first item and every size; the gap is the mean of the gaps there were
// (negative where items overlap), truncated, so the last item may end up to
// n - 2 pixels nearer. The selection itself is left in the new order.
void SpaceEqually(std::vector<TControl*>& Items, bool Horizontal) {
  auto start = [Horizontal](TControl* c) { return Horizontal ? c->Left() : c->Top(); };
  auto extent = [Horizontal](TControl* c) { return Horizontal ? c->Width() : c->Height(); };
  std::sort(Items.begin(), Items.end(),
            [&start](TControl* a, TControl* b) { return start(a) < start(b); });
  const auto n = static_cast<int32_t>(Items.size());
  int32_t sum = 0;
  int32_t prev = start(Items[0]) + extent(Items[0]);
  for (int32_t i = 1; i < n; ++i) {
    sum += start(Items[i]) - prev;
    prev = start(Items[i]) + extent(Items[i]);
  }
  const int32_t gap = sum / (n - 1);
  prev = start(Items[0]) + extent(Items[0]);
  for (int32_t i = 1; i < n; ++i) {
    TControl* item = Items[i];
    if (Horizontal)
      item->SetLeft(prev + gap);
    else
      item->SetTop(prev + gap);
    // Read back: a control may refuse or adjust the place it was given.
    prev = start(item) + extent(item);
  }
}

// The width or height that a size code gives every item; any code beyond the
// known ones counts as the typed value.
int32_t GroupSize(const std::vector<TControl*>& Items, uint8_t Code, int32_t Typed, bool Width) {
  auto size = [Width](TControl* c) { return Width ? c->Width() : c->Height(); };
  auto less = [&size](TControl* a, TControl* b) { return size(a) < size(b); };
  switch (Code) {
    case scSameAsFirst: return size(Items.front());
    case scShrinkToSmallest: return size(*std::min_element(Items.begin(), Items.end(), less));
    case scGrowToLargest: return size(*std::max_element(Items.begin(), Items.end(), less));
    default: return Typed;
  }
}

}  // namespace

void TObjectEditor::AlignSelection(uint8_t Code) {
  TDesignAction action(this, "Align", hsBounds);
  // With only two items both stay, even on different parents: the second
  // then takes the first's value in its own parent's coordinates.
  if (Selection.size() > 2) KeepSameParent(nullptr);
  const bool centring = Code == acHorzCenterInWindow || Code == acVertCenterInWindow;
  if (Selection.size() < 2 && !centring) return;
  if (centring) {
    CenterSelection(Code);
    Modified();
    return;
  }
  TControl* first = Selection.front();
  const std::vector<TControl*> others(Selection.begin() + 1, Selection.end());
  switch (Code) {
    case acLeftSides:
      for (TControl* item : others) item->SetLeft(first->Left());
      break;
    case acHorzCenters: {
      const int32_t centre = first->Left() + first->Width() / 2;
      for (TControl* item : others) item->SetLeft(centre - item->Width() / 2);
      break;
    }
    case acRightSides: {
      const int32_t right = first->Left() + first->Width();
      for (TControl* item : others) item->SetLeft(right - item->Width());
      break;
    }
    case acTops:
      for (TControl* item : others) item->SetTop(first->Top());
      break;
    case acVertCenters: {
      const int32_t centre = first->Top() + first->Height() / 2;
      for (TControl* item : others) item->SetTop(centre - item->Height() / 2);
      break;
    }
    case acBottoms: {
      const int32_t bottom = first->Top() + first->Height();
      for (TControl* item : others) item->SetTop(bottom - item->Height());
      break;
    }
    case acHorzSpaceEqually:
    case acVertSpaceEqually:
      SpaceEqually(Selection, Code == acHorzSpaceEqually);
      break;
    default: return;
  }
  Modified();
}

void TObjectEditor::CenterSelection(uint8_t Code) {
  TDesignAction action(this, "Align", hsBounds);
  KeepSameParent(nullptr);
  UnselectContainers();
  if (Selection.empty()) return;
  TWinControl* parent = Selection.front()->Parent();
  if (parent) {
    TRect bounds = Selection.front()->BoundsRect();
    for (TControl* item : Selection) {
      const TRect r = item->BoundsRect();
      bounds = {std::min(bounds.Left, r.Left), std::min(bounds.Top, r.Top),
                std::max(bounds.Right, r.Right), std::max(bounds.Bottom, r.Bottom)};
    }
    const TRect client = parent->ClientRect();
    if (Code == acHorzCenterInWindow)
      MoveSelection((client.Left + client.Right - bounds.Right - bounds.Left) / 2, 0);
    else if (Code == acVertCenterInWindow)
      MoveSelection(0, (client.Top + client.Bottom - bounds.Bottom - bounds.Top) / 2);
  }
  Modified();
}

void TObjectEditor::SizeSelection(uint8_t WidthCode, uint8_t HeightCode, int32_t Width,
                                  int32_t Height) {
  if (Selection.size() < 2) return;
  TDesignAction action(this, "Size", hsBounds);
  KeepSameParent(nullptr);
  const bool widthChanges = WidthCode != scNoChange;
  const bool heightChanges = HeightCode != scNoChange;
  const int32_t w = widthChanges ? GroupSize(Selection, WidthCode, Width, true) : 0;
  const int32_t h = heightChanges ? GroupSize(Selection, HeightCode, Height, false) : 0;
  for (TControl* item : std::vector<TControl*>(Selection)) {
    if (widthChanges) item->SetWidth(w);
    if (heightChanges) item->SetHeight(h);
  }
  if (widthChanges || heightChanges) Modified();
}

void TObjectEditor::AlignToGrid() {
  TDesignAction action(this, "Align to Grid", hsBounds);
  for (TControl* item : std::vector<TControl*>(Selection)) {
    if (!item->Parent()) continue;  // a container of a non-visual component
    // Snapped on the design surface's grid, which the parent's own origin
    // need not lie on.
    const HWND window = DesignWindowOf(item);
    TPoint corner{item->Left(), item->Top()};
    MapWindowPoints(window, EditHandle, &corner, 1);
    if (GridX > 1) corner.X = corner.X / GridX * GridX;
    if (GridY > 1) corner.Y = corner.Y / GridY * GridY;
    MapWindowPoints(EditHandle, window, &corner, 1);
    item->SetBounds(corner.X, corner.Y, item->Width(), item->Height());
  }
  if (Grab->Visible) Grab->Reposition();
  Modified();
}

void TObjectEditor::BringToFront() {
  TDesignAction action(this, "Bring to Front");
  for (TControl* item : std::vector<TControl*>(Selection))
    if (!IsContainerItem(*this, item)) item->BringToFront();
  // The stand-ins of non-visual components stay above every control.
  for (TEditContainer* container : std::vector<TEditContainer*>(Containers))
    reinterpret_cast<TControl*>(container)->BringToFront();
  if (Grab->Visible) Grab->BringHandlesToFront();
  MarkModified();
}

void TObjectEditor::SendToBack() {
  TDesignAction action(this, "Send to Back");
  for (TControl* item : std::vector<TControl*>(Selection)) item->SendToBack();
  MarkModified();
}
