#pragma once
// TClientActionLink: a client's link to its action, for any kind of client
// that offers the action's values under the same names: Caption, Hint,
// Enabled, Visible, ActionChecked, ActionImageIndex and ActionShortCut,
// each with its setter. A value is linked while the client shows the
// action's own; only then does a change of the action reach it, and only
// then is it left out of the form file.

#include "platform/controls/BasicAction.h"

template <class Client>
class TClientActionLink : public TBasicActionLink {
 public:
  explicit TClientActionLink(Client* client) : FClient(client) {}

  bool IsCaptionLinked() const {
    return Linked([](const TActionProperties& p, Client* c) { return c->Caption() == p.Caption; });
  }
  bool IsHintLinked() const {
    return Linked([](const TActionProperties& p, Client* c) { return c->Hint() == p.Hint; });
  }
  bool IsEnabledLinked() const {
    return Linked([](const TActionProperties& p, Client* c) { return c->Enabled() == p.Enabled; });
  }
  bool IsCheckedLinked() const {
    return Linked([](const TActionProperties& p, Client* c) { return c->ActionChecked() == p.Checked; });
  }
  bool IsVisibleLinked() const {
    return Linked([](const TActionProperties& p, Client* c) { return c->Visible() == p.Visible; });
  }
  bool IsImageIndexLinked() const {
    return Linked([](const TActionProperties& p, Client* c) { return c->ActionImageIndex() == p.ImageIndex; });
  }
  bool IsShortCutLinked() const {
    return Linked([](const TActionProperties& p, Client* c) { return c->ActionShortCut() == p.ShortCut; });
  }

  void SetCaption(const std::string& value) override {
    if (IsCaptionLinked()) FClient->SetCaption(value);
  }
  void SetHint(const std::string& value) override {
    if (IsHintLinked()) FClient->SetHint(value);
  }
  void SetEnabled(bool value) override {
    if (IsEnabledLinked()) FClient->SetEnabled(value);
  }
  void SetChecked(bool value) override {
    if (IsCheckedLinked()) FClient->SetActionChecked(value);
  }
  void SetVisible(bool value) override {
    if (IsVisibleLinked()) FClient->SetVisible(value);
  }
  void SetImageIndex(int32_t value) override {
    if (IsImageIndexLinked()) FClient->SetActionImageIndex(value);
  }
  void SetShortCut(uint16_t value) override {
    if (IsShortCutLinked()) FClient->SetActionShortCut(value);
  }

  // While loading, only the values the file left at their defaults are taken.
  void TakeAll(const TActionProperties& p, bool checkDefaults) override {
    if (!checkDefaults || FClient->Caption().empty()) FClient->SetCaption(p.Caption);
    if (!checkDefaults || FClient->Hint().empty()) FClient->SetHint(p.Hint);
    if (!checkDefaults || FClient->Enabled()) FClient->SetEnabled(p.Enabled);
    if (!checkDefaults || !FClient->ActionChecked()) FClient->SetActionChecked(p.Checked);
    if (!checkDefaults || FClient->Visible()) FClient->SetVisible(p.Visible);
    if (!checkDefaults || FClient->ActionImageIndex() == -1) FClient->SetActionImageIndex(p.ImageIndex);
    if (!checkDefaults || FClient->ActionShortCut() == 0) FClient->SetActionShortCut(p.ShortCut);
  }

 private:
  template <class Same>
  bool Linked(Same same) const {
    const TActionProperties* p = Properties();
    return p && same(*p, FClient);
  }
  Client* FClient;
};
