#include "designer/DesignHistory.h"

#include <algorithm>
#include <unordered_set>

#include "designer/EditContainer.h"
#include "designer/ObjEdit.h"

namespace {

constexpr size_t NoPosition = static_cast<size_t>(-1);

struct TBoundsEntry {
  std::string Name;
  TRect Bounds;
  bool operator==(const TBoundsEntry&) const = default;
};

int32_t Depth(const TControl* Control) {
  int32_t depth = 0;
  for (const TControl* p = Control->Parent(); p; p = p->Parent()) ++depth;
  return depth;
}

// The selection item that stands for a component: the control itself, or the
// stand-in of a non-visual one.
TControl* ItemOf(TObjectEditor& Designer, TComponent* Component) {
  if (auto* control = dynamic_cast<TControl*>(Component)) return control;
  return Designer.ContainerFor(Component);
}

}  // namespace

struct TDesignHistory::TState {
  THistoryScope Scope = hsForm;
  // hsForm: the form stream, shared with the neighbouring step that holds
  // the same bytes (one step's "after" is usually the next one's "before").
  std::shared_ptr<const std::string> Stream;
  // hsBounds: one entry per named control and stand-in.
  std::vector<TBoundsEntry> Bounds;
  std::vector<std::string> Selection;
};

struct TDesignHistory::TStep {
  std::string Name;
  // Set while later actions with this key join the step.
  const void* OpenKey = nullptr;
  std::unique_ptr<TState> Before;
  std::unique_ptr<TState> After;
};

TDesignHistory::TDesignHistory(TObjectEditor* ADesigner) : FDesigner(ADesigner) {}
TDesignHistory::~TDesignHistory() = default;

std::unique_ptr<TDesignHistory::TState> TDesignHistory::Capture(THistoryScope Scope) const {
  TCustomForm* form = FDesigner->Form;
  if (!form || !FDesigner->EditControl) return nullptr;
  auto state = std::make_unique<TState>();
  state->Scope = Scope;
  for (TControl* item : FDesigner->Selection)
    state->Selection.push_back(TObjectEditor::ComponentOf(item)->Name());
  if (Scope == hsForm) {
    // Only a designed form has a form stream; a designed panel keeps bounds steps only.
    if (FDesigner->EditControl != form) return nullptr;
    TMemoryStream stream;
    FDesigner->SaveToStream(&stream);
    state->Stream = std::make_shared<const std::string>(static_cast<const char*>(stream.Memory()),
                                                        static_cast<size_t>(stream.Size()));
    return state;
  }
  const int32_t count = form->ComponentCount();
  state->Bounds.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    TComponent* component = form->Components(i);
    if (component->Name().empty()) continue;
    TControl* item = dynamic_cast<TControl*>(component);
    if (!item) item = reinterpret_cast<TControl*>(FDesigner->FindContainer(component));
    if (item) state->Bounds.push_back({component->Name(), item->BoundsRect()});
  }
  return state;
}

void TDesignHistory::Begin(const std::string& Name, THistoryScope Scope, const void* MergeKey,
                           bool KeepOpen) {
  if (FRestoring) return;
  if (FDepth++ > 0) return;
  FPendingName = Name;
  FPendingScope = Scope;
  FPendingMergeKey = MergeKey;
  FPendingKeepOpen = KeepOpen;
  NoteSavedPosition();
  FPendingBefore = Capture(Scope);
}

void TDesignHistory::End() {
  if (FRestoring || FDepth == 0) return;
  if (--FDepth > 0) return;
  std::unique_ptr<TState> before = std::move(FPendingBefore);
  if (!before) return;
  TStep* open = OpenStep();
  if (open && open->OpenKey != FPendingMergeKey) open = nullptr;
  std::unique_ptr<TState> after;
  // A state that cannot be captured (the form went) records no step rather
  // than a step that could not be undone.
  try {
    after = Capture(FPendingScope);
  } catch (...) {
    return;
  }
  if (!after) return;
  if (FPendingScope == hsForm) {
    if (*before->Stream == *after->Stream) {
      // A final commit that changed nothing more still ends the open step.
      if (open && !FPendingKeepOpen) open->OpenKey = nullptr;
      return;
    }
  } else {
    // Keep what the action changed. The action neither made nor freed
    // components, so both lists name the same ones in the same order.
    if (before->Bounds.size() != after->Bounds.size()) return;
    std::vector<TBoundsEntry> was;
    std::vector<TBoundsEntry> is;
    for (size_t i = 0; i < before->Bounds.size(); ++i)
      if (!(before->Bounds[i] == after->Bounds[i])) {
        was.push_back(std::move(before->Bounds[i]));
        is.push_back(std::move(after->Bounds[i]));
      }
    if (was.empty()) return;
    before->Bounds = std::move(was);
    after->Bounds = std::move(is);
  }
  const void* key = FPendingKeepOpen ? FPendingMergeKey : nullptr;
  if (open && open->After->Scope == after->Scope) {
    open->After = std::move(after);
    open->OpenKey = key;
    return;
  }
  CloseSteps();
  auto step = std::make_unique<TStep>();
  step->Name = FPendingName;
  step->Before = std::move(before);
  step->After = std::move(after);
  step->OpenKey = key;
  Push(std::move(step));
}

TDesignHistory::TStep* TDesignHistory::OpenStep() const {
  if (FPosition == 0 || FPosition != FSteps.size()) return nullptr;
  TStep* top = FSteps[FPosition - 1].get();
  return top->OpenKey ? top : nullptr;
}

void TDesignHistory::CloseSteps() {
  if (FPosition > 0) FSteps[FPosition - 1]->OpenKey = nullptr;
}

void TDesignHistory::Push(std::unique_ptr<TStep> Step) {
  FSteps.resize(FPosition);
  if (FSavedPosition != NoPosition && FSavedPosition > FPosition) FSavedPosition = NoPosition;
  if (FPosition > 0) {
    TState& previous = *FSteps[FPosition - 1]->After;
    if (Step->Before->Stream && previous.Stream && *Step->Before->Stream == *previous.Stream)
      Step->Before->Stream = previous.Stream;
  }
  FSteps.push_back(std::move(Step));
  ++FPosition;
}

std::string TDesignHistory::UndoName() const { return CanUndo() ? FSteps[FPosition - 1]->Name : ""; }
std::string TDesignHistory::RedoName() const { return CanRedo() ? FSteps[FPosition]->Name : ""; }

void TDesignHistory::Undo() {
  if (!CanUndo() || FDepth > 0) return;
  CloseSteps();
  NoteSavedPosition();
  --FPosition;
  Restore(*FSteps[FPosition]->Before);
}

void TDesignHistory::Redo() {
  if (!CanRedo() || FDepth > 0) return;
  CloseSteps();
  NoteSavedPosition();
  ++FPosition;
  Restore(*FSteps[FPosition - 1]->After);
}

void TDesignHistory::Restore(const TState& State) {
  TCustomForm* form = FDesigner->Form;
  if (!form) return;
  FRestoring = true;
  try {
    FDesigner->UnselectAll();
    if (State.Scope == hsForm) {
      TMemoryStream stream;
      stream.WriteBuffer(State.Stream->data(), static_cast<int64_t>(State.Stream->size()));
      stream.SetPosition(0);
      FDesigner->LoadFromStream(&stream);
    } else {
      // Parents first: a parent's new bounds may move anchored children,
      // whose own bounds are then set after it.
      std::vector<std::pair<int32_t, std::pair<TControl*, TRect>>> moves;
      for (const TBoundsEntry& entry : State.Bounds) {
        TComponent* component = form->FindComponent(entry.Name);
        if (!component) continue;
        TControl* item = dynamic_cast<TControl*>(component);
        if (!item) item = reinterpret_cast<TControl*>(FDesigner->FindContainer(component));
        if (item) moves.push_back({Depth(item), {item, entry.Bounds}});
      }
      std::stable_sort(moves.begin(), moves.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      for (auto& [depth, move] : moves) {
        const TRect& r = move.second;
        move.first->SetBounds(r.Left, r.Top, r.Width(), r.Height());
      }
    }
    std::unordered_set<TControl*> seen;
    for (const std::string& name : State.Selection)
      if (TComponent* component = form->FindComponent(name))
        if (TControl* item = ItemOf(*FDesigner, component); item && seen.insert(item).second)
          FDesigner->AddToSelection(item, false);
    FDesigner->NotifySelection();
    // Tells the inspector and the host's listeners; the flag is set right after.
    FDesigner->Modified();
  } catch (...) {
    FRestoring = false;
    ApplyModifiedFlag();
    throw;
  }
  FRestoring = false;
  ApplyModifiedFlag();
}

void TDesignHistory::Clear() {
  FSteps.clear();
  FPosition = 0;
  FSavedPosition = 0;
  FDepth = 0;
  FPendingBefore.reset();
}

void TDesignHistory::NoteSavedPosition() {
  if (!FDesigner->IsModified) FSavedPosition = FPosition;
}

void TDesignHistory::ApplyModifiedFlag() { FDesigner->IsModified = FPosition != FSavedPosition; }

size_t TDesignHistory::MemoryUsed() const {
  std::unordered_set<const std::string*> streams;
  size_t bytes = 0;
  auto count = [&](const TState& state) {
    if (state.Stream && streams.insert(state.Stream.get()).second) bytes += state.Stream->size();
    for (const TBoundsEntry& entry : state.Bounds) bytes += sizeof(entry) + entry.Name.size();
    for (const std::string& name : state.Selection) bytes += sizeof(name) + name.size();
  };
  for (const auto& step : FSteps) {
    count(*step->Before);
    count(*step->After);
  }
  return bytes;
}
