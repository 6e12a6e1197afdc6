// The scaled views' spectrum in double: its own exponential against the x87 unit's, and
// its sum against the extended model's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "model/physics/spectrum.h"
#include "model/physics/spectrum_in_double.h"

namespace {

// How many doubles lie between a and b.
std::int64_t UnitsApart(double a, double b) {
  const auto ordered = [](double x) {
    const auto bits = __builtin_bit_cast(std::int64_t, x);
    return bits < 0 ? INT64_MIN - bits : bits;
  };
  const std::int64_t difference = ordered(a) - ordered(b);
  return difference < 0 ? -difference : difference;
}

TEST(PortableExp, WithinTwoUnitsOfTheExactValueOverItsRange) {
  // Steps that fall on no power-of-two boundary, and the reduction's edges near k ln 2.
  for (double x = -64; x <= 0; x += 0.000731) {
    const auto exact = static_cast<double>(std::exp(static_cast<long double>(x)));
    ASSERT_LE(UnitsApart(PortableExp(x), exact), 2) << x;
  }
  for (int k = -92; k <= 0; ++k) {
    for (const double offset : {-1e-12, 0.0, 1e-12}) {
      const double x = std::fmax(-64.0, std::fmin(0.0, k * 0.69314718055994530942 + offset));
      const auto exact = static_cast<double>(std::exp(static_cast<long double>(x)));
      ASSERT_LE(UnitsApart(PortableExp(x), exact), 2) << x;
    }
  }
}

TEST(PortableExp, ExactWhereTheValueIs) {
  EXPECT_EQ(PortableExp(0), 1.0);
  EXPECT_EQ(PortableExp(-0.0), 1.0);
  EXPECT_EQ(PortableExp(-64), static_cast<double>(std::exp(-64.0L)));
}

// The double sum follows the extended one term for term: a term left out, a height or an
// order mixed up would move it by far more than rounding.
TEST(SpectrumInDouble, WithinRoundingOfTheExtendedModel) {
  for (const double energy : {55000.0, 661700.0, 800000.0}) {
    const double primary = 1239841.9843320026 / energy;  // pm, hc over E
    for (const double scattered : {primary, primary + 2.43, primary + 4.86}) {
      const LineHeightsInDouble heights = LineHeightsInDoubleAt(energy);
      for (double x = 0; x <= 32; x += 0.0137) {
        const double drawn = IntensityWithComptonLineInDouble(
            UnshiftedLinePartInDouble(x, primary, heights), x, scattered, heights);
        const double model = SpectrumIntensity(x, primary, scattered, energy);
        ASSERT_LE(UnitsApart(drawn, model), 8) << energy << " " << scattered << " " << x;
      }
    }
  }
}

}  // namespace
