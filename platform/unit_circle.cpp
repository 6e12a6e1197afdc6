#include "platform/unit_circle.h"

#include <array>

namespace {

// 2 pi to double precision, and its quarter.
constexpr double kTwoPi = 6.283185307179586;

// Taylor series of sine and cosine on [0, pi / 4], summed from the smallest term up: the
// first omitted term is below 1e-20 there.
double SeriesSin(double x) {
  const double x2 = x * x;
  double sum = 0;
  for (int n = 21; n >= 1; n -= 2) {
    sum = 1.0 - x2 / ((n + 1.0) * (n + 2.0)) * sum;
  }
  return x * sum;
}
double SeriesCos(double x) {
  const double x2 = x * x;
  double sum = 0;
  for (int n = 20; n >= 0; n -= 2) {
    sum = 1.0 - x2 / ((n + 1.0) * (n + 2.0)) * sum;
  }
  return sum;
}

struct Table {
  std::array<DevicePoint, kUnitCircleSteps> points;
  Table() {
    constexpr int eighth = kUnitCircleSteps / 8;
    // The first octant from the series, the rest by the circle's symmetries, so that the
    // table is exactly symmetric.
    for (int k = 0; k <= eighth; ++k) {
      const double angle = kTwoPi * k / kUnitCircleSteps;
      points[static_cast<std::size_t>(k)] = {SeriesCos(angle), SeriesSin(angle)};
    }
    for (int k = eighth + 1; k <= 2 * eighth; ++k) {
      const DevicePoint m = points[static_cast<std::size_t>(2 * eighth - k)];
      points[static_cast<std::size_t>(k)] = {m.y, m.x};
    }
    for (int k = 2 * eighth + 1; k < kUnitCircleSteps; ++k) {
      const DevicePoint q = points[static_cast<std::size_t>(k - 2 * eighth)];
      points[static_cast<std::size_t>(k)] = {-q.y, q.x};
    }
  }
};

}  // namespace

DevicePoint UnitCirclePoint(int k) {
  static const Table table;
  const int index = ((k % kUnitCircleSteps) + kUnitCircleSteps) % kUnitCircleSteps;
  return table.points[static_cast<std::size_t>(index)];
}

double UnitCircleAngle(int k) {
  return kTwoPi * k / kUnitCircleSteps;
}
