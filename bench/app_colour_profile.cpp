// A colour profile switch through the real window: the window's and panels' colours, the
// three pictures drawn again in the profile's colours, the views over them and the repaint,
// standard to projector and back (budget: 100 ms a switch); and the slider steps in the
// projector profile, against BM_EnergyStep and BM_AngleStep of app_slider_step.cpp (the
// same loop, support/timed_rounds.cpp).
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "app/settings/colour_profile_choice.h"
#include "bench/support/shown_window.h"
#include "bench/support/timed_rounds.h"

namespace {

void BM_ProfileSwitch(benchmark::State& state) {
  ShownWindow();
  SwitchBackAndForth(state, [](bool projector) {
    SwitchColourProfile(projector ? ColourProfile::Projector : ColourProfile::Standard, false);
  });
  SwitchColourProfile(ColourProfile::Standard, false);
}
BENCHMARK(BM_ProfileSwitch)->Unit(benchmark::kMillisecond)->Iterations(20);

// Right and Left in turn on the slider, in the projector profile.
void StepInProjector(benchmark::State& state, TScrollBar* bar) {
  SwitchColourProfile(ColourProfile::Projector, false);
  QCoreApplication::processEvents();
  StepBackAndForth(state, bar);
  SwitchColourProfile(ColourProfile::Standard, false);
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
