// The spectrum's estimates in two doubles against the x87 unit: wherever an estimate says
// it is certain, its double is the one the extended sum rounds to.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "model/physics/kinematics.h"
#include "model/physics/spectrum.h"
#include "model/physics/spectrum_estimate.h"

namespace {

constexpr double SampleSpacing = 0.04;  // pm, near enough to put x between the samples too

// Over a grid of slider positions and at every sample's wavelength and between them: each
// certain intensity is the extended model's, bit for bit, and the estimates decide most
// of the background, so that the emulated model seldom needs the extended sum.
TEST(SpectrumEstimate, CertainIntensitiesAreTheExtendedModelsBits) {
  long long decided = 0;
  long long background = 0;
  for (int energy = 550; energy <= 8000; energy += 149) {
    for (int angle = -170; angle <= 170; angle += 17) {
      ScatterState state;
      ScatterCallValues values;
      ReadOutTexts texts;
      ComputeKinematics(angle, energy, ",", state, values, texts);
      const double primary = values.PrimaryWavelength;
      const double scattered = values.ScatteredWavelength;
      const LineHeights heights = LineHeightsAt(values.PhotonEnergy);
      for (int i = 1; i <= 1580; ++i) {
        const double x = i * SampleSpacing / 2;
        TwoDoubles part;
        const bool estimated = EstimateUnshiftedPart(x, primary, part);
        if (!estimated) part = ExactTwoDoubles(UnshiftedLinePart(x, primary, heights));
        double unshifted = 0;
        if (estimated && CertainDouble(part, unshifted)) {
          ASSERT_EQ(unshifted, static_cast<double>(UnshiftedLinePart(x, primary, heights)))
              << energy << " " << angle << " " << x;
        }
        double intensity = 0;
        const bool certain = CertainIntensity(part, x, scattered, intensity);
        if (estimated && std::fabs(x - scattered) > 2) {
          ++background;
          if (certain) ++decided;
        }
        if (certain) {
          ASSERT_EQ(intensity, SpectrumIntensity(x, primary, scattered, values.PhotonEnergy))
              << energy << " " << angle << " " << x;
        }
      }
    }
  }
  EXPECT_GT(decided, background * 9 / 10);
}

// Near the middle between two doubles, and at a power of two, the estimate leaves the
// decision to the extended arithmetic.
TEST(SpectrumEstimate, LeavesRoundingsThatAreCloseToTheExtendedArithmetic) {
  const double one = 1.5;
  const double unit = 0x1p-52;
  double value = 0;
  struct Case {
    const char* name;
    TwoDoubles estimate;
    bool certain;
  };
  const Case cases[] = {
      {"a quarter unit above", {one, unit / 4}, true},
      {"just off the middle above", {one, unit / 2 - 0x1p-60}, false},
      {"just off the middle below", {one, -(unit / 2 - 0x1p-60)}, false},
      {"on the middle", {one, unit / 2}, false},
      {"at a power of two", {2.0, -unit / 8}, false},
      {"not a number", {std::nan(""), 0}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CertainDouble(c.estimate, value), c.certain) << c.name;
    if (c.certain) {
      EXPECT_EQ(value, c.estimate.high) << c.name;
    }
  }
}

}  // namespace
