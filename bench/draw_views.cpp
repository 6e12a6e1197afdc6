// One slider step of drawing into the three bitmaps, against the floor that a step which
// redraws everything cannot beat: copying the three background pictures into them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "bench/support/median.h"
#include "draw/momentum_diagram.h"
#include "draw/setup_view.h"
#include "draw/slider_step.h"
#include "draw/spectrum_view.h"
#include "model/physics/constants.h"
#include "model/physics/kinematics.h"
#include "model/physics/spectrum.h"
#include "pictures/load_picture.h"
#include "pictures/pictures.h"
#include "platform/packed_picture.h"
#include "tests/support/view_set.h"

namespace {

// The three view bitmaps, at 1 unless a scale is given.
struct Views : ViewSet {
  Views() : ViewSet(1) {}
  using ViewSet::ViewSet;
};

// The three pictures unpacked, for the floor: a plain copy of every pixel of each.
struct FullPictures {
  explicit FullPictures(double scale)
      : diagram(LoadPictureAt(PictureId::Diagram, scale)),
        spectrum(LoadPictureAt(PictureId::Spectrum, scale)),
        setup(LoadPictureAt(PictureId::Setup, scale)) {}

  TBitmap diagram;
  TBitmap spectrum;
  TBitmap setup;
};

// The angle slider dragged from end to end: every view changes at every step.
int AngleAt(std::int64_t step) {
  return AnglePositionMin + static_cast<int>(step % (AnglePositionMax - AnglePositionMin + 1));
}

void CopyBackgroundsFloorAt(benchmark::State& state, double scale) {
  Views views(scale);
  const FullPictures pictures(scale);
  for (auto _ : state) {
    views.diagram.Canvas().Draw(0, 0, pictures.diagram);
    views.spectrum.Canvas().Draw(0, 0, pictures.spectrum);
    views.setup.Canvas().Draw(0, 0, pictures.setup);
    benchmark::DoNotOptimize(std::as_const(views.diagram).Bits());
    benchmark::DoNotOptimize(std::as_const(views.spectrum).Bits());
    benchmark::DoNotOptimize(std::as_const(views.setup).Bits());
    benchmark::ClobberMemory();
  }
}
void BM_CopyBackgroundsFloor(benchmark::State& state) {
  CopyBackgroundsFloorAt(state, 1);
}
BENCHMARK(BM_CopyBackgroundsFloor);
BENCHMARK_CAPTURE(CopyBackgroundsFloorAt, scale_2, 2.0);

// One full slider step of the model and the three views, as Recalculate and DrawSetup run
// it below the window.
void SliderStep(Views& views, ScatterState& model, ReadOutTexts& texts, int angle) {
  ScatterCallValues values;
  ComputeKinematics(angle, 3000, ",", model, values, texts);
  DrawRecalculatedViews(model, values, 20, views.diagram, views.diagramPicture, views.spectrum,
                        views.spectrumPicture);
  DrawSetupView(views.setup, views.setupPicture, angle);
  benchmark::ClobberMemory();
}

void BM_SliderStep(benchmark::State& state) {
  Views views;
  ScatterState model;
  ReadOutTexts texts;
  std::int64_t step = 0;
  for (auto _ : state) SliderStep(views, model, texts, AngleAt(step++));
}
BENCHMARK(BM_SliderStep);

// The step and the floor side by side in one run, alternating, so that both see the same
// machine: the counters give each one's median and the step's multiple of the floor.
void SliderStepAgainstFloorAt(benchmark::State& state, double scale) {
  using Clock = std::chrono::steady_clock;
  Views views(scale);
  Views floorViews(scale);
  const FullPictures floorPictures(scale);
  ScatterState model;
  ReadOutTexts texts;
  std::vector<double> steps;
  std::vector<double> floors;
  std::int64_t step = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    SliderStep(views, model, texts, AngleAt(step++));
    const auto middle = Clock::now();
    floorViews.diagram.Canvas().Draw(0, 0, floorPictures.diagram);
    floorViews.spectrum.Canvas().Draw(0, 0, floorPictures.spectrum);
    floorViews.setup.Canvas().Draw(0, 0, floorPictures.setup);
    benchmark::ClobberMemory();
    const auto end = Clock::now();
    steps.push_back(std::chrono::duration<double, std::micro>(middle - start).count());
    floors.push_back(std::chrono::duration<double, std::micro>(end - middle).count());
  }
  const double stepMedian = Median(steps);
  const double floorMedian = Median(floors);
  state.counters["step_us"] = stepMedian;
  state.counters["floor_us"] = floorMedian;
  state.counters["step_per_floor"] = stepMedian / floorMedian;
}
void BM_SliderStepAgainstFloor(benchmark::State& state) {
  SliderStepAgainstFloorAt(state, 1);
}
BENCHMARK(BM_SliderStepAgainstFloor)->Unit(benchmark::kMicrosecond);
// At scale 2, as on a 200 % screen: four times the pixels to copy, and smooth shapes.
BENCHMARK_CAPTURE(SliderStepAgainstFloorAt, scale_2, 2.0)->Unit(benchmark::kMicrosecond);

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

void StepDiagramAt(benchmark::State& state, double scale) {
  Views views(scale);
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
BENCHMARK_CAPTURE(StepDiagramAt, scale_1, 1.0);
BENCHMARK_CAPTURE(StepDiagramAt, scale_2, 2.0);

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

// The spectrum's part of a step as the window runs it: background back, samples, curve.
void StepSpectrumCurveAt(benchmark::State& state, double scale) {
  Views views(scale);
  ScatterState model;
  ScatterCallValues values;
  ReadOutTexts texts;
  ComputeKinematics(-50, 3000, ",", model, values, texts);
  for (auto _ : state) {
    views.spectrum.RestoreBackground(views.spectrumPicture);
    values.SpectrumPeak =
        SampleSpectrum(values.PrimaryWavelength, values.ScatteredWavelength, values.PhotonEnergy,
                       model.SpectrumSamples, model.SpectrumUnshiftedLine);
    DrawSpectrumCurveAt(views.spectrum.Canvas(), model.SpectrumSamples, values.PrimaryWavelength,
                        values.ScatteredWavelength, values.PhotonEnergy, values.SpectrumPeak);
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(StepSpectrumCurveAt, scale_1, 1.0);
BENCHMARK_CAPTURE(StepSpectrumCurveAt, scale_2, 2.0);

void StepSetupAt(benchmark::State& state, double scale) {
  Views views(scale);
  std::int64_t step = 0;
  for (auto _ : state) {
    DrawSetupView(views.setup, views.setupPicture, AngleAt(step++));
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(StepSetupAt, scale_1, 1.0);
BENCHMARK_CAPTURE(StepSetupAt, scale_2, 2.0);

// A view's background kept for its restores, as every new scale makes it: the spectrum's
// picture drawn at a whiteboard's scale, then packed into its runs.
void BM_PackSpectrumPictureAt3(benchmark::State& state) {
  const TBitmap picture = LoadPictureAt(PictureId::Spectrum, 3.0);
  for (auto _ : state) {
    PackedPicture packed(picture);
    benchmark::DoNotOptimize(packed.ByteSize());
  }
}
BENCHMARK(BM_PackSpectrumPictureAt3)->Unit(benchmark::kMicrosecond);

}  // namespace
