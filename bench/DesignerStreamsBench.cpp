// The designer's bulk operations on a designed form shown on screen: a paste
// of 500 components from clipboard text, and loading and saving a form file
// of 5,000 components (250 panels of 19 buttons each).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "BenchDesigner.h"
#include "BenchForms.h"
#include "designer/ObjEdit.h"
#include "platform/classes/ObjectText.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Forms.h"
#include "platform/controls/extctrls/ExtCtrlsUnit.h"
#include "platform/controls/stdctrls/StdCtrlsUnit.h"
#include "platform/windows/Clipbrd.h"

namespace {

void StartApplication() { StartDesignerApplication("DesignerStreamsBench"); }

// 500 top-level buttons, as a copy of them puts them on the clipboard.
std::string ClipboardText() {
  std::string text;
  for (int i = 1; i <= 500; ++i) text += ButtonText(i, (i % 25) * 30, (i / 25) * 20, "");
  return text;
}

void BM_PasteComponents(benchmark::State& state) {
  StartApplication();
  TDesignSurface surface;
  Clipboard()->SetAsText(ClipboardText());
  for (auto _ : state) {
    surface.Designer->PasteFromClipboard();
    state.PauseTiming();
    surface.Designer->DeleteSelection();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_PasteComponents)->Unit(benchmark::kMillisecond);

void BM_LoadFromFile(benchmark::State& state) {
  StartApplication();
  TDesignSurface surface;
  const std::string path = FormFile("designer-streams-bench");
  for (auto _ : state) {
    surface.Designer->LoadFromFile(path);
    QApplication::processEvents();
  }
  std::filesystem::remove(path);
  state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond);

void BM_SaveToFile(benchmark::State& state) {
  StartApplication();
  TDesignSurface surface;
  const std::string path = FormFile("designer-streams-bench");
  surface.Designer->LoadFromFile(path);
  for (auto _ : state) surface.Designer->SaveToFile(path);
  std::filesystem::remove(path);
  state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond);

}  // namespace
