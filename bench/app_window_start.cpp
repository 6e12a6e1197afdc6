// The window's start as main makes it: the start language chosen and switched to, the
// window built with its classroom features, shown, and its first computation painted. One
// start a run of the program, since the views' bitmaps belong to its one window; run it
// alone and several times:
//   for i in $(seq 10); do build/bench/bench_app --benchmark_filter=BM_WindowStart; done
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTest>
#include <chrono>

#include "app/classroom/classroom_window.h"
#include "app/language/language_choice.h"
#include "app/unit1.h"

namespace {

void BM_WindowStart(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  if (Form1 != nullptr) {
    state.SkipWithError("another benchmark's window is open: run BM_WindowStart alone");
    return;
  }
  for (auto _ : state) {
    const auto start = Clock::now();
    SwitchLanguage(StartLanguage(), false);
    auto* window = new ClassroomWindow;
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window)) qFatal("the window was not shown");
    if (RecalculateRunCount() == 0) {
      Recalculate();
      DrawSetup();
    }
    // The first paint the show and the computation asked for.
    QCoreApplication::processEvents();
    state.counters["start_ms"] =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
}
BENCHMARK(BM_WindowStart)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
