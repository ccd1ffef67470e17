// The component library's bulk work: loading the standard design package
// into an empty registry, rebuilding the palette from it, and loading a
// designed form of 200 non-visual components, each shown as a container.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "BenchDesigner.h"
#include "designer/EditContainer.h"
#include "library/ObjCPal.h"
#include "library/ObjPkg.h"
#include "library/ObjStart.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/ObjectText.h"
#include "platform/controls/extctrls/Timer.h"

namespace {

// Runs the start-up once per process through the static initializer; later calls only read the
// flag.
void StartLibrary() {
  static bool started = [] {
    StartDesignerApplication("LibraryBench");
    InitializeObjStart();
    return true;
  }();
  (void)started;
}

void BM_LoadStandardPackage(benchmark::State& state) {
  StartLibrary();
  for (auto _ : state) {
    // Package state is set up and torn down outside the timing, so each timed load starts from a
    // freshly initialized registry and only LoadDesignPackage is measured.
    state.PauseTiming();
    InitializeObjPkg();
    state.ResumeTiming();
    benchmark::DoNotOptimize(LoadDesignPackage(PKGSTD30_PACKAGE));
    state.PauseTiming();
    FinalizeObjPkg();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadStandardPackage)->Unit(benchmark::kMicrosecond);

// The package is loaded once before the loop; each iteration times a palette Refresh plus event
// processing, so the repaint is counted too.
void BM_RefreshPalette(benchmark::State& state) {
  StartLibrary();
  InitializeObjPkg();
  LoadDesignPackage(PKGSTD30_PACKAGE);
  auto* host = new TForm(nullptr);
  host->SetBounds(0, 0, 900, 100);
  auto* palette = new TComponentPalette(host);
  palette->SetParent(host);
  palette->SetAlign(alClient);
  host->Show();
  QApplication::processEvents();
  for (auto _ : state) {
    palette->Refresh();
    QApplication::processEvents();
  }
  // Read after the loop but before FinalizeObjPkg, while the registrations still exist.
  state.counters["buttons"] = ComponentRegs->Count();
  // The palette is owned by the host, so freeing the host frees it, before the package state goes.
  host->Free();
  FinalizeObjPkg();
}
BENCHMARK(BM_RefreshPalette)->Unit(benchmark::kMicrosecond);

// A designed form of 200 timers spread over the surface, as a form file.
TMemoryStream TimersForm() {
  // Timers sit on a 20-column grid 36 apart: Timer21 is at Left 36, Top 36 and Timer200 at Left 0,
  // Top 360.
  std::string text = "object Form1: TForm\n  Left = 0\n  Top = 0\n  Width = 800\n  Height = 600\n";
  for (int i = 1; i <= 200; ++i)
    text += "  object Timer" + std::to_string(i) + ": TTimer\n    Enabled = False\n    Left = " +
            std::to_string((i % 20) * 36) + "\n    Top = " + std::to_string((i / 20) * 36) + "\n  end\n";
  text += "end\n";
  TStringStream source(text);
  TMemoryStream form;
  ObjectTextToResource(source, form);
  return form;
}

void BM_LoadFormOfNonVisualComponents(benchmark::State& state) {
  StartLibrary();
  InitializeObjPkg();
  // Registered so that reading the stream can resolve the TTimer class by name.
  RegisterClass(ClassOf<TTimer>());
  TMemoryStream form = TimersForm();
  auto* designed = new TForm(nullptr);
  designed->SetBounds(0, 0, 800, 600);
  designed->Show();
  auto* designer = new TObjectEditor;
  designer->SetEditControl(designed);
  for (auto _ : state) {
    // Rewound each time, as the previous load left the position at the end.
    form.SetPosition(0);
    designer->LoadFromStream(&form);
    QApplication::processEvents();
  }
  state.counters["containers"] = static_cast<double>(designer->Containers.size());
  // The edit control is detached before the designer and form are freed, in the same order as
  // TDesignSurface.
  designer->SetEditControl(nullptr);
  designer->Free();
  designed->Free();
  FinalizeObjPkg();
}
BENCHMARK(BM_LoadFormOfNonVisualComponents)->Unit(benchmark::kMillisecond);

}  // namespace
