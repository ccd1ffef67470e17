// TObjectInspector: filling its pages for one control and for a
// selection of 50, and refreshing the shown values after a control moved.

#include <benchmark/benchmark.h>

#include <vector>

#include "BenchDesigner.h"
#include "inspector/ObjDraw.h"
#include "inspector/ObjInsp.h"
#include "platform/controls/grids/GridsUnit.h"
#include "platform/controls/menus/MenusUnit.h"
#include "platform/controls/stdctrls/Edit.h"
#include "platform/controls/tabs/TabsUnit.h"

namespace {

// A shown form with edits on it and a shown inspector, made once.
struct TInspectorBench {
  TForm* Form;
  std::vector<TEdit*> Edits;
  TObjectInspector* Inspector;

  static TInspectorBench& Get() {
    static TInspectorBench* bench = [] {
      StartDesignerApplication("InspectorBench");
      InitializeTabs();
      InitializeGrids();
      InitializeMenus();
      InitializeObjDraw();
      InitializeObjInsp();
      return new TInspectorBench();
    }();
    return *bench;
  }

  TInspectorBench() : Form(new TForm(nullptr)), Inspector(new TObjectInspector(nullptr)) {
    Form->SetBounds(20, 20, 900, 700);
    for (int32_t i = 0; i < 100; ++i) {
      auto* edit = new TEdit(Form);
      edit->SetName("Edit" + std::to_string(i + 1));
      edit->SetBounds(8 + (i % 10) * 88, 8 + (i / 10) * 30, 80, 24);
      edit->SetParent(Form);
      Edits.push_back(edit);
    }
    Form->Show();
    Inspector->SetBounds(940, 20, 260, 700);
    Inspector->Show();
    Inspector->SetRoot(Form);
    QApplication::processEvents();
  }

  TComponentList* Selection(int32_t first, int32_t count) const {
    auto* list = new TComponentList();
    for (int32_t i = first; i < first + count; ++i) list->Add(Edits[static_cast<size_t>(i)]);
    return list;
  }
  // The rows the Properties page lists, sub-rows of expanded rows included,
  // and all rows made (the whole tree of sub-properties is made at once).
  int32_t AllRows() const {
    int32_t count = 0;
    auto walk = [&](auto& self, TPropList* rows) -> void {
      for (int32_t i = 0; i < rows->Count(); ++i) {
        ++count;
        self(self, rows->Row(i)->Children);
      }
    };
    walk(walk, Inspector->PropGrid->TopRows);
    return count;
  }
};

// Another control each time, so every call fills both pages anew.
void BM_FillOneControl(benchmark::State& state) {
  TInspectorBench& bench = TInspectorBench::Get();
  int32_t next = 0;
  for (auto _ : state) {
    bench.Inspector->InspectObject(bench.Edits[static_cast<size_t>(next)]);
    next = 1 - next;
  }
  state.counters["rows"] = bench.AllRows();
  state.counters["top_rows"] = bench.Inspector->PropGrid->TopRows->Count();
}
BENCHMARK(BM_FillOneControl)->Unit(benchmark::kMillisecond);

// 50 controls: only the properties they share, each editing all 50.
void BM_FillFiftyControls(benchmark::State& state) {
  TInspectorBench& bench = TInspectorBench::Get();
  int32_t first = 0;
  for (auto _ : state) {
    bench.Inspector->SetSelections(bench.Selection(first, 50));
    first = 50 - first;
  }
  state.counters["rows"] = bench.AllRows();
}
BENCHMARK(BM_FillFiftyControls)->Unit(benchmark::kMillisecond);

// The control moved; the designer's Modified asks the inspector to refresh.
void BM_RefreshAfterMove(benchmark::State& state) {
  TInspectorBench& bench = TInspectorBench::Get();
  TEdit* edit = bench.Edits[0];
  bench.Inspector->InspectObject(edit);
  TObjEditor* designer = bench.Inspector->GetEditor();
  int32_t left = edit->Left();
  for (auto _ : state) {
    edit->SetLeft(edit->Left() == left ? left + 8 : left);
    designer->Modified();
  }
  // What one refresh repaints: the value cells whose text changed.
  TPropGrid* grid = bench.Inspector->PropGrid;
  edit->SetLeft(edit->Left() + 8);
  int32_t changed = 0;
  for (int32_t i = 0; i < grid->VisibleCount(); ++i)
    if (grid->VisibleRow(i)->GetValue() != grid->VisibleRow(i)->ValueText) ++changed;
  state.counters["cells_repainted"] = changed;
  state.counters["rows_listed"] = grid->VisibleCount();
}
BENCHMARK(BM_RefreshAfterMove)->Unit(benchmark::kMicrosecond);

}  // namespace
