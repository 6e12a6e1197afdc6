// The model values that one recalculation computes and its drawing steps read.
#pragma once

#include <cstdint>

#include "model/physics/read_out_text.h"

#include "model/physics/extended.h"
#include "model/physics/spectrum.h"

struct ScatterState {
  Extended SourceMomentum = 0;    // N·s, then drawing units
  Extended PhotonMomentum = 0;    // N·s, then drawing units
  Extended ElectronMomentum = 0;  // N·s, then drawing units
  Extended ElectronAngleSin = 0;
  Extended EnergyPercent = 0;      // photon energy in % of the electron rest energy
  Extended RestEnergyPercent = 0;  // always 100 after a recalculation
  Extended ScatterAngle = 0;       // rad, 0 or positive
  Extended ElectronAngle = 0;      // rad, from the source photon's direction
  std::int32_t MirrorSign = 0;     // +1 or -1: mirrors the momentum diagram
  SpectrumSampleArray SpectrumSamples{};
  UnshiftedLineSums SpectrumUnshiftedLine;
};

// Values that live for one recalculation only.
struct ScatterCallValues {
  double PhotonEnergy = 0;         // eV
  double PrimaryWavelength = 0;    // pm
  double ScatteredWavelength = 0;  // pm
  double SpectrumPeak = 0;         // largest sample intensity
};

// The Compton shift λ′ − λ in pm, in extended precision from the two stored wavelengths, as the
// measurement series records it and a prediction is checked against it.
inline Extended ComptonShiftPm(const ScatterCallValues& values) {
  return Extended(values.ScatteredWavelength) - Extended(values.PrimaryWavelength);
}

// The seven read-out texts (UTF-8), named after their fields, in fixed storage.
struct ReadOutTexts {
  ReadOutText Edit1;   // photon scattering angle, "50 °"
  ReadOutText Edit7;   // the same, below the angle slider
  ReadOutText Edit8;   // photon energy in keV, "300"
  ReadOutText Edit11;  // momentum of the source photon, "1,603E-22 Ns"
  ReadOutText Edit3;   // momentum of the scattered photon
  ReadOutText Edit4;   // momentum of the recoil electron
  ReadOutText Edit2;   // electron scattering angle, "53,50 °"
};
