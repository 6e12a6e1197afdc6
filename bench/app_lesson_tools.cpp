// "Alles zurücksetzen" through the real window: from a moved setting back to the start,
// every slider set, one computation and the views' repaint.
#include <benchmark/benchmark.h>

#include "app/lesson_tools/reset_all.h"
#include "bench/support/shown_window.h"

namespace {

// Each round moves all three sliders away (not timed) and resets (timed).
void BM_ResetAll(benchmark::State& state) {
  TForm1& form = ShownWindow();
  for (auto _ : state) {
    state.PauseTiming();
    form.ScrollBar1->setValue(120);
    form.ScrollBar2->setValue(6617);
    form.ScrollBar3->setValue(80);
    state.ResumeTiming();
    ResetAll(form);
  }
}
BENCHMARK(BM_ResetAll)->Unit(benchmark::kMillisecond);

}  // namespace
