// The model at one pair of slider positions, as a recalculation computes it: the kinematics
// with the decimal comma, then the spectrum's samples and their peak.
#pragma once

#include "model/physics/kinematics.h"
#include "model/physics/spectrum.h"

struct SampledPosition {
  ScatterCallValues values;
  SpectrumSampleArray samples{};
  double peak = 0;
};

inline SampledPosition SampleAt(int anglePosition, int energyPosition) {
  SampledPosition result;
  ScatterState state;
  ReadOutTexts texts;
  ComputeKinematics(anglePosition, energyPosition, ",", state, result.values, texts);
  result.peak = SampleSpectrum(result.values.PrimaryWavelength, result.values.ScatteredWavelength,
                               result.values.PhotonEnergy, result.samples);
  return result;
}
