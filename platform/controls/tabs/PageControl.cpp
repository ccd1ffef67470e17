/*
 * Links tab sheets to a page control, which keeps them in FPages in page order and points
 * FActivePage at the one that shows. A sheet joins or leaves through SetParent and its destructor,
 * which call InsertPage and RemovePage. Every change to order, caption, image, tab visibility or
 * the active page ends in PagesChanged, which recomputes FTabIndex and calls UpdateTabs. Tab
 * positions count only sheets whose TabVisible holds, so PageOfTab and TabIndex translate between
 * tab positions and page positions. While attached, a sheet ignores the bounds it is given and
 * fills DisplayRect.
 */
#include "platform/controls/tabs/PageControl.h"

#include <algorithm>

#include "platform/controls/ControlPublishing.h"
#include "platform/core/Exceptions.h"

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
  FControlStyle = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption,
                                csDoubleClicks};
  FVisible = false;  // only the active page shows
}

TTabSheet::~TTabSheet() {
  if (FPageControl) FPageControl->RemovePage(this);
}

// Setting the page control is the same as setting the parent; SetParent does the bookkeeping.
void TTabSheet::SetPageControl(TPageControl* value) { SetParent(value); }

void TTabSheet::SetParent(TWinControl* value) {
  inherited::SetParent(value);
  // A parent that frees its children takes them out of its lists first, so
  // the page control may still hold this page although the parent is gone.
  auto* pageControl = dynamic_cast<TPageControl*>(FParent);
  // If the page control is unchanged, including staying detached, there is nothing to update.
  if (pageControl == FPageControl) return;
  if (FPageControl) FPageControl->RemovePage(this);
  if (pageControl) pageControl->InsertPage(this);
}

void TTabSheet::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  if (FPageControl) {
    // The arguments are ignored while attached, so callers pass zeros.
    TRect r = FPageControl->DisplayRect();
    inherited::SetBounds(r.Left, r.Top, r.Width(), r.Height());
    return;
  }
  inherited::SetBounds(left, top, width, height);
}

void TTabSheet::SetImageIndex(int32_t value) {
  if (FImageIndex == value) return;
  FImageIndex = value;
  // Notifies the page control so PagesChanged updates the tabs.
  if (FPageControl) FPageControl->PagesChanged();
}

int32_t TTabSheet::PageIndex() const {
  if (!FPageControl) return -1;
  auto& pages = FPageControl->FPages;
  return static_cast<int32_t>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(int32_t value) {
  if (FPageControl) FPageControl->MovePage(this, value);
}

int32_t TTabSheet::TabIndex() const {
  // A sheet with a hidden tab has no tab index, and only earlier sheets with visible tabs are
  // counted. For example, with A, B (hidden) and C, the tab index of C is 1.
  if (!FPageControl || !FTabVisible) return -1;
  int32_t index = 0;
  for (TTabSheet* page : FPageControl->FPages) {
    if (page == this) return index;
    if (page->FTabVisible) ++index;
  }
  return -1;
}

void TTabSheet::SetTabVisible(bool value) {
  if (FTabVisible == value) return;
  FTabVisible = value;
  if (FPageControl) FPageControl->PagesChanged();
}

void TTabSheet::CMTextChanged(TMessage& message) {
  if (FPageControl) FPageControl->PagesChanged();
  // After notifying the page control, the message still goes to the inherited handler.
  DispatchFrom(inherited::ClassMessageTable(), message);
}

void TTabSheet::Messages(TMessageMap<TTabSheet>& m) {
  m.On<&TTabSheet::CMTextChanged>(CM_TEXTCHANGED);
}

void TTabSheet::Publish(TPublisher<TTabSheet>& p) {
  // The page control places its pages: their bounds are never written.
  p.Property("Left", &TControl::Left, &TControl::SetLeft).Stored(false);
  p.Property("Top", &TControl::Top, &TControl::SetTop).Stored(false);
  p.Property("Width", &TControl::Width, &TControl::SetWidth).Stored(false);
  p.Property("Height", &TControl::Height, &TControl::SetHeight).Stored(false);
  PublishCaption(p);
  PublishEnabled(p);
  PublishFont(p);
  p.Property("ImageIndex", &TTabSheet::ImageIndex, &TTabSheet::SetImageIndex).Default(0);
  p.Property("PageIndex", &TTabSheet::PageIndex, &TTabSheet::SetPageIndex).Stored(false);
  PublishParentFont(p);
  PublishParentShowHint(p);
  PublishPopupMenu(p);
  PublishShowHint(p);
  p.Property("TabVisible", &TTabSheet::TabVisible, &TTabSheet::SetTabVisible).Default(true);
  PublishDropEvents(p);
  p.Event("OnEnter", &TTabSheet::OnEnter);
  p.Event("OnExit", &TTabSheet::OnExit);
  p.Event("OnHide", &TTabSheet::OnHide);
  PublishOnMouseDown(p);
  PublishOnMouseMove(p);
  PublishOnMouseUp(p);
  PublishOnResize(p);
  p.Event("OnShow", &TTabSheet::OnShow);
}

TPageControl::TPageControl(TComponent* owner) : TCustomTabControl(owner) {}

TPageControl::~TPageControl() {
  for (TTabSheet* page : FPages) page->FPageControl = nullptr;
}

// Unlike TNotebook::Page, an out-of-range index throws EListError instead of returning null.
TTabSheet* TPageControl::Pages(int32_t index) const {
  if (index < 0 || index >= PageCount())
    throw EListError("Page index out of bounds (" + std::to_string(index) + ")");
  return FPages[static_cast<size_t>(index)];
}

int32_t TPageControl::ActivePageIndex() const { return FActivePage ? FActivePage->PageIndex() : -1; }

void TPageControl::SetActivePageIndex(int32_t value) {
  // An index outside the pages passes null, which hides the active page and leaves none active.
  SetActivePage(value >= 0 && value < PageCount() ? FPages[static_cast<size_t>(value)] : nullptr);
}

void TPageControl::SetActivePage(TTabSheet* page) {
  // A sheet that belongs to no page control, or to another one, is ignored.
  if (page && page->FPageControl != this) return;
  if (page != FActivePage) {
    TTabSheet* old = FActivePage;
    FActivePage = page;
    if (page) {
      // The new sheet is placed, raised and shown, and gets OnShow, before the old sheet hides and
      // gets OnHide.
      page->SetBounds(0, 0, 0, 0);  // the display area
      page->BringToFront();
      page->SetVisible(true);
      if (page->OnShow) page->OnShow(page);
    }
    if (old) {
      old->SetVisible(false);
      if (old->OnHide) old->OnHide(old);
    }
  }
  // PagesChanged runs even when the active sheet stays the same, so the tabs are updated either
  // way.
  PagesChanged();
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const {
  auto count = static_cast<int32_t>(FPages.size());
  if (count == 0) return nullptr;
  auto found = std::find(FPages.begin(), FPages.end(), current);
  // Without a current sheet, the search starts just before the first sheet going forward, or just
  // after the last going backward.
  int32_t start = found != FPages.end() ? static_cast<int32_t>(found - FPages.begin())
                                       : (goForward ? count - 1 : 0);
  for (int32_t step = 1; step <= count; ++step) {
    // The double modulo keeps a backward step in range. For example, with start 0, step -1 and
    // count 3: -1 % 3 is -1, plus 3 is 2, and 2 % 3 is 2.
    int32_t i = ((start + (goForward ? step : -step)) % count + count) % count;
    TTabSheet* page = FPages[static_cast<size_t>(i)];
    // step reaches count, so the current sheet is tried last and comes back only when no other
    // sheet qualifies.
    if (!checkTabVisible || page->TabVisible()) return page;
  }
  return nullptr;
}

void TPageControl::SelectNextPage(bool goForward) {
  TTabSheet* page = FindNextPage(FActivePage, goForward, true);
  // CanChange is asked only when there is a different sheet to go to, and Change fires after the
  // switch.
  if (!page || page == FActivePage || !CanChange()) return;
  SetActivePage(page);
  Change();
}

void TPageControl::GetChildren(const TGetChildProc& proc, TComponent* root) {
  // Sheets go first in page order, then the other controls, each only when root owns it. Sheets
  // are skipped in the second pass so none is listed twice.
  for (TTabSheet* page : FPages)
    if (page->Owner() == root) proc(page);
  for (int32_t i = 0; i < ControlCount(); ++i) {
    TControl* control = Controls(i);
    if (control->Owner() == root && !dynamic_cast<TTabSheet*>(control)) proc(control);
  }
}

void TPageControl::SetChildOrder(TComponent* child, int32_t order) {
  // Sheets of this control reorder FPages; other children go to the inherited ordering.
  if (auto* page = dynamic_cast<TTabSheet*>(child); page && page->FPageControl == this) {
    MovePage(page, order);
    return;
  }
  inherited::SetChildOrder(child, order);
}

void TPageControl::GetTabCaptions(TStrings* captions) const {
  captions->Clear();
  for (TTabSheet* page : FPages)
    if (page->TabVisible()) captions->Add(page->Caption());
}

int32_t TPageControl::GetImageIndex(int32_t tabIndex) const {
  TTabSheet* page = PageOfTab(tabIndex);
  return page ? page->ImageIndex() : -1;
}

void TPageControl::TabPicked(int32_t index) { SetActivePage(PageOfTab(index)); }

TTabSheet* TPageControl::PageOfTab(int32_t tabIndex) const {
  for (TTabSheet* page : FPages)
    if (page->TabVisible() && tabIndex-- == 0) return page;
  return nullptr;
}

void TPageControl::AlignControls(TControl* control, TRect& rect) {
  // Every sheet is refitted to DisplayRect before the inherited alignment runs.
  for (TTabSheet* page : FPages) page->SetBounds(0, 0, 0, 0);
  inherited::AlignControls(control, rect);
}

void TPageControl::InsertPage(TTabSheet* page) {
  FPages.push_back(page);
  page->FPageControl = this;
  // The zero arguments are ignored, because an attached sheet fills DisplayRect.
  page->SetBounds(0, 0, 0, 0);
  // A page read from a stream waits for ActivePage; one added by a program
  // shows when it is the first.
  if (!FActivePage && !ComponentState().Contains(csLoading) &&
      !page->ComponentState().Contains(csLoading))
    SetActivePage(page);
  else
    PagesChanged();
}

void TPageControl::RemovePage(TTabSheet* page) {
  auto found = std::find(FPages.begin(), FPages.end(), page);
  if (found == FPages.end()) return;
  TTabSheet* next = nullptr;
  if (page == FActivePage) {
    // Looks for the next sheet with a visible tab, wrapping around. If that search returns the
    // removed sheet itself, no other sheet is a candidate and nothing will show.
    next = FindNextPage(page, true, true);
    if (next == page) next = nullptr;
    // Cleared before the erase so SetActivePage(next) has no old sheet, and the removed sheet is
    // neither hidden nor sent OnHide.
    FActivePage = nullptr;
  }
  FPages.erase(found);
  page->FPageControl = nullptr;
  // While the control is being destroyed, no other sheet is activated.
  if (ComponentState().Contains(csDestroying)) return;
  if (next)
    SetActivePage(next);
  else
    PagesChanged();
}

void TPageControl::MovePage(TTabSheet* page, int32_t index) {
  auto found = std::find(FPages.begin(), FPages.end(), page);
  if (found == FPages.end()) return;
  FPages.erase(found);
  // The index is clamped after the erase, so any value lands in 0..size. For example, 10 with
  // three sheets remaining appends at 3.
  index = std::clamp(index, 0, static_cast<int32_t>(FPages.size()));
  FPages.insert(FPages.begin() + index, page);
  PagesChanged();
}

void TPageControl::PagesChanged() {
  // FTabIndex is the active sheet's position among the visible tabs. It is -1 when no sheet is
  // active or the active sheet's tab is hidden.
  FTabIndex = FActivePage ? FActivePage->TabIndex() : -1;
  UpdateTabs();
}

void TPageControl::Publish(TPublisher<TPageControl>& p) {
  p.Property("ActivePage", &TPageControl::ActivePage, &TPageControl::SetActivePage);
  PublishAlign(p);
  PublishAnchors(p);
  PublishBiDiMode(p);
  PublishConstraints(p);
  PublishDoubleBuffered(p);
  PublishEnabled(p);
  PublishFont(p);
  PublishParentBiDiMode(p);
  PublishParentDoubleBuffered(p);
  PublishTabsLayout(p);
  PublishTabsBehaviour(p);
}
