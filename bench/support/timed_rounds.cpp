/*
 * Runs two timing loops on live controls, reading the clock around each round and keeping every
 * time, so that a median or worst round can stand beside the library's mean.
 */
#include "bench/support/timed_rounds.h"

#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "allocation_counter.h"

#include "app/controls/scroll_bar.h"
#include "bench/support/median.h"

void StepBackAndForth(benchmark::State& state, TScrollBar* bar) {
  using Clock = std::chrono::steady_clock;
  bar->setFocus();
  bool right = true;
  std::vector<double> times;
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    // Counting stops before push_back, so the growth of times stays out of the allocation count.
    allocation_counter::Start();
    QTest::keyClick(bar, right ? Qt::Key_Right : Qt::Key_Left);
    allocations += allocation_counter::Stop();
    times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    right = !right;
  }
  state.SetItemsProcessed(state.iterations());
  // For an even count this is the upper middle value: 1, 2, 3 and 4 give 3.
  state.counters["median_us"] = Median(times);
  state.counters["allocs_per_press"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void SwitchBackAndForth(benchmark::State& state, const std::function<void(bool)>& change) {
  using Clock = std::chrono::steady_clock;
  bool forth = true;
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = Clock::now();
    change(forth);
    // The repaint the switch asked for.
    QCoreApplication::processEvents();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    // An odd number of rounds therefore ends with change(true) in force, an even one with
    // change(false).
    forth = !forth;
  }
  state.counters["worst_ms"] = *std::max_element(times.begin(), times.end());
  state.counters["median_ms"] = Median(times);
}
