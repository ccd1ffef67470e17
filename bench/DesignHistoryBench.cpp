// Undo and redo on a designed form of 5,000 components (250 panels of 19
// buttons each): of a move of one button, whose step holds only the bounds
// that changed, and of a delete of 500 buttons, whose step holds the form
// stream and reloads it. Then the memory a history of 100 steps holds.

#include <benchmark/benchmark.h>

#include "BenchDesigner.h"
#include "BenchForms.h"

namespace {

void StartApplication() { StartDesignerApplication("DesignHistoryBench"); }

struct TLoadedSurface : TDesignSurface {
  TLoadedSurface() {
    const std::string path = FormFile("design-history-bench");
    Designer->LoadFromFile(path);
    std::filesystem::remove(path);
    QApplication::processEvents();
  }
  TControl* Button(int number) const {
    return dynamic_cast<TControl*>(Form->FindComponent("Button" + std::to_string(number)));
  }
  void SelectButtons(int count) const {
    Designer->UnselectAll();
    for (int i = 1; i <= count; ++i) Designer->AddToSelection(Button(i * 4750 / count), false);
  }
};

// Timed: the undo of the move, or (Redo) the redo after an untimed undo.
void BM_MoveOfOneControl(benchmark::State& state, bool Redo) {
  StartApplication();
  TLoadedSurface surface;
  surface.SelectButtons(1);
  TDesignHistory& history = surface.Designer->History;
  for (auto _ : state) {
    state.PauseTiming();
    surface.Designer->MoveSelection(1, 0);
    if (Redo) history.Undo();
    state.ResumeTiming();
    if (Redo)
      history.Redo();
    else
      history.Undo();
  }
}
BENCHMARK_CAPTURE(BM_MoveOfOneControl, Undo, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MoveOfOneControl, Redo, true)->Unit(benchmark::kMicrosecond);

// The same for a delete of 500 buttons spread over the form.
void BM_DeleteOf500(benchmark::State& state, bool Redo) {
  StartApplication();
  TLoadedSurface surface;
  TDesignHistory& history = surface.Designer->History;
  for (auto _ : state) {
    state.PauseTiming();
    surface.SelectButtons(500);
    surface.Designer->DeleteSelection();
    if (Redo) history.Undo();
    QApplication::processEvents();
    state.ResumeTiming();
    if (Redo)
      history.Redo();
    else
      history.Undo();
    QApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK_CAPTURE(BM_DeleteOf500, Undo, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeleteOf500, Redo, true)->Unit(benchmark::kMillisecond);

// 100 steps in a row, each bringing one button to the front: every step
// holds form streams, the heaviest kind. Reported as bytes held.
void BM_HistoryOf100FormSteps(benchmark::State& state) {
  StartApplication();
  TLoadedSurface surface;
  for (auto _ : state) {
    surface.Designer->History.Clear();
    for (int i = 1; i <= 100; ++i) {
      surface.Designer->UnselectAll();
      surface.Designer->AddToSelection(surface.Button(i * 19), false);
      surface.Designer->SendToBack();
    }
  }
  state.counters["bytes"] = static_cast<double>(surface.Designer->History.MemoryUsed());
  state.counters["steps"] = static_cast<double>(surface.Designer->History.StepCount());
}
BENCHMARK(BM_HistoryOf100FormSteps)->Unit(benchmark::kMillisecond)->Iterations(1);

// 100 moves of one button: bounds steps hold only what changed.
void BM_HistoryOf100Moves(benchmark::State& state) {
  StartApplication();
  TLoadedSurface surface;
  surface.SelectButtons(1);
  for (auto _ : state) {
    surface.Designer->History.Clear();
    for (int i = 0; i < 100; ++i) surface.Designer->MoveSelection(1, 0);
  }
  state.counters["bytes"] = static_cast<double>(surface.Designer->History.MemoryUsed());
}
BENCHMARK(BM_HistoryOf100Moves)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
