#include "model/physics/spectrum_in_double.h"

#include <cassert>
#include <cmath>
#include <cstdint>

#include "model/physics/line_terms.h"

LineHeightsInDouble LineHeightsInDoubleAt(double photonEnergy) {
  return {UnshiftedLineHeightOf(photonEnergy), ComptonLineHeightOf(photonEnergy)};
}

double UnshiftedLinePartInDouble(double x, double primaryWavelength,
                                 const LineHeightsInDouble& heights) {
  return UnshiftedLineSumOf(x, primaryWavelength, heights.Unshifted, PortableExp);
}

double IntensityWithComptonLineInDouble(double unshiftedPart, double x, double scatteredWavelength,
                                        const LineHeightsInDouble& heights) {
  return WithComptonLineOf(unshiftedPart, x, scatteredWavelength, heights.Compton, PortableExp);
}

double PortableExp(double x) {
  assert(x >= NegligibleGaussianExponent && x <= 0);
  // x = k ln 2 + r with |r| <= ln 2 / 2. ln 2's high part has its last 32 bits zero, so
  // k times it is exact for the k of this range, and the reduction loses nothing.
  constexpr double Ln2High = 0x1.62e42feep-1;
  constexpr double Ln2Low = 0x1.a39ef35793c76p-33;
  constexpr double InverseLn2 = 0x1.71547652b82fep0;
  const double k = std::floor(x * InverseLn2 + 0.5);
  const double r = (x - k * Ln2High) - k * Ln2Low;
  // e^r by its Taylor series to r^13 / 13!, whose rest is below 2^-58 for |r| <= 0.35.
  constexpr double Reciprocals[] = {1 / 479001600.0,
                                    1 / 39916800.0,
                                    1 / 3628800.0,
                                    1 / 362880.0,
                                    1 / 40320.0,
                                    1 / 5040.0,
                                    1 / 720.0,
                                    1 / 120.0,
                                    1 / 24.0,
                                    1 / 6.0,
                                    1 / 2.0,
                                    1.0,
                                    1.0};  // 1 / 12! down to 1 / 0!
  double sum = 1 / 6227020800.0;           // 1 / 13!
  for (const double reciprocal : Reciprocals) sum = sum * r + reciprocal;
  // 2^k as a double's bits: k lies in -93..0, a normal number.
  const auto exponentBits = static_cast<std::uint64_t>(static_cast<std::int64_t>(k) + 1023) << 52;
  return sum * __builtin_bit_cast(double, exponentBits);
}
