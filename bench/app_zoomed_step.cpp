// One slider step through the real window at 200 % zoom, as on a whiteboard: the key press,
// the handler, the views drawn by the core at twice the screen's scale and their immediate
// repaint. Compare with BM_EnergyStep and BM_AngleStep of app_slider_step.cpp (100 %).
#include <benchmark/benchmark.h>

#include <QTest>
#include <algorithm>
#include <chrono>
#include <vector>

#include "app/unit1.h"
#include "app/zoom/window_zoom.h"

namespace {

// The program's one window (the views' bitmaps are the program's, so a second window would
// take them over), zoomed and made large enough that the whole content is painted. These
// register after the 100 % benchmarks and so run after them.
TForm1& ZoomedWindow() {
  static TForm1* form = [] {
    TForm1* window = Form1;
    if (window == nullptr) {
      window = new TForm1;
      window->show();
      window->activateWindow();
      if (!QTest::qWaitForWindowActive(window) && !QTest::qWaitForWindowExposed(window)) {
        qFatal("the window was not shown");
      }
      Recalculate();
      DrawSetup();
    }
    window->resize(2100, 1500);
    window->Zooming().SetPercent(200);
    QCoreApplication::processEvents();
    return window;
  }();
  return *form;
}

void StepBackAndForthAtZoom(benchmark::State& state, TScrollBar* bar) {
  using Clock = std::chrono::steady_clock;
  bar->setFocus();
  bool right = true;
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = Clock::now();
    QTest::keyClick(bar, right ? Qt::Key_Right : Qt::Key_Left);
    times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    right = !right;
  }
  state.SetItemsProcessed(state.iterations());
  std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
  state.counters["median_us"] = times[times.size() / 2];
}

void BM_EnergyStepAtZoom200(benchmark::State& state) {
  StepBackAndForthAtZoom(state, ZoomedWindow().ScrollBar2);
}
BENCHMARK(BM_EnergyStepAtZoom200)->Unit(benchmark::kMicrosecond);

void BM_AngleStepAtZoom200(benchmark::State& state) {
  StepBackAndForthAtZoom(state, ZoomedWindow().ScrollBar1);
}
BENCHMARK(BM_AngleStepAtZoom200)->Unit(benchmark::kMicrosecond);

}  // namespace
