#pragma once
// TCustomAction: an action with the state its clients show: caption, hint,
// enabled, checked, visible, image and shortcut. Each change reaches every
// linked client. Executing first updates the action; a disabled action does
// not run, and an AutoCheck action toggles Checked. Checking an action with
// a GroupIndex unchecks the others of its list with that index. ShortCut
// and each of SecondaryShortCuts run the action from the keyboard of its
// form (TCustomActionList::IsShortCut).

#include "platform/controls/actions/ContainedAction.h"
#include "platform/controls/actions/ShortCutList.h"

class TCustomAction : public TContainedAction {
  MORVANE_CLASS(TCustomAction, TContainedAction)

 public:
  explicit TCustomAction(TComponent* owner);
  ~TCustomAction() override;

  const TActionProperties* Properties() const override { return &FState; }
  bool Execute() override;

  const std::string& Caption() const { return FState.Caption; }
  void SetCaption(const std::string& value);
  const std::string& Hint() const { return FState.Hint; }
  void SetHint(const std::string& value);
  bool Enabled() const { return FState.Enabled; }
  void SetEnabled(bool value);
  bool Checked() const { return FState.Checked; }
  void SetChecked(bool value);
  bool Visible() const { return FState.Visible; }
  void SetVisible(bool value);
  int32_t ImageIndex() const { return FState.ImageIndex; }
  void SetImageIndex(int32_t value);
  uint16_t ShortCut() const { return FState.ShortCut; }
  void SetShortCut(uint16_t value);
  // The action owns the list; setting copies the texts.
  TShortCutList* SecondaryShortCuts() const { return FSecondaryShortCuts; }
  void SetSecondaryShortCuts(TShortCutList* value) { FSecondaryShortCuts->Assign(value); }
  bool IsSecondaryShortCutsStored() const { return FSecondaryShortCuts->Count() > 0; }
  // Whether shortCut is the action's ShortCut or one of its secondary ones.
  bool HasShortCut(TShortCut shortCut) const;
  bool AutoCheck() const { return FAutoCheck; }
  void SetAutoCheck(bool value) { FAutoCheck = value; }
  int32_t GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int32_t value);
  int32_t HelpContext() const { return FHelpContext; }
  void SetHelpContext(int32_t value) { FHelpContext = value; }

 private:
  // Unchecks the other checked actions of the list in the same group.
  void UncheckGroup();
  TActionProperties FState;
  TShortCutList* FSecondaryShortCuts;
  bool FAutoCheck = false;
  int32_t FGroupIndex = 0;
  int32_t FHelpContext = 0;
};
