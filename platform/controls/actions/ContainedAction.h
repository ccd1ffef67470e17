#pragma once
// TContainedAction: an action that belongs to an action list. The form owns
// it; the list is its parent, holds it in its list and writes it nested in
// its own object in form files. Category groups actions for the editor.
// Running or updating it asks its list first (the list's OnExecute and
// OnUpdate), and only when the list did not handle it its own events.

#include <string>

#include "platform/controls/BasicAction.h"

class TCustomActionList;

class TContainedAction : public TBasicAction {
  MORVANE_CLASS(TContainedAction, TBasicAction)

 public:
  explicit TContainedAction(TComponent* owner);
  ~TContainedAction() override;

  TCustomActionList* ActionList() const { return FActionList; }
  // Leaves the old list's list and joins the new one's at its end.
  void SetActionList(TCustomActionList* value);
  // The place in the list; -1 outside one.
  int32_t Index() const;
  void SetIndex(int32_t value);
  const std::string& Category() const { return FCategory; }
  void SetCategory(const std::string& value) { FCategory = value; }

  bool Execute() override;
  bool Update() override;

  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* value) override;

  static void Publish(TPublisher<TContainedAction>& p);

 private:
  friend class TCustomActionList;
  TCustomActionList* FActionList = nullptr;
  std::string FCategory;
};
