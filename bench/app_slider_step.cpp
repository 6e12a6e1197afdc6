// One slider step end to end through the real window: the key press, the slider's change
// handler, Recalculate (and DrawSetup for the angle) and the immediate repaint of the
// paint boxes.
#include <benchmark/benchmark.h>

#include <QTest>

#include "app/unit1.h"
#include "model/constants.h"

namespace {

// One shown and activated window for every benchmark, so that repaints really paint.
TForm1& ShownWindow() {
  static TForm1* form = [] {
    auto* window = new TForm1;
    window->show();
    if (!QTest::qWaitForWindowActive(window)) qFatal("the window did not become active");
    return window;
  }();
  return *form;
}

// Right and Left in turn, so that every press moves the slider by one step.
void StepBackAndForth(benchmark::State& state, TScrollBar* bar) {
  bar->setFocus();
  bool right = true;
  for (auto _ : state) {
    QTest::keyClick(bar, right ? Qt::Key_Right : Qt::Key_Left);
    right = !right;
  }
  state.SetItemsProcessed(state.iterations());
}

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

}  // namespace
