// Rounding to an integer without the extended type where that cannot change the integer.
// A value that the model rounds to the nearest integer after extended arithmetic can often
// be estimated in double within a known bound. Where the estimate lies further than that
// bound from a half, the exact value lies on the same side of it, and the extended result
// (even closer to the exact value) rounds to the same integer: the estimate's integer is
// the extended one, bit for bit. Only near a half must the extended arithmetic decide.
#pragma once

#include <cmath>
#include <cstdint>

// The nearest integer to `estimate` in `rounded`, when the estimate lies in [0, 2^50] and
// further than `bound` from the nearest half; otherwise false, and the caller computes the
// value in extended precision. The bound must exceed the estimate's error and the extended
// result's error together.
inline bool NearestClearOfHalf(double estimate, double bound, std::int64_t& rounded) {
  if (!(estimate >= 0 && estimate <= 0x1p50)) return false;
  // Adding and taking away 2^52 rounds to an integer (nearest, ties to even) without a
  // library call; the difference from the estimate is exact.
  const double nearest = (estimate + 0x1p52) - 0x1p52;
  if (!(0.5 - std::fabs(estimate - nearest) > bound)) return false;
  rounded = static_cast<std::int64_t>(nearest);
  return true;
}
