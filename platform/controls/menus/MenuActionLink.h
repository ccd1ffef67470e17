#pragma once
// TMenuActionLink: a menu item's link to its action. The item shows the
// action's caption, hint, enabled, checked and visible state, its image and
// its shortcut.

#include "platform/controls/BasicAction.h"

class TMenuItem;

class TMenuActionLink : public TBasicActionLink {
 public:
  explicit TMenuActionLink(TMenuItem* client) : FClient(client) {}

  bool IsCaptionLinked() const;
  bool IsHintLinked() const;
  bool IsEnabledLinked() const;
  bool IsCheckedLinked() const;
  bool IsVisibleLinked() const;
  bool IsImageIndexLinked() const;
  bool IsShortCutLinked() const;

  void SetCaption(const std::string& value) override;
  void SetHint(const std::string& value) override;
  void SetEnabled(bool value) override;
  void SetChecked(bool value) override;
  void SetVisible(bool value) override;
  void SetImageIndex(int32_t value) override;
  void SetShortCut(uint16_t value) override;
  void TakeAll(const TActionProperties& properties, bool checkDefaults) override;

 private:
  TMenuItem* FClient;
};
