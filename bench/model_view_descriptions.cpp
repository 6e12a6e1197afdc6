// What a screen reader's question costs: the three views' descriptions for one set of
// slider positions, computed afresh from the model. Paid only when a screen reader asks.
#include <benchmark/benchmark.h>

#include "model/lesson/view_descriptions.h"

namespace {

void ViewDescriptionsOnDemand(benchmark::State& state) {
  int energy = 550;
  for (auto _ : state) {
    ViewDescriptions views = DescribeViews(-50, energy, 20, ",");
    benchmark::DoNotOptimize(views);
    energy = energy == 8000 ? 550 : energy + 1;
  }
}
BENCHMARK(ViewDescriptionsOnDemand);

}  // namespace
