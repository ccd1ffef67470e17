#pragma once
// TBasicAction: a command that controls and menu items stand for. A client
// holds a link to its action; clicking the client runs the action's
// OnExecute, and what the action shows (caption, hint, enabled, checked ...)
// reaches every client through its link. The lists and the concrete actions
// live in the actions family; this layer knows only what a client needs, so
// that controls and menu items can link to actions without depending on it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/classes/Component.h"

class TBasicActionLink;

// What an action with a state offers its clients.
struct TActionProperties {
  std::string Caption;
  std::string Hint;
  bool Enabled = true;
  bool Checked = false;
  bool Visible = true;
  int32_t ImageIndex = -1;
  uint16_t ShortCut = 0;
};

class TBasicAction : public TComponent {
  MORVANE_CLASS(TBasicAction, TComponent)

 public:
  explicit TBasicAction(TComponent* owner);
  ~TBasicAction() override;

  // Runs OnExecute; false when there is none to run.
  virtual bool Execute();
  // Runs OnUpdate, where a program sets the action's state; false when none.
  virtual bool Update();

  // The state the clients take; null for an action without one.
  virtual const TActionProperties* Properties() const { return nullptr; }

  void RegisterChanges(TBasicActionLink* link);
  void UnRegisterChanges(TBasicActionLink* link);
  int32_t ClientCount() const { return static_cast<int32_t>(FClients.size()); }

  TNotifyEvent OnExecute;
  TNotifyEvent OnUpdate;

 protected:
  // The links of the clients, told of each change of the action's state.
  std::vector<TBasicActionLink*> FClients;
};

// The idle update: runs OnUpdate of every action that has clients and is
// not being designed, so that handlers can keep enabled and checked states
// current. The application calls it when its queue runs dry.
void UpdateLinkedActions();

// A client's side of the link. Each kind of client (control, menu item)
// derives its own and takes, in the setters, what it can show; a setter
// changes the client only while the client still shows the action's value,
// so a client given its own caption keeps it.
class TBasicActionLink {
 public:
  TBasicActionLink() = default;
  TBasicActionLink(const TBasicActionLink&) = delete;
  TBasicActionLink& operator=(const TBasicActionLink&) = delete;
  virtual ~TBasicActionLink();

  TBasicAction* Action() const { return FAction; }
  void SetAction(TBasicAction* value);
  // Runs the action for its client.
  virtual bool Execute();
  // Runs the action's OnUpdate.
  bool Update();

  virtual void SetCaption(const std::string&) {}
  virtual void SetHint(const std::string&) {}
  virtual void SetEnabled(bool) {}
  virtual void SetChecked(bool) {}
  virtual void SetVisible(bool) {}
  virtual void SetImageIndex(int32_t) {}
  virtual void SetShortCut(uint16_t) {}

  // Gives the client every value of the action, on linking. While the
  // client is being read only its unset values are given, so that what the
  // file holds stays.
  virtual void TakeAll(const TActionProperties& properties, bool checkDefaults) = 0;

 protected:
  // The action's state, or null for an action without one.
  const TActionProperties* Properties() const { return FAction ? FAction->Properties() : nullptr; }

 private:
  friend class TBasicAction;
  TBasicAction* FAction = nullptr;
};
