#include "model/physics/spectrum_estimate.h"

#include <cmath>
#include <cstdint>

#include "model/physics/line_terms.h"

namespace {

// A Gaussian's exponent -k s lies surely below -64 where k s exceeds 64 by more than the
// few roundings between s and its extended value.
bool SurelyNegligible(double s, double k) {
  return s * k > -NegligibleGaussianExponent * (1 + 0x1p-40);
}

// (x - centre)^2 and the line's quotient n / (2 s + 1), exactly up to 2^-100 or so.
TwoDoubles LineQuotient(double x, double centre, double numerator, double& square) {
  const TwoDoubles distance = TwoSum(x, -centre);
  const TwoDoubles s = distance * distance;
  square = s.high;
  const TwoDoubles denominator = TwoDoubles{2 * s.high, 2 * s.low} + TwoDoubles{1, 0};
  return numerator / denominator;
}

}  // namespace

bool EstimateUnshiftedPart(double x, double primaryWavelength, TwoDoubles& part) {
  double s = 0;
  const TwoDoubles quotient = LineQuotient(x, primaryWavelength, 2, s);
  if (!SurelyNegligible(s, 25)) return false;
  part = quotient + TwoDoubles{1, 0};
  return true;
}

TwoDoubles ExactTwoDoubles(Extended value) {
  const auto high = static_cast<double>(value);
  // The rest has at most 12 significant bits: exact in extended and in double.
  return QuickTwoSum(high, static_cast<double>(value - Extended(high)));
}

bool CertainIntensity(const TwoDoubles& unshiftedPart, double x, double scatteredWavelength,
                      double& intensity) {
  double s = 0;
  const TwoDoubles quotient = LineQuotient(x, scatteredWavelength, 4, s);
  if (!SurelyNegligible(s, 20)) return false;
  return CertainDouble(quotient + unshiftedPart, intensity);
}

bool CertainDouble(const TwoDoubles& estimate, double& value) {
  const double high = estimate.high;
  if (!(high >= 0x1p-1000 && high <= 0x1p1000)) return false;
  const auto bits = __builtin_bit_cast(std::uint64_t, high);
  // At a power of two the doubles below lie closer: left to the extended arithmetic.
  if ((bits & ((std::uint64_t{1} << 52) - 1)) == 0) return false;
  const double unit =
      __builtin_bit_cast(double, (bits & (std::uint64_t{0x7FF} << 52)) - (std::uint64_t{52} << 52));
  if (!(0.5 * unit - std::fabs(estimate.low) > 0x1p-58 * high)) return false;
  value = high;
  return true;
}
