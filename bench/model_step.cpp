// The model's share of one slider step from the start positions: the kinematics with its
// seven read-outs, and the 790 spectrum samples, stepping as a slider does.
#include <benchmark/benchmark.h>

#include "model/physics/kinematics.h"
#include "model/physics/spectrum.h"

namespace {

constexpr int StartAngle = -50;
constexpr int StartEnergy = 3000;

// Back and forth by one step of the angle (range 0) or of the energy (range 1): an angle
// step reuses the unshifted line's part of the samples, an energy step cannot.
void ModelStep(benchmark::State& run) {
  const bool energySteps = run.range(0) == 1;
  ScatterState state;
  ScatterCallValues values;
  ReadOutTexts texts;
  int step = 0;
  for (auto _ : run) {
    const int offset = step++ % 2;
    ComputeKinematics(StartAngle + (energySteps ? 0 : offset),
                      StartEnergy + (energySteps ? offset : 0), ",", state, values, texts);
    values.SpectrumPeak =
        SampleSpectrum(values.PrimaryWavelength, values.ScatteredWavelength, values.PhotonEnergy,
                       state.SpectrumSamples, state.SpectrumUnshiftedLine);
    benchmark::DoNotOptimize(values.SpectrumPeak);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ModelStep)->ArgName("energy")->Arg(0)->Arg(1);

void KinematicsWithTexts(benchmark::State& run) {
  ScatterState state;
  ScatterCallValues values;
  ReadOutTexts texts;
  for (auto _ : run) {
    ComputeKinematics(StartAngle, StartEnergy, ",", state, values, texts);
    benchmark::DoNotOptimize(texts.Edit2.View().data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(KinematicsWithTexts);

void SpectrumSampling(benchmark::State& run) {
  ScatterState state;
  ScatterCallValues values;
  ReadOutTexts texts;
  ComputeKinematics(StartAngle, StartEnergy, ",", state, values, texts);
  for (auto _ : run) {
    values.SpectrumPeak = SampleSpectrum(values.PrimaryWavelength, values.ScatteredWavelength,
                                         values.PhotonEnergy, state.SpectrumSamples);
    benchmark::DoNotOptimize(values.SpectrumPeak);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(SpectrumSampling);

}  // namespace
