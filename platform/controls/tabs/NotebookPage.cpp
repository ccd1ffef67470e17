/*
 * Ties a page to its notebook. SetParent adds the page to a notebook parent and removes it from
 * the previous one, and the destructor removes it. While attached, SetBounds ignores its arguments
 * and fills the notebook's client area. A page starts hidden and takes its parent's color, and
 * ShowPage makes it visible.
 */
#include "platform/controls/tabs/NotebookPage.h"

#include "platform/controls/ControlPublishing.h"
#include "platform/controls/tabs/Notebook.h"
#include "platform/graphics/Canvas.h"

TPage::TPage(TComponent* owner) : TCustomControl(owner) {
  FControlStyle = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks};
  FVisible = false;  // only the notebook's current page shows
  FParentColor = true;
}

TPage::~TPage() {
  if (FNotebook) FNotebook->RemovePage(this);
}

void TPage::SetParent(TWinControl* value) {
  inherited::SetParent(value);
  // dynamic_cast gives null for a parent that is no notebook, which detaches the page.
  auto* notebook = dynamic_cast<TNotebook*>(FParent);
  if (notebook == FNotebook) return;
  if (FNotebook) FNotebook->RemovePage(this);
  if (notebook) notebook->AddPage(this);
}

void TPage::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  if (FNotebook) {
    TRect r = FNotebook->ClientRect();
    inherited::SetBounds(r.Left, r.Top, r.Width(), r.Height());
    return;
  }
  inherited::SetBounds(left, top, width, height);
}

void TPage::Paint() {
  // At run time a page paints nothing of its own.
  if (!Designing()) return;
  Canvas()->Pen()->SetStyle(psDash);
  Canvas()->Brush()->SetStyle(bsClear);
  Canvas()->Rectangle(0, 0, Width(), Height());
}

void TPage::Publish(TPublisher<TPage>& p) {
  // The notebook places its pages: their size is never written.
  p.Property("Width", &TControl::Width, &TControl::SetWidth).Stored(false);
  p.Property("Height", &TControl::Height, &TControl::SetHeight).Stored(false);
  PublishCaption(p);
  p.Property("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder).Type(TypeInfoTTabOrder()).Stored(false);
  p.Property("Visible", &TControl::Visible, &TControl::SetVisible).Stored(false);
  PublishOnMouseDown(p);
  PublishOnMouseMove(p);
  PublishOnMouseUp(p);
}
