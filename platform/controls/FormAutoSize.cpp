// A form that sizes itself to its children (AutoSize).

#include <algorithm>

#include "platform/controls/Form.h"
#include "platform/controls/Margins.h"

void TCustomForm::SetAutoSize(bool value) {
  if (FAutoSize == value) return;
  FAutoSize = value;
  FitToChildren();
}

void TCustomForm::AlignControls(TControl* control, TRect& rect) {
  inherited::AlignControls(control, rect);
  FitToChildren();
}

void TCustomForm::FitToChildren() {
  if (!FAutoSize || FFitting || Designing() || ComponentState().Contains(csLoading) ||
      ComponentState().Contains(csDestroying))
    return;
  // Children placed by hand reach out to their right and bottom edges;
  // aligned ones need their own width (beside each other) or height (above
  // each other) and take the rest of their size from the form.
  int32_t right = 0, bottom = 0, besides = 0, aboves = 0;
  bool any = false;
  for (int32_t i = 0; i < ControlCount(); ++i) {
    TControl* child = Controls(i);
    if (!child->Visible()) continue;
    any = true;
    switch (child->Align()) {
      case alNone:
        right = std::max(right, child->Left() + child->Width());
        bottom = std::max(bottom, child->Top() + child->Height());
        break;
      case alLeft:
      case alRight: besides += child->Width(); break;
      case alTop:
      case alBottom: aboves += child->Height(); break;
      case alClient: break;
    }
  }
  if (!any) return;
  const TPadding* padding = Padding();
  int32_t width = std::max(right + padding->Right(), besides + padding->Left() + padding->Right());
  int32_t height = std::max(bottom + padding->Bottom(), aboves + padding->Top() + padding->Bottom());
  if (width == ClientWidth() && height == ClientHeight()) return;
  FFitting = true;
  SetClientSize(width, height);
  FFitting = false;
}
