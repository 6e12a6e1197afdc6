// The spectrum line shape and its samples at the worked positions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "model/physics/kinematics.h"
#include "model/physics/spectrum.h"
#include "tests/support/sampled_position.h"

namespace {

std::string Digits15(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

struct SpectrumCase {
  const char* name;
  int angle;
  int energy;
  const char* peak;
  int peakSample;  // 1-based
  const char* peakWavelength;
  // Worked only at some positions.
  std::optional<const char*> atPrimary;
  std::optional<const char*> atScattered;
  std::optional<const char*> firstSample;
  std::optional<const char*> lastSample;
};

void PrintTo(const SpectrumCase& c, std::ostream* os) {
  *os << c.name;
}

class Spectrum : public testing::TestWithParam<SpectrumCase> {};

TEST_P(Spectrum, MatchesTheWorkedValues) {
  const SpectrumCase& c = GetParam();
  const SampledPosition s = SampleAt(c.angle, c.energy);
  const ScatterCallValues& v = s.values;

  EXPECT_EQ(Digits15(s.peak), c.peak);
  const SpectrumSample& atPeak = s.samples[c.peakSample - 1];
  EXPECT_EQ(atPeak.Intensity, s.peak);
  EXPECT_EQ(Digits15(atPeak.Wavelength), c.peakWavelength);

  const auto intensity = [&](double x) {
    return SpectrumIntensity(x, v.PrimaryWavelength, v.ScatteredWavelength, v.PhotonEnergy);
  };
  if (c.atPrimary) {
    EXPECT_EQ(Digits15(intensity(v.PrimaryWavelength)), *c.atPrimary);
  }
  if (c.atScattered) {
    EXPECT_EQ(Digits15(intensity(v.ScatteredWavelength)), *c.atScattered);
  }
  if (c.firstSample) {
    EXPECT_EQ(Digits15(s.samples.front().Intensity), *c.firstSample);
  }
  if (c.lastSample) {
    EXPECT_EQ(Digits15(s.samples.back().Intensity), *c.lastSample);
  }
  for (const SpectrumSample& sample : s.samples) {
    ASSERT_LE(sample.Intensity, s.peak) << sample.Wavelength;
    ASSERT_GE(sample.Intensity, 1.0) << sample.Wavelength;
  }
}

INSTANTIATE_TEST_SUITE_P(
    WorkedPositions, Spectrum,
    testing::Values(
        SpectrumCase{"Start", -50, 3000, "17.4522594075724", 103, "4.12", "17.5339103729778",
                     "13.450907167136", "1.13765893677748", "1.00414911305841"},
        // Both lines on each other: the peak is their sum.
        SpectrumCase{"Angle0At300keV", 0, 3000, "27.507134516144", 103, "4.12", {}, {}, {}, {}},
        // The Compton line is the higher one.
        SpectrumCase{"Angle50At55keV", -50, 550, "15.3618928766427", 585, "23.4", {}, {}, {}, {}},
        SpectrumCase{"Angle50At800keV", -50, 8000, "22.402343441665", 39, "1.56", {}, {}, {}, {}}),
    [](const testing::TestParamInfo<SpectrumCase>& info) { return info.param.name; });

TEST(SpectrumSamples, CoverTheWavelengthAxisInSteps) {
  const SampledPosition s = SampleAt(-50, 3000);
  EXPECT_EQ(Digits15(s.samples.front().Wavelength), "0.04");
  EXPECT_EQ(Digits15(s.samples.back().Wavelength), "31.6");
  // The stored wavelength is exactly the one the intensity was evaluated at.
  for (const SpectrumSample& sample : s.samples) {
    ASSERT_EQ(sample.Intensity,
              SpectrumIntensity(sample.Wavelength, s.values.PrimaryWavelength,
                                s.values.ScatteredWavelength, s.values.PhotonEnergy));
  }
}

// Steps that keep the energy reuse the unshifted line's sums; any other step recomputes
// them. Either way every sample and the peak have the bits of a fresh sampling.
TEST(SpectrumSamples, ReusingTheUnshiftedLineGivesTheSameBits) {
  ScatterState state;
  const std::pair<int, int> steps[] = {{-50, 3000},  {-49, 3000},  {-49, 3000}, {170, 3000},
                                       {0, 3000},    {0, 3001},    {1, 3001},   {1, 550},
                                       {-170, 8000}, {-169, 8000}, {-50, 3000}};
  for (const auto& [angle, energy] : steps) {
    ScatterCallValues values;
    ReadOutTexts texts;
    ComputeKinematics(angle, energy, ",", state, values, texts);
    const double peak =
        SampleSpectrum(values.PrimaryWavelength, values.ScatteredWavelength, values.PhotonEnergy,
                       state.SpectrumSamples, state.SpectrumUnshiftedLine);
    const SampledPosition fresh = SampleAt(angle, energy);
    ASSERT_EQ(std::memcmp(&peak, &fresh.peak, sizeof peak), 0) << angle << ", " << energy;
    ASSERT_EQ(std::memcmp(state.SpectrumSamples.data(), fresh.samples.data(), sizeof fresh.samples),
              0)
        << angle << ", " << energy;
  }
}

// At 55 keV the unshifted line falls between two samples, both below the Compton peak.
TEST(SpectrumSamples, BesideTheUnshiftedLineAt55keV) {
  const SampledPosition s = SampleAt(-50, 550);
  EXPECT_EQ(Digits15(s.samples[562].Wavelength), "22.52");
  EXPECT_EQ(Digits15(s.samples[562].Intensity), "14.9520508262017");
  EXPECT_EQ(Digits15(s.samples[563].Wavelength), "22.56");
  EXPECT_EQ(Digits15(s.samples[563].Intensity), "15.0949152369132");
}

// Far from both lines the Gaussians underflow to zero without error, and the line with the
// largest shift still lies inside the sampled range.
TEST(SpectrumSamples, StayFiniteAtTheRangeEnds) {
  for (const int angle : {0, 170}) {
    for (const int energy : {550, 8000}) {
      const SampledPosition s = SampleAt(angle, energy);
      for (const SpectrumSample& sample : s.samples) {
        ASSERT_TRUE(std::isfinite(sample.Intensity)) << angle << ", " << energy;
        ASSERT_GE(sample.Intensity, 1.0) << angle << ", " << energy;
      }
      EXPECT_LT(s.values.ScatteredWavelength, s.samples.back().Wavelength);
    }
  }
}

// The line shape evaluated term by term with every exponential taken, for comparison with
// the model, which leaves out the exponentials too small to change the sum.
double IntensityWithEveryExponential(double x, double primaryWavelength, double scatteredWavelength,
                                     double photonEnergy) {
  const long double w = x;
  const long double e = photonEnergy;
  const long double s0 = (w - primaryWavelength) * (w - primaryWavelength);
  long double sum = (expl(-(s0 * 25.0L)) * (((5.0L * e) / 511000.0L) + 10.0L)) + 1.0L;
  sum = (2.0L / ((s0 * 2.0L) + 1.0L)) + sum;
  const long double s1 = (w - scatteredWavelength) * (w - scatteredWavelength);
  sum = (expl(-(s1 * 20.0L)) * (10.0L - ((4.0L * e) / 511000.0L))) + sum;
  sum = (4.0L / ((s1 * 2.0L) + 1.0L)) + sum;
  return static_cast<double>(sum);
}

TEST(SpectrumIntensity, LeavingOutNegligibleExponentialsChangesNoBit) {
  for (const int angle : {0, 1, 50, 170}) {
    for (const int energy : {550, 551, 3000, 7999, 8000}) {
      const SampledPosition s = SampleAt(angle, energy);
      const ScatterCallValues& v = s.values;
      for (const SpectrumSample& sample : s.samples) {
        ASSERT_EQ(sample.Intensity,
                  IntensityWithEveryExponential(sample.Wavelength, v.PrimaryWavelength,
                                                v.ScatteredWavelength, v.PhotonEnergy))
            << angle << ", " << energy << ", " << sample.Wavelength;
      }
      // Around the distances where a Gaussian's exponent passes -64 (1.6 pm for the
      // unshifted line, 1.789 pm for the Compton line), densely.
      for (const double centre : {v.PrimaryWavelength, v.ScatteredWavelength}) {
        for (const double distance : {-1.789, -1.6, 1.6, 1.789}) {
          for (int step = -50; step <= 50; ++step) {
            const double x = centre + distance + step * 1e-4;
            ASSERT_EQ(
                SpectrumIntensity(x, v.PrimaryWavelength, v.ScatteredWavelength, v.PhotonEnergy),
                IntensityWithEveryExponential(x, v.PrimaryWavelength, v.ScatteredWavelength,
                                              v.PhotonEnergy))
                << angle << ", " << energy << ", " << x;
          }
        }
      }
    }
  }
}

#ifndef NDEBUG
using SpectrumDeathTest = testing::Test;

TEST_F(SpectrumDeathTest, EnergiesOutsideTheSliderRangeAreProgrammingErrors) {
  EXPECT_DEATH(SpectrumIntensity(4.0, 4.1, 5.0, 54900.0), "photonEnergy");
  EXPECT_DEATH(SpectrumIntensity(4.0, 4.1, 5.0, 800100.0), "photonEnergy");
}
#endif

}  // namespace
