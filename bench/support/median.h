// The median of a benchmark's measured times (reorders them).
#pragma once

#include <algorithm>
#include <vector>

inline double Median(std::vector<double>& times) {
  std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
  return times[times.size() / 2];
}
