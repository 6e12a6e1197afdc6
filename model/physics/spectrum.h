// The model spectrum: two lines (unshifted and Compton) over a constant background.
#pragma once

#include <array>

#include "model/physics/extended.h"
#include "model/physics/two_doubles.h"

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

// The heights of the two lines' Gaussians, which depend on the photon energy alone: taken
// once for a run of wavelengths rather than with two divisions at each.
struct LineHeights {
  Extended Unshifted = 0;  // 5 E / 511 keV + 10
  Extended Compton = 0;    // 10 - 4 E / 511 keV
};
LineHeights LineHeightsAt(double photonEnergy);

// The unshifted line's part of the intensity at wavelength x (pm): the background and both
// of that line's terms, in extended precision as the samples keep it.
Extended UnshiftedLinePart(double x, double primaryWavelength, const LineHeights& heights);

// Fills samples 1..790 at i * 0.04 pm (stored at index i - 1) and returns the largest
// intensity (the spectrum peak).
double SampleSpectrum(double primaryWavelength, double scatteredWavelength, double photonEnergy,
                      SpectrumSampleArray& samples);

// The unshifted line's part of every sample's sum (the background and both of that line's
// terms), which depends on the primary wavelength and the photon energy alone: a step of
// the angle finds it unchanged and reuses it. Sized once, with its owner.
struct UnshiftedLineSums {
  bool Valid = false;
  double PrimaryWavelength = 0;
  double PhotonEnergy = 0;
  // Where the extended type is emulated, a sample's extended part is computed only where an
  // estimate cannot stand in for it (Known); otherwise always.
  std::array<Extended, SpectrumSampleCount> Sums{};
  std::array<bool, SpectrumSampleCount> Known{};
  std::array<TwoDoubles, SpectrumSampleCount> Estimates{};
};

// Computes every extended part not computed yet, for callers that read Sums.
void CompleteUnshiftedSums(UnshiftedLineSums& unshifted);

// The same samples, bit for bit, taking the unshifted line's part from `unshifted` while
// the primary wavelength and the energy stay the same, and keeping it there otherwise.
double SampleSpectrum(double primaryWavelength, double scatteredWavelength, double photonEnergy,
                      SpectrumSampleArray& samples, UnshiftedLineSums& unshifted);
