/*
 * Keeps a process-wide list of live actions, which UpdateLinkedActions walks, and ties each action
 * to the links of its clients both ways: a link's SetAction unregisters from the old action and
 * registers with the new one, and a dying action unlinks every remaining client.
 */
#include "platform/controls/BasicAction.h"

#include <algorithm>

namespace {
std::vector<TBasicAction*>& LiveActions() {
  static std::vector<TBasicAction*> actions;
  return actions;
}
}  // namespace

TBasicAction::TBasicAction(TComponent* owner) : TComponent(owner) { LiveActions().push_back(this); }

TBasicAction::~TBasicAction() {
  std::erase(LiveActions(), this);
  // Clients outlive their action only unlinked.
  while (!FClients.empty()) FClients.back()->SetAction(nullptr);
}

void UpdateLinkedActions() {
  // A handler may free actions; work on a copy and check each is still there.
  std::vector<TBasicAction*> actions = LiveActions();
  for (TBasicAction* action : actions) {
    if (std::find(LiveActions().begin(), LiveActions().end(), action) == LiveActions().end()) continue;
    if (action->ClientCount() > 0 && !action->ComponentState().Contains(csDesigning)) action->Update();
  }
}

bool TBasicAction::Execute() {
  if (!OnExecute) return false;
  OnExecute(this);
  return true;
}

bool TBasicAction::Update() {
  if (!OnUpdate) return false;
  OnUpdate(this);
  return true;
}

void TBasicAction::RegisterChanges(TBasicActionLink* link) {
  // Registering the same link twice keeps one entry.
  if (std::find(FClients.begin(), FClients.end(), link) == FClients.end()) FClients.push_back(link);
}

void TBasicAction::UnRegisterChanges(TBasicActionLink* link) { std::erase(FClients, link); }

TBasicActionLink::~TBasicActionLink() { SetAction(nullptr); }

void TBasicActionLink::SetAction(TBasicAction* value) {
  if (FAction == value) return;
  if (FAction) FAction->UnRegisterChanges(this);
  FAction = value;
  if (FAction) FAction->RegisterChanges(this);
}

// False with no action linked, as when the action has no OnExecute.
bool TBasicActionLink::Execute() { return FAction && FAction->Execute(); }

bool TBasicActionLink::Update() { return FAction && FAction->Update(); }
