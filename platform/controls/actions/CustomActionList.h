#pragma once
// TCustomActionList: a non-visual list of the form's actions. The form owns
// both the list and its actions; the list holds them in order and frees
// none of them (the owner does), forgetting each as it goes.

#include <vector>

#include "platform/classes/Component.h"
#include "platform/core/TSet.h"
#include "platform/windows/Keyboard.h"
#include "platform/rtti/Method.h"

class TBasicAction;
class TContainedAction;
class TCustomImageList;

using TActionEvent = TEvent<void(TBasicAction* Action, bool& Handled)>;
MORVANE_EVENT_TYPEINFO(TActionEvent, "Action: TBasicAction; var Handled: Boolean");

class TCustomActionList : public TComponent {
  MORVANE_CLASS(TCustomActionList, TComponent)

 public:
  explicit TCustomActionList(TComponent* owner);
  ~TCustomActionList() override;

  int32_t ActionCount() const { return static_cast<int32_t>(FActions.size()); }
  TContainedAction* Actions(int32_t index) const;
  int32_t IndexOf(const TContainedAction* action) const;
  void AddAction(TContainedAction* action);
  void RemoveAction(TContainedAction* action);
  // Moves an action of the list to another place (clamped to the list).
  void MoveAction(TContainedAction* action, int32_t index);

  // The image list of the actions' ImageIndex.
  TCustomImageList* Images() const { return FImages; }
  void SetImages(TCustomImageList* value);

  // The list's say on running or updating one of its actions: true when
  // its OnExecute (OnUpdate) handled it, so the action's own is not run.
  bool ExecuteAction(TBasicAction* action);
  bool UpdateAction(TBasicAction* action);
  // Runs the first action whose ShortCut or SecondaryShortCuts is the key
  // with these modifiers; true when one ran (a disabled one does not).
  bool IsShortCut(WORD key, TShiftState shift);

  TActionEvent OnExecute;
  TActionEvent OnUpdate;

  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void SetChildOrder(TComponent* child, int32_t order) override;

 protected:
  // Acts only on the components it asked to hear of with FreeNotification.
  using TPartnerNotification = TCustomActionList;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  std::vector<TContainedAction*> FActions;
  TCustomImageList* FImages = nullptr;
};
