#pragma once
// TPage: one page of a notebook, known by its Caption (form files write it
// without a name: the notebook owns its pages, the controls on them belong
// to the form). Making a notebook its parent adds it as the last page; it
// always fills the notebook, and only the notebook's current page shows.

#include "platform/controls/CustomControl.h"

class TNotebook;

class TPage : public TCustomControl {
  MORVANE_CLASS(TPage, TCustomControl)

 public:
  explicit TPage(TComponent* owner);
  ~TPage() override;

  TNotebook* Notebook() const { return FNotebook; }

  void SetParent(TWinControl* value) override;
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

  static void Publish(TPublisher<TPage>& p);

 protected:
  // On a designed form the page's edge shows where its controls may go.
  void Paint() override;

 private:
  friend class TNotebook;
  TNotebook* FNotebook = nullptr;
};
