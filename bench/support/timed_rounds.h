// The timing loops the benchmarks of the real window share: slider steps and switches back
// and forth.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

class TScrollBar;

// Right and Left in turn, so that every press moves the slider by one step. Besides the
// mean, the counters give the median time of a press and the heap allocations per press:
// the model and the views allocate nothing, so these are the window's (Qt's text setting
// and painting).
void StepBackAndForth(benchmark::State& state, TScrollBar* bar);

// `change(true)` and `change(false)` in turn, each round timed with the repaint it asked
// for. The counters give the median and the worst round in milliseconds: a budget holds
// for every switch, the first included.
void SwitchBackAndForth(benchmark::State& state, const std::function<void(bool)>& change);
