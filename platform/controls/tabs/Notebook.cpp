/*
 * Keeps a notebook's pages in FPages, in page order, with FPageIndex naming the page that shows or
 * -1. Pages attach and detach themselves through AddPage and RemovePage when their parent changes
 * or they are freed. TNotebookPages presents the same list as strings, turning Insert, Delete, Put
 * and Move into creating, freeing, renaming and reordering pages. ShowPage is the one place that
 * makes a page visible and hides the previous one. During loading FPageIndex only records the
 * wanted index, and Loaded shows that page once reading ends.
 */
#include "platform/controls/tabs/Notebook.h"

#include <algorithm>

#include "platform/controls/ControlPublishing.h"
#include "platform/controls/tabs/NotebookPage.h"

// The notebook's Pages: its pages seen as their captions.
class TNotebookPages : public TStrings {
  MORVANE_CLASS(TNotebookPages, TStrings)

 public:
  // Holds only a pointer to the notebook; every call reads FPages, so there is no separate list to
  // keep in step.
  explicit TNotebookPages(TNotebook* notebook) : FNotebook(notebook) {}
  std::string Get(int32_t index) const override { return PageAt(index)->Caption(); }
  int32_t GetCount() const override { return FNotebook->PageCount(); }
  TObject* GetObject(int32_t index) const override { return PageAt(index); }
  void Put(int32_t index, const std::string& s) override { PageAt(index)->SetCaption(s); }
  // Deletes from the end so each index stays valid. Each delete frees a page, which takes itself
  // out of FPages.
  void Clear() override {
    while (GetCount() > 0) Delete(GetCount() - 1);
  }
  // Freeing the page runs its destructor, which calls RemovePage, so the list shrinks through that
  // path.
  void Delete(int32_t index) override { PageAt(index)->Free(); }
  void Insert(int32_t index, const std::string& s) override {
    // An index equal to the count appends. Anything outside 0..count raises IndexError before any
    // page is created.
    if (index < 0 || index > GetCount()) IndexError(index);
    auto* page = new TPage(FNotebook);
    page->SetCaption(s);
    // Setting the parent runs AddPage, which appends the page, so it is then moved from the last
    // place to index. For example, with 3 pages, Insert(1, "B") appends at 3 and moves the new
    // page to 1.
    page->SetParent(FNotebook);
    FNotebook->MovePage(GetCount() - 1, index);
  }
  void Move(int32_t curIndex, int32_t newIndex) override {
    // Both indexes are checked first for the error they raise, because MovePage checks neither.
    PageAt(curIndex);
    PageAt(newIndex);
    FNotebook->MovePage(curIndex, newIndex);
  }

 private:
  // Turns an out-of-range index into IndexError, since Page returns null for it.
  TPage* PageAt(int32_t index) const {
    TPage* page = FNotebook->Page(index);
    if (!page) IndexError(index);
    return page;
  }
  TNotebook* FNotebook;
};

// Adding "Default" through FAccess creates the notebook's first page, so FAccess must exist before
// the body runs.
TNotebook::TNotebook(TComponent* owner) : TCustomControl(owner), FAccess(new TNotebookPages(this)) {
  FControlStyle.Exclude(csAcceptsControls);  // controls go on the pages
  SetBounds(0, 0, 150, 150);
  FAccess->Add("Default");
}

TNotebook::~TNotebook() {
  // The pages go first (as owner the notebook would free them later), and
  // without showing one another on their way out.
  std::vector<TPage*> pages;
  // Swapping FPages out leaves the notebook with an empty list. Clearing each FNotebook then stops
  // the page destructors from calling RemovePage at all.
  pages.swap(FPages);
  for (TPage* page : pages) page->FNotebook = nullptr;
  for (TPage* page : pages) page->Free();
  delete FAccess;
}

TPage* TNotebook::Page(int32_t index) const {
  return index >= 0 && index < PageCount() ? FPages[static_cast<size_t>(index)] : nullptr;
}

void TNotebook::AddPage(TPage* page) {
  FPages.push_back(page);
  page->FNotebook = this;
  // The zero arguments are ignored, because TPage::SetBounds sizes an attached page to the
  // notebook's client area.
  page->SetBounds(0, 0, 0, 0);
  // The first page of a notebook that is not being read shows at once.
  if (FPageIndex < 0 && !ComponentState().Contains(csLoading)) ShowPage(0);
}

void TNotebook::RemovePage(TPage* page) {
  auto found = std::find(FPages.begin(), FPages.end(), page);
  if (found == FPages.end()) return;
  auto index = static_cast<int32_t>(found - FPages.begin());
  FPages.erase(found);
  page->FNotebook = nullptr;
  // While the notebook is being destroyed, no other page is shown.
  if (ComponentState().Contains(csDestroying)) return;
  // A removed page that came before the shown one shifts the index down. For example, removing
  // page 0 while page 2 shows leaves FPageIndex 1, which is the same page.
  if (index < FPageIndex) {
    --FPageIndex;
  } else if (index == FPageIndex) {
    // The next page takes the place of the one that went.
    FPageIndex = -1;
    // FPageIndex is cleared first so ShowPage does not treat the page now at that index as the old
    // page and hide it. min falls back to the last page: removing index 2 of 3 shows index 1. With
    // no pages left, min gives -1 and nothing shows.
    ShowPage(std::min(index, PageCount() - 1));
  }
}

// from and to are not checked here. The shown page is remembered by pointer and found again
// afterwards, so FPageIndex follows it. For example, with pages A, B, C and B shown, moving 0 to 2
// gives B, C, A and FPageIndex 0.
void TNotebook::MovePage(int32_t from, int32_t to) {
  if (from == to) return;
  TPage* page = FPages[static_cast<size_t>(from)];
  TPage* shown = Page(FPageIndex);
  FPages.erase(FPages.begin() + from);
  FPages.insert(FPages.begin() + to, page);
  if (shown) FPageIndex = static_cast<int32_t>(std::find(FPages.begin(), FPages.end(), shown) - FPages.begin());
}

void TNotebook::ShowPage(int32_t index) {
  TPage* page = Page(index);
  TPage* old = Page(FPageIndex);
  // An index that is no page leaves nothing shown and FPageIndex at -1.
  FPageIndex = page ? index : -1;
  if (page) {
    page->SetBounds(0, 0, 0, 0);
    // BringToFront puts the new page above its sibling pages before it is made visible.
    page->BringToFront();
    page->SetVisible(true);
  }
  // The old page is hidden only after the new one shows. Showing the shown page again hides
  // nothing.
  if (old && old != page) old->SetVisible(false);
}

void TNotebook::SetPageIndex(int32_t value) {
  if (ComponentState().Contains(csLoading)) {
    FPageIndex = value;  // shown once every page is read
    return;
  }
  // An unchanged or invalid index does nothing. OnPageChanged fires only from here, not when
  // RemovePage or Loaded calls ShowPage.
  if (value == FPageIndex || !Page(value)) return;
  ShowPage(value);
  if (OnPageChanged) OnPageChanged(this);
}

std::string TNotebook::ActivePage() const {
  TPage* page = Page(FPageIndex);
  return page ? page->Caption() : std::string();
}

// IndexOf gives -1 for a caption that no page has, and SetPageIndex ignores -1.
void TNotebook::SetActivePage(const std::string& value) { SetPageIndex(FAccess->IndexOf(value)); }

void TNotebook::GetChildren(const TGetChildProc& proc, TComponent*) {
  // Only the pages are listed, in page order.
  for (TPage* page : FPages) proc(page);
}

void TNotebook::SetChildOrder(TComponent* child, int32_t order) {
  auto found = std::find(FPages.begin(), FPages.end(), child);
  // A child that is no page, or an order outside the page range, is ignored.
  if (found == FPages.end() || order < 0 || order >= PageCount()) return;
  MovePage(static_cast<int32_t>(found - FPages.begin()), order);
}

void TNotebook::ReadState(TReader* reader) {
  // The stream holds every page: the one a new notebook starts with goes.
  FAccess->Clear();
  inherited::ReadState(reader);
}

void TNotebook::Loaded() {
  inherited::Loaded();
  // If the index read from the stream is no page, page 0 shows instead. With no pages, Page(0) is
  // null too and nothing shows.
  int32_t index = FPageIndex;
  FPageIndex = -1;
  ShowPage(Page(index) ? index : 0);
}

void TNotebook::AlignControls(TControl* control, TRect& rect) {
  // Every page is refitted to the client area before the inherited alignment runs.
  for (TPage* page : FPages) page->SetBounds(0, 0, 0, 0);
  inherited::AlignControls(control, rect);
}

void TNotebook::Publish(TPublisher<TNotebook>& p) {
  // ActivePage and Pages are not stored, because the pages stream as children and PageIndex
  // carries the choice of page.
  p.Property("ActivePage", &TNotebook::ActivePage, &TNotebook::SetActivePage).Stored(false);
  PublishAlign(p);
  PublishAnchors(p);
  PublishColor(p);
  PublishFont(p);
  PublishEnabled(p);
  p.Property("PageIndex", &TNotebook::PageIndex, &TNotebook::SetPageIndex).Default(0);
  p.Property("Pages", &TNotebook::Pages, &TNotebook::SetPages).Stored(false);
  PublishParentColor(p);
  PublishParentFont(p);
  PublishParentShowHint(p);
  PublishPopupMenu(p);
  PublishShowHint(p);
  PublishTabOrder(p);
  PublishTabStop(p);
  PublishVisible(p);
  PublishOnClick(p);
  PublishOnDblClick(p);
  p.Event("OnEnter", &TNotebook::OnEnter);
  p.Event("OnExit", &TNotebook::OnExit);
  PublishOnMouseDown(p);
  PublishOnMouseMove(p);
  PublishOnMouseUp(p);
  p.Event("OnPageChanged", &TNotebook::OnPageChanged);
}
