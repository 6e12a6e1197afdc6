// The model spectrum's samples without the extended type where that cannot change a bit.
// Away from the lines' Gaussians a sample's sum has three terms, each a few roundings of
// 2^-64 from its exact value, and the extended sum rounds to double once. An estimate in
// two doubles, within 2^-98 of the exact sum, lies within 2^-60 of the extended one; where
// it lies further than 2^-58 from the middle between two doubles, the extended sum rounds
// to the same double as the estimate. Only there, and near the lines, must the extended
// arithmetic decide. Where the extended type is emulated (WebAssembly) that saves most of
// a slider step's model spectrum.
#pragma once

#include "model/physics/extended.h"
#include "model/physics/two_doubles.h"

// The unshifted line's part of the sum at wavelength x (pm), 1 + 2 / (2 s + 1) with
// s = (x - primary)^2, where that line's Gaussian surely adds nothing to it (its exponent
// below -64); false where it may add something.
bool EstimateUnshiftedPart(double x, double primaryWavelength, TwoDoubles& part);

// An extended value as two doubles, exactly.
TwoDoubles ExactTwoDoubles(Extended value);

// The intensity at x, the double that the extended sum rounds to, from the unshifted part
// (an estimate from EstimateUnshiftedPart, or the extended part exactly): false where the
// Compton line's Gaussian may count or the rounding is not certain.
bool CertainIntensity(const TwoDoubles& unshiftedPart, double x, double scatteredWavelength,
                      double& intensity);

// The double that an extended value within 2^-60 (relative) of `estimate` rounds to, where
// that is certain.
bool CertainDouble(const TwoDoubles& estimate, double& value);
