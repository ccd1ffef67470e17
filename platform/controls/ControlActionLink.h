#pragma once
// TControlActionLink: a control's link to its action. The control shows the
// action's caption, hint, enabled state and visibility; a control that can
// be checked (a check box, a tool button's Down) takes Checked through
// TControl::SetActionChecked, one with an image its ImageIndex through
// SetActionImageIndex.

#include "platform/controls/BasicAction.h"

class TControl;

class TControlActionLink : public TBasicActionLink {
 public:
  explicit TControlActionLink(TControl* client) : FClient(client) {}

  bool IsCaptionLinked() const;
  bool IsHintLinked() const;
  bool IsEnabledLinked() const;
  bool IsCheckedLinked() const;
  bool IsVisibleLinked() const;
  bool IsImageIndexLinked() const;

  void SetCaption(const std::string& value) override;
  void SetHint(const std::string& value) override;
  void SetEnabled(bool value) override;
  void SetChecked(bool value) override;
  void SetVisible(bool value) override;
  void SetImageIndex(int32_t value) override;
  void TakeAll(const TActionProperties& properties, bool checkDefaults) override;

 protected:
  TControl* FClient;
};
