// A language switch through the real window: every caption, the screen-reader texts, the
// three pictures' captions drawn again and the views over them, and the repaint, German to
// English and back. The budget is 100 ms a switch.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <vector>

#include "app/language/language_choice.h"
#include "bench/support/median.h"
#include "bench/support/shown_window.h"

namespace {

void BM_LanguageSwitch(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  ShownWindow();
  bool english = true;
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = Clock::now();
    SwitchLanguage(english ? QStringLiteral("en") : QStringLiteral("de"), false);
    // The repaint the switch asked for.
    QCoreApplication::processEvents();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    english = !english;
  }
  SwitchLanguage(QStringLiteral("de"), false);
  // The budget holds for every switch, the first into a language included.
  state.counters["worst_ms"] = *std::max_element(times.begin(), times.end());
  state.counters["median_ms"] = Median(times);
}
BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
