// The model spectrum. The sum is built term by term in extended precision in a fixed order
// and rounded to double once at the end.
#include "model/spectrum.h"

#include <cassert>
#include <cmath>

#include "model/constants.h"

namespace {

constexpr long double RestEnergy = 511000.0L;  // eV
constexpr long double SampleSpacing = 0.04L;   // pm
// eV at the energy slider's ends, one slider step being 100 eV (read by assertions only).
[[maybe_unused]] constexpr double MinPhotonEnergy = EnergyPositionMin * 100.0;
[[maybe_unused]] constexpr double MaxPhotonEnergy = EnergyPositionMax * 100.0;

// A Gaussian term whose exponent lies below this adds nothing: e^-64 times a height of at
// most 18 is below 3e-27, far under half an extended ulp of the sum (at least 1, so half an
// ulp is at least 2^-64, about 5.4e-20), and adding it rounds back to the same sum. Skipping
// the exponential there gives the same bits and saves nine tenths of the exponentials.
constexpr long double NegligibleExponent = -64.0L;

// e^exponent times height, or 0 where that cannot change a sum of at least 1.
long double GaussianTerm(long double exponent, long double height) {
  if (exponent < NegligibleExponent) return 0.0L;
  return expl(exponent) * height;
}

}  // namespace

// x: any finite wavelength (the samples use 0.04..31.6 pm). photonEnergy: 55000..800000 eV,
// which keeps the Compton Gaussian's height positive and so the intensity at least 1.
double SpectrumIntensity(double x, double primaryWavelength, double scatteredWavelength,
                         double photonEnergy) {
  assert(std::isfinite(x) && std::isfinite(primaryWavelength) &&
         std::isfinite(scatteredWavelength));
  assert(photonEnergy >= MinPhotonEnergy && photonEnergy <= MaxPhotonEnergy);

  const long double wavelength = x;
  const long double energy = photonEnergy;

  const long double s0 = (wavelength - primaryWavelength) * (wavelength - primaryWavelength);
  long double sum = GaussianTerm(-(s0 * 25.0L), ((5.0L * energy) / RestEnergy) + 10.0L) + 1.0L;
  sum = (2.0L / ((s0 * 2.0L) + 1.0L)) + sum;

  const long double s1 = (wavelength - scatteredWavelength) * (wavelength - scatteredWavelength);
  sum = GaussianTerm(-(s1 * 20.0L), 10.0L - ((4.0L * energy) / RestEnergy)) + sum;
  sum = (4.0L / ((s1 * 2.0L) + 1.0L)) + sum;
  return static_cast<double>(sum);
}

double SampleSpectrum(double primaryWavelength, double scatteredWavelength, double photonEnergy,
                      SpectrumSampleArray& samples) {
  double peak = 0;
  for (int i = 1; i <= SpectrumSampleCount; ++i) {
    const double x = static_cast<double>(static_cast<long double>(i) * SampleSpacing);
    const double y = SpectrumIntensity(x, primaryWavelength, scatteredWavelength, photonEnergy);
    if (y > peak) peak = y;
    samples[i - 1] = SpectrumSample{x, y};
  }
  return peak;
}
