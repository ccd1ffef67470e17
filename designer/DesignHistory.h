#pragma once
// TDesignHistory: the undo and redo steps of one designer.
//
// Every design action is bracketed (Begin ... End); the history captures the
// state the action may touch before and after it, and an undo puts the
// "before" back, a redo the "after". Capturing states rather than recording
// inverse operations keeps undo exact by construction: no per-action undo
// code can forget a side effect (an anchored child that followed its parent,
// a sibling that realigned, a name that changed on paste).
//
// Two kinds of state:
//   hsBounds  the bounds of every control of the form and the position of
//             every non-visual stand-in. Actions that only move and size
//             (drag, nudge, align, size, centre, align to grid) use it; the
//             step keeps only what changed, so undoing a move costs the
//             same on a form of five components as on one of five thousand.
//   hsForm    the whole form stream. Structural actions (place, paste, cut,
//             delete, z-order, tab and creation order, a property value, a
//             rename, an edit of the form's text) use it; restoring reloads
//             the form, so components freed by a delete come back with their
//             names, parents, z-order and creation order.
// Both also keep the selection by component name, which survives a reload.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "designer/ObjIntf.h"

class TObjectEditor;
class TControl;

class TDesignHistory {
 public:
  explicit TDesignHistory(TObjectEditor* ADesigner);
  ~TDesignHistory();
  TDesignHistory(const TDesignHistory&) = delete;
  TDesignHistory& operator=(const TDesignHistory&) = delete;

  // Brackets one action. A bracket inside another joins the outer one, so a
  // command built of others (cut = copy + delete) is one step. End records
  // a step when something changed; it never throws. An action whose
  // MergeKey is that of the open last step joins that step; KeepOpen leaves
  // the step open for the next one (see TObjEditor::BeginAction).
  void Begin(const std::string& Name, THistoryScope Scope, const void* MergeKey = nullptr,
             bool KeepOpen = false);
  void End();
  bool Recording() const { return FDepth > 0; }

  bool CanUndo() const { return FPosition > 0; }
  bool CanRedo() const { return FPosition < FSteps.size(); }
  // The name of the step an undo or a redo would act on; empty when none.
  std::string UndoName() const;
  std::string RedoName() const;
  void Undo();
  void Redo();
  // Forgets every step (a new form was loaded into the designer).
  void Clear();

  size_t StepCount() const { return FSteps.size(); }
  size_t Position() const { return FPosition; }
  // Bytes held by the captured states, shared ones counted once.
  size_t MemoryUsed() const;

  struct TState;
  struct TStep;

 private:
  std::unique_ptr<TState> Capture(THistoryScope Scope) const;
  void Restore(const TState& State);
  void Push(std::unique_ptr<TStep> Step);
  // IsModified follows the position: clear exactly at the saved position.
  void NoteSavedPosition();
  void ApplyModifiedFlag();

  TObjectEditor* FDesigner;
  std::vector<std::unique_ptr<TStep>> FSteps;
  size_t FPosition = 0;
  // The position whose state is the one on disk; npos when none is.
  size_t FSavedPosition = 0;
  int32_t FDepth = 0;
  std::string FPendingName;
  THistoryScope FPendingScope = hsForm;
  std::unique_ptr<TState> FPendingBefore;
  const void* FPendingMergeKey = nullptr;
  bool FPendingKeepOpen = false;
  // The step actions with this key still join; null when none may.
  TStep* OpenStep() const;
  void CloseSteps();
  bool FRestoring = false;
};
