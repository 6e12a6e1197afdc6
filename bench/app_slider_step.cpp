// One slider step end to end through the real window: the key press, the slider's change
// handler, Recalculate (and DrawSetup for the angle) and the immediate repaint of the
// paint boxes; at 100 %, and at 200 % zoom as on a whiteboard (the views drawn by the core
// at twice the screen's scale).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTest>

#include "app/classroom/classroom_window.h"
#include "app/lesson_tools/predict_first.h"
#include "app/series/measurement_recorder.h"
#include "app/series/series_window.h"
#include "app/unit1.h"
#include "app/zoom/window_zoom.h"
#include "bench/support/shown_window.h"
#include "bench/support/timed_rounds.h"
#include "model/physics/constants.h"

namespace {

void BM_EnergyStep(benchmark::State& state) {
  StepBackAndForth(state, ShownWindow().ScrollBar2);
}
BENCHMARK(BM_EnergyStep)->Unit(benchmark::kMicrosecond);

void BM_AngleStep(benchmark::State& state) {
  StepBackAndForth(state, ShownWindow().ScrollBar1);
}
BENCHMARK(BM_AngleStep)->Unit(benchmark::kMicrosecond);

void BM_ZoomStep(benchmark::State& state) {
  StepBackAndForth(state, ShownWindow().ScrollBar3);
}
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMicrosecond);

// The same steps with predict first on: every step hides the answer again, so the read-outs
// show "?" and the views leave out the scattered strokes. Compare with BM_EnergyStep and
// BM_AngleStep; the mode goes off again afterwards.
void StepWithPredictFirst(benchmark::State& state, TScrollBar* bar) {
  TForm1& form = ShownWindow();
  SetPredictFirst(form, true, false);
  StepBackAndForth(state, bar);
  SetPredictFirst(form, false, false);
}

void BM_EnergyStepPredictFirst(benchmark::State& state) {
  StepWithPredictFirst(state, ShownWindow().ScrollBar2);
}
BENCHMARK(BM_EnergyStepPredictFirst)->Unit(benchmark::kMicrosecond);

void BM_AngleStepPredictFirst(benchmark::State& state) {
  StepWithPredictFirst(state, ShownWindow().ScrollBar1);
}
BENCHMARK(BM_AngleStepPredictFirst)->Unit(benchmark::kMicrosecond);

// The whole energy range, 55 keV to 800 keV, one Right press per step.
void BM_EnergyKeyboardSweep(benchmark::State& state) {
  TScrollBar* bar = ShownWindow().ScrollBar2;
  bar->setFocus();
  const int steps = EnergyPositionMax - EnergyPositionMin;
  for (auto _ : state) {
    state.PauseTiming();
    bar->setValue(EnergyPositionMin);
    state.ResumeTiming();
    for (int i = 0; i < steps; ++i) QTest::keyClick(bar, Qt::Key_Right);
  }
  state.SetItemsProcessed(state.iterations() * steps);
}
BENCHMARK(BM_EnergyKeyboardSweep)->Unit(benchmark::kMillisecond)->Iterations(3);

// The model and views alone, without the key event and the slider.
void BM_Recalculate(benchmark::State& state) {
  ShownWindow();
  for (auto _ : state) Recalculate();
}
BENCHMARK(BM_Recalculate)->Unit(benchmark::kMicrosecond);

// The screen copy alone: both paint boxes repainted from their bitmaps.
void BM_ScreenCopy(benchmark::State& state) {
  TForm1& form = ShownWindow();
  for (auto _ : state) {
    form.PaintBox1->repaint();
    form.PaintBox3->repaint();
  }
}
BENCHMARK(BM_ScreenCopy)->Unit(benchmark::kMicrosecond);

void BM_ReadOutDecimalSeparator(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadOutDecimalSeparator());
}
BENCHMARK(BM_ReadOutDecimalSeparator);

// The energy and angle steps again with 1,000 recorded rows and the series' window open
// beside the main window: a step must cost what it costs without them. Registered after
// the steps without them, as the rows stay for the rest of the program.
TForm1& WindowWithSeries() {
  static TForm1& form = []() -> TForm1& {
    TForm1& window = ShownWindow();
    MeasurementRecorder& recorder = *RecorderOf(window);
    for (int i = 0; i < 1000; ++i) {
      window.ScrollBar1->setValue(i % 341 - 170);
      recorder.Record();
    }
    ShowSeriesWindow(window, recorder);
    // The user goes back to the sliders with the table still open beside them.
    window.activateWindow();
    // Without a window manager it may stay inactive; the keys go to the sliders directly.
    static_cast<void>(QTest::qWaitForWindowActive(&window));
    return window;
  }();
  return form;
}

void BM_EnergyStepWith1000Rows(benchmark::State& state) {
  StepBackAndForth(state, WindowWithSeries().ScrollBar2);
}
BENCHMARK(BM_EnergyStepWith1000Rows)->Unit(benchmark::kMicrosecond);

void BM_AngleStepWith1000Rows(benchmark::State& state) {
  StepBackAndForth(state, WindowWithSeries().ScrollBar1);
}
BENCHMARK(BM_AngleStepWith1000Rows)->Unit(benchmark::kMicrosecond);

// The window at a zoom, made large enough that the whole content is painted. The zoom
// stays, so these are registered after every step at 100 %.
ClassroomWindow& ZoomedWindow(int percent) {
  ClassroomWindow& window = ShownWindow();
  if (window.Zooming().Percent() != percent) {
    window.resize(2100, 1500);
    window.Zooming().SetPercent(percent);
    QCoreApplication::processEvents();
  }
  return window;
}

// Compare with BM_EnergyStep and BM_AngleStep.
void BM_EnergyStepAtZoom200(benchmark::State& state) {
  StepBackAndForth(state, ZoomedWindow(200).ScrollBar2);
}
BENCHMARK(BM_EnergyStepAtZoom200)->Unit(benchmark::kMicrosecond);

void BM_AngleStepAtZoom200(benchmark::State& state) {
  StepBackAndForth(state, ZoomedWindow(200).ScrollBar1);
}
BENCHMARK(BM_AngleStepAtZoom200)->Unit(benchmark::kMicrosecond);

}  // namespace
