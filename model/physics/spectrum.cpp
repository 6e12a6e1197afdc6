// The model spectrum. The sum is built term by term in extended precision in a fixed order
// and rounded to double once at the end.
#include "model/physics/spectrum.h"

#include <array>
#include <cassert>
#include <cmath>

#include "model/physics/constants.h"
#include "model/physics/line_terms.h"
#include "model/physics/spectrum_estimate.h"

namespace {

constexpr Extended SampleSpacing = Extended(0xa.3d70a3d70a3d70ap-8L);  // 0.04 pm
// eV at the energy slider's ends, one slider step being 100 eV (read by assertions only).
[[maybe_unused]] constexpr double MinPhotonEnergy = EnergyPositionMin * 100.0;
[[maybe_unused]] constexpr double MaxPhotonEnergy = EnergyPositionMax * 100.0;

// Exp as one function that the terms can take (Exp itself is overloaded).
Extended ExtendedExp(Extended x) {
  return Exp(x);
}

// The sum up to and including the unshifted line's terms.
Extended UnshiftedLineSum(Extended wavelength, Extended primary, const LineHeights& heights) {
  return UnshiftedLineSumOf(wavelength, primary, heights.Unshifted, ExtendedExp);
}

// That sum with the Compton line's terms added, rounded to double once.
double WithComptonLine(Extended sum, Extended wavelength, Extended scattered,
                       const LineHeights& heights) {
  return static_cast<double>(
      WithComptonLineOf(sum, wavelength, scattered, heights.Compton, ExtendedExp));
}

// Sample i's wavelength, i from 1 to 790, computed once.
double SampleWavelength(int i) {
  static const std::array<double, SpectrumSampleCount> wavelengths = [] {
    std::array<double, SpectrumSampleCount> all{};
    for (int n = 1; n <= SpectrumSampleCount; ++n) {
      all[static_cast<std::size_t>(n - 1)] = static_cast<double>(Extended(n) * SampleSpacing);
    }
    return all;
  }();
  return wavelengths[static_cast<std::size_t>(i - 1)];
}

}  // namespace

// photonEnergy: 55000..800000 eV, which keeps the Compton Gaussian's height positive and so
// the intensity at least 1.
LineHeights LineHeightsAt(double photonEnergy) {
  assert(photonEnergy >= MinPhotonEnergy && photonEnergy <= MaxPhotonEnergy);
  const Extended energy = photonEnergy;
  return {UnshiftedLineHeightOf(energy), ComptonLineHeightOf(energy)};
}

// x: any finite wavelength (the samples use 0.04..31.6 pm).
double SpectrumIntensity(double x, double primaryWavelength, double scatteredWavelength,
                         double photonEnergy) {
  assert(std::isfinite(x) && std::isfinite(primaryWavelength) &&
         std::isfinite(scatteredWavelength));
  const LineHeights heights = LineHeightsAt(photonEnergy);
  const Extended wavelength = x;
  return WithComptonLine(UnshiftedLineSum(wavelength, primaryWavelength, heights), wavelength,
                         scatteredWavelength, heights);
}

Extended UnshiftedLinePart(double x, double primaryWavelength, const LineHeights& heights) {
  assert(std::isfinite(x) && std::isfinite(primaryWavelength));
  return UnshiftedLineSum(x, primaryWavelength, heights);
}

double SampleSpectrum(double primaryWavelength, double scatteredWavelength, double photonEnergy,
                      SpectrumSampleArray& samples) {
  UnshiftedLineSums fresh;
  return SampleSpectrum(primaryWavelength, scatteredWavelength, photonEnergy, samples, fresh);
}

double SampleSpectrum(double primaryWavelength, double scatteredWavelength, double photonEnergy,
                      SpectrumSampleArray& samples, UnshiftedLineSums& unshifted) {
  assert(std::isfinite(primaryWavelength) && std::isfinite(scatteredWavelength));
  const LineHeights heights = LineHeightsAt(photonEnergy);
  if (!unshifted.Valid || unshifted.PrimaryWavelength != primaryWavelength ||
      unshifted.PhotonEnergy != photonEnergy) {
    for (int i = 1; i <= SpectrumSampleCount; ++i) {
      const auto n = static_cast<std::size_t>(i - 1);
      const double x = SampleWavelength(i);
      unshifted.Known[n] = !(ExtendedIsEmulated &&
                             EstimateUnshiftedPart(x, primaryWavelength, unshifted.Estimates[n]));
      if (unshifted.Known[n]) {
        unshifted.Sums[n] = UnshiftedLineSum(x, primaryWavelength, heights);
        if (ExtendedIsEmulated) unshifted.Estimates[n] = ExactTwoDoubles(unshifted.Sums[n]);
      }
    }
    unshifted.Valid = true;
    unshifted.PrimaryWavelength = primaryWavelength;
    unshifted.PhotonEnergy = photonEnergy;
  }
  double peak = 0;
  for (int i = 1; i <= SpectrumSampleCount; ++i) {
    const auto n = static_cast<std::size_t>(i - 1);
    const double x = SampleWavelength(i);
    double y = 0;
    if (!(ExtendedIsEmulated &&
          CertainIntensity(unshifted.Estimates[n], x, scatteredWavelength, y))) {
      if (!unshifted.Known[n]) {
        unshifted.Sums[n] = UnshiftedLineSum(x, primaryWavelength, heights);
        unshifted.Known[n] = true;
      }
      y = WithComptonLine(unshifted.Sums[n], x, scatteredWavelength, heights);
    }
    if (y > peak) peak = y;
    samples[n] = SpectrumSample{x, y};
  }
  return peak;
}

void CompleteUnshiftedSums(UnshiftedLineSums& unshifted) {
  assert(unshifted.Valid);
  const LineHeights heights = LineHeightsAt(unshifted.PhotonEnergy);
  for (int i = 1; i <= SpectrumSampleCount; ++i) {
    const auto n = static_cast<std::size_t>(i - 1);
    if (unshifted.Known[n]) continue;
    unshifted.Sums[n] = UnshiftedLineSum(SampleWavelength(i), unshifted.PrimaryWavelength, heights);
    unshifted.Known[n] = true;
  }
}
