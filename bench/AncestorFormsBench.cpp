// Finding ancestors in a form's folder: reading a folder of 300 form files
// in text (each of 20 labels, a chain of inherited forms among unrelated
// ones), and finding the ancestor line of the last inherited form by the
// objects it marks inherited, as opening that form does once per load.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "designer/AncestorForms.h"
#include "platform/classes/ObjectText.h"

namespace {

constexpr int kForms = 300;
constexpr int kChain = 10;

// Form i of the folder: forms below kChain inherit from the one before and
// add labels of their own; the rest are unrelated forms.
std::string FormText(int i) {
  const bool inherited = i > 0 && i < kChain;
  std::string text = std::string(inherited ? "inherited" : "object") + " Form" + std::to_string(i) +
                     ": TForm" + std::to_string(i) + "\n  Caption = 'Form'\n";
  if (inherited)
    text += "  inherited lbl" + std::to_string(i - 1) + "_0: TLabel\n    Left = 1\n  end\n";
  for (int j = 0; j < 20; ++j)
    text += "  object lbl" + std::to_string(i) + "_" + std::to_string(j) + ": TLabel\n    Left = " +
            std::to_string(j * 8) + "\n    Top = 8\n    Caption = 'Label'\n  end\n";
  return text + "end\n";
}

std::string Folder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / "morvane-ancestor-bench";
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    for (int i = 0; i < kForms; ++i) std::ofstream(path / ("Form" + std::to_string(i) + ".dfm")) << FormText(i);
    return path;
  }();
  return folder.string();
}

std::string StreamOf(const std::string& text) {
  TStringStream source(text);
  TStringStream binary;
  ObjectTextToBinary(source, binary);
  return binary.DataString();
}

void BM_ReadFolder(benchmark::State& state) {
  const std::string folder = Folder();
  for (auto _ : state) {
    TAncestorForms forms(folder);
    benchmark::DoNotOptimize(forms.Count());
  }
  state.SetItemsProcessed(state.iterations() * kForms);
}
BENCHMARK(BM_ReadFolder)->Unit(benchmark::kMillisecond);

void BM_FindAncestorLine(benchmark::State& state) {
  const std::string folder = Folder();
  const std::string form = StreamOf(FormText(kChain - 1));
  for (auto _ : state) {
    // A folder just read knows no ancestor yet, as at each load.
    state.PauseTiming();
    std::optional<TAncestorForms> fresh(std::in_place, folder);
    state.ResumeTiming();
    const auto line = fresh->AncestorsOf(form, {});
    if (line.size() != kChain - 1) state.SkipWithError("the chain was not found whole");
    state.PauseTiming();
    fresh.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FindAncestorLine)->Unit(benchmark::kMillisecond);

}  // namespace
