// One slider step of drawing into the three bitmaps, against the floor it cannot beat:
// copying the three background pictures into them.
#include <benchmark/benchmark.h>

#include "draw/momentum_diagram.h"
#include "draw/setup_view.h"
#include "draw/spectrum_view.h"
#include "model/constants.h"
#include "model/kinematics.h"
#include "model/spectrum.h"
#include "pictures/pictures.h"

namespace {

struct Views {
  TBitmap diagramPicture = LoadPictureBitmap(DiagramPicturePath);
  TBitmap spectrumPicture = LoadPictureBitmap(SpectrumPicturePath);
  TBitmap setupPicture = LoadPictureBitmap(SetupPicturePath);
  TBitmap diagram = Sized(480, 340, diagramPicture);
  TBitmap spectrum = Sized(735, 241, spectrumPicture);
  TBitmap setup = Sized(420, 419, setupPicture);

  static TBitmap Sized(int width, int height, const TBitmap& picture) {
    TBitmap bitmap;
    bitmap.SetWidth(width);
    bitmap.SetHeight(height);
    bitmap.Canvas().Draw(0, 0, picture);
    return bitmap;
  }
};

// The angle slider dragged from end to end: every view changes at every step.
int AngleAt(std::int64_t step) {
  return AnglePositionMin + static_cast<int>(step % (AnglePositionMax - AnglePositionMin + 1));
}

void BM_CopyBackgroundsFloor(benchmark::State& state) {
  Views views;
  for (auto _ : state) {
    views.diagram.Canvas().Draw(0, 0, views.diagramPicture);
    views.spectrum.Canvas().Draw(0, 0, views.spectrumPicture);
    views.setup.Canvas().Draw(0, 0, views.setupPicture);
    benchmark::DoNotOptimize(views.diagram.Bits());
    benchmark::DoNotOptimize(views.spectrum.Bits());
    benchmark::DoNotOptimize(views.setup.Bits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyBackgroundsFloor);

void BM_SliderStep(benchmark::State& state) {
  Views views;
  ScatterState model;
  ScatterCallValues values;
  ReadOutTexts texts;
  std::int64_t step = 0;
  for (auto _ : state) {
    const int angle = AngleAt(step++);
    ComputeKinematics(angle, 3000, ",", model, values, texts);
    DrawMomentumDiagram(views.diagram, views.diagramPicture, model, 20);
    views.spectrum.Canvas().Draw(0, 0, views.spectrumPicture);
    values.SpectrumPeak = SampleSpectrum(values.PrimaryWavelength, values.ScatteredWavelength,
                                         values.PhotonEnergy, model.SpectrumSamples);
    DrawSpectrumCurve(views.spectrum.Canvas(), model.SpectrumSamples, values.SpectrumPeak);
    DrawSetupView(views.setup, views.setupPicture, angle);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SliderStep);

// The parts of one step, to see where its time goes.
void BM_StepKinematics(benchmark::State& state) {
  ScatterState model;
  ScatterCallValues values;
  ReadOutTexts texts;
  std::int64_t step = 0;
  for (auto _ : state) {
    ComputeKinematics(AngleAt(step++), 3000, ",", model, values, texts);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StepKinematics);

void BM_StepDiagram(benchmark::State& state) {
  Views views;
  ScatterState model;
  ScatterCallValues values;
  ReadOutTexts texts;
  std::int64_t step = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ComputeKinematics(AngleAt(step++), 3000, ",", model, values, texts);
    state.ResumeTiming();
    DrawMomentumDiagram(views.diagram, views.diagramPicture, model, 20);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StepDiagram);

void BM_StepSpectrumSamples(benchmark::State& state) {
  ScatterState model;
  ScatterCallValues values;
  ReadOutTexts texts;
  ComputeKinematics(-50, 3000, ",", model, values, texts);
  for (auto _ : state) {
    benchmark::DoNotOptimize(SampleSpectrum(values.PrimaryWavelength, values.ScatteredWavelength,
                                            values.PhotonEnergy, model.SpectrumSamples));
  }
}
BENCHMARK(BM_StepSpectrumSamples);

void BM_StepSpectrumCurve(benchmark::State& state) {
  Views views;
  ScatterState model;
  ScatterCallValues values;
  ReadOutTexts texts;
  ComputeKinematics(-50, 3000, ",", model, values, texts);
  const double peak = SampleSpectrum(values.PrimaryWavelength, values.ScatteredWavelength,
                                     values.PhotonEnergy, model.SpectrumSamples);
  for (auto _ : state) {
    views.spectrum.Canvas().Draw(0, 0, views.spectrumPicture);
    DrawSpectrumCurve(views.spectrum.Canvas(), model.SpectrumSamples, peak);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StepSpectrumCurve);

void BM_StepSetup(benchmark::State& state) {
  Views views;
  std::int64_t step = 0;
  for (auto _ : state) {
    DrawSetupView(views.setup, views.setupPicture, AngleAt(step++));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StepSetup);

}  // namespace
