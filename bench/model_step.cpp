// The model's share of one slider step at the start positions: the kinematics with its
// seven read-outs, and the 790 spectrum samples.
#include <benchmark/benchmark.h>

#include "model/kinematics.h"
#include "model/spectrum.h"

namespace {

constexpr int StartAngle = -50;
constexpr int StartEnergy = 3000;

void ModelStep(benchmark::State& run) {
  ScatterState state;
  ScatterCallValues values;
  ReadOutTexts texts;
  for (auto _ : run) {
    ComputeKinematics(StartAngle, StartEnergy, ",", state, values, texts);
    values.SpectrumPeak = SampleSpectrum(values.PrimaryWavelength, values.ScatteredWavelength,
                                         values.PhotonEnergy, state.SpectrumSamples);
    benchmark::DoNotOptimize(values.SpectrumPeak);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ModelStep);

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
