// A colour profile switch through the real window: the window's and panels' colours, the
// three pictures drawn again in the profile's colours, the views over them and the repaint,
// standard to projector and back (budget: 100 ms a switch); and the slider steps in the
// projector profile, against BM_EnergyStep and BM_AngleStep of app_slider_step.cpp.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <vector>

#include "app/settings/colour_profile_choice.h"
#include "bench/support/median.h"
#include "bench/support/shown_window.h"

namespace {

void BM_ProfileSwitch(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  ShownWindow();
  bool projector = true;
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = Clock::now();
    SwitchColourProfile(projector ? ColourProfile::Projector : ColourProfile::Standard, false);
    // The repaint the switch asked for.
    QCoreApplication::processEvents();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    projector = !projector;
  }
  SwitchColourProfile(ColourProfile::Standard, false);
  state.counters["median_ms"] = Median(times);
}
BENCHMARK(BM_ProfileSwitch)->Unit(benchmark::kMillisecond)->Iterations(20);

// Right and Left in turn on the slider, in the projector profile.
void StepInProjector(benchmark::State& state, TScrollBar* bar) {
  using Clock = std::chrono::steady_clock;
  SwitchColourProfile(ColourProfile::Projector, false);
  QCoreApplication::processEvents();
  bar->setFocus();
  bool right = true;
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = Clock::now();
    QTest::keyClick(bar, right ? Qt::Key_Right : Qt::Key_Left);
    times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    right = !right;
  }
  SwitchColourProfile(ColourProfile::Standard, false);
  state.SetItemsProcessed(state.iterations());
  state.counters["median_us"] = Median(times);
}

void BM_EnergyStepInProjector(benchmark::State& state) {
  StepInProjector(state, ShownWindow().ScrollBar2);
}
BENCHMARK(BM_EnergyStepInProjector)->Unit(benchmark::kMicrosecond);

void BM_AngleStepInProjector(benchmark::State& state) {
  StepInProjector(state, ShownWindow().ScrollBar1);
}
BENCHMARK(BM_AngleStepInProjector)->Unit(benchmark::kMicrosecond);

}  // namespace
