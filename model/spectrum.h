// The model spectrum: two lines (unshifted and Compton) over a constant background.
#pragma once

#include <array>

struct SpectrumSample {
  double Wavelength = 0;  // pm
  double Intensity = 0;   // relative units, never below 1
};

inline constexpr int SpectrumSampleCount = 790;
using SpectrumSampleArray = std::array<SpectrumSample, SpectrumSampleCount>;

// Intensity at wavelength x (pm) for the primary and scattered wavelengths (pm) and the
// photon energy (eV, 55000..800000). Pure function.
double SpectrumIntensity(double x, double primaryWavelength, double scatteredWavelength,
                         double photonEnergy);

// Fills samples 1..790 at i * 0.04 pm (stored at index i - 1) and returns the largest
// intensity (the spectrum peak).
double SampleSpectrum(double primaryWavelength, double scatteredWavelength, double photonEnergy,
                      SpectrumSampleArray& samples);
