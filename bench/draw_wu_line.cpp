// The spectrum curve's cost in anti-aliased lines: 789 segments over 790 columns.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "draw/wu_line.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace {

// A bump like a spectrum line: rows 220 (flat) up to 20 (peak), integer points.
std::vector<double> CurveRows() {
  std::vector<double> rows;
  for (int x = 1; x <= 790; ++x) {
    const double t = (x - 400) / 60.0;
    rows.push_back(std::nearbyint(220.0 - 200.0 * std::exp(-t * t)));
  }
  return rows;
}

void BM_WuLineSpectrumCurve(benchmark::State& state) {
  TBitmap bitmap;
  bitmap.SetWidth(735);
  bitmap.SetHeight(241);
  const std::vector<double> rows = CurveRows();
  for (auto _ : state) {
    for (int i = 0; i + 1 < static_cast<int>(rows.size()); ++i)
      WuLine(bitmap.Canvas(), clRed, i + 1, rows[i], i + 2, rows[i + 1]);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * (static_cast<long long>(rows.size()) - 1));
}
BENCHMARK(BM_WuLineSpectrumCurve);

}  // namespace
