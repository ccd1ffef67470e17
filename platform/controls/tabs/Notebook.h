#pragma once
// TNotebook: a stack of pages (TPage children) of which one shows, chosen
// by PageIndex or by the caption of the page, ActivePage. Pages lists the
// captions: adding a string adds a page, deleting one deletes its page and
// the controls on it, changing one renames the page. A new notebook has one
// page, "Default". Its pages stream as its children, in page order; the
// page shown is PageIndex.

#include <string>
#include <vector>

#include "platform/classes/Strings.h"
#include "platform/controls/CustomControl.h"

class TPage;

class TNotebook : public TCustomControl {
  MORVANE_CLASS(TNotebook, TCustomControl)

 public:
  explicit TNotebook(TComponent* owner);
  ~TNotebook() override;

  int32_t PageCount() const { return static_cast<int32_t>(FPages.size()); }
  // Null for an index that is no page.
  TPage* Page(int32_t index) const;
  TStrings* Pages() const { return FAccess; }
  void SetPages(TStrings* value) { FAccess->Assign(value); }
  // -1 when there is no page; an index that is no page is ignored.
  int32_t PageIndex() const { return FPageIndex; }
  void SetPageIndex(int32_t value);
  // The caption of the page shown ("" for none); a caption no page has is ignored.
  std::string ActivePage() const;
  void SetActivePage(const std::string& value);

  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  TComponent* GetChildOwner() override { return this; }
  void SetChildOrder(TComponent* child, int32_t order) override;
  void ReadState(TReader* reader) override;

  TNotifyEvent OnPageChanged;

  static void Publish(TPublisher<TNotebook>& p);

 protected:
  void Loaded() override;
  void AlignControls(TControl* control, TRect& rect) override;

 private:
  friend class TPage;
  friend class TNotebookPages;
  void AddPage(TPage* page);
  void RemovePage(TPage* page);
  void MovePage(int32_t from, int32_t to);
  // Shows the page at index, hides the others.
  void ShowPage(int32_t index);
  std::vector<TPage*> FPages;
  int32_t FPageIndex = -1;
  TStrings* FAccess;
};
