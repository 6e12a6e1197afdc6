// The model spectrum. The sum is built term by term in extended precision in a fixed order
// and rounded to double once at the end.
#include "model/spectrum.h"

#include <cassert>
#include <cmath>

namespace {

constexpr long double RestEnergy = 511000.0L;  // eV
constexpr long double SampleSpacing = 0.04L;   // pm
constexpr double MinPhotonEnergy = 55000.0;    // eV, the energy slider's ends
constexpr double MaxPhotonEnergy = 800000.0;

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

  // Far from a line the exponent reaches about -22500: expl gives 0 there, as intended.
  const long double s0 = (wavelength - primaryWavelength) * (wavelength - primaryWavelength);
  long double sum = (expl(-(s0 * 25.0L)) * (((5.0L * energy) / RestEnergy) + 10.0L)) + 1.0L;
  sum = (2.0L / ((s0 * 2.0L) + 1.0L)) + sum;

  const long double s1 = (wavelength - scatteredWavelength) * (wavelength - scatteredWavelength);
  sum = (expl(-(s1 * 20.0L)) * (10.0L - ((4.0L * energy) / RestEnergy))) + sum;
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
