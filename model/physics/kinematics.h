// Compton kinematics: from the angle and energy slider positions to every model value
// and read-out text, before any drawing.
#pragma once

#include <string_view>

#include "model/physics/scatter_state.h"

// anglePosition: -170..170 (degrees; only the magnitude enters the physics, the sign sets
// MirrorSign). energyPosition: 550..8000 (steps of 100 eV). decimalSeparator: the locale's,
// UTF-8. Rewrites every kinematic field of state (not the spectrum samples), the photon
// energy and both wavelengths of values, and all seven texts.
void ComputeKinematics(int anglePosition, int energyPosition, std::string_view decimalSeparator,
                       ScatterState& state, ScatterCallValues& values, ReadOutTexts& texts);

// The same on a fresh state, all three parts together: for the callers that compute a
// setting apart from the window's (the descriptions of the views, the tests' references).
struct Kinematics {
  ScatterState State;
  ScatterCallValues Values;
  ReadOutTexts Texts;
};
Kinematics KinematicsAt(int anglePosition, int energyPosition, std::string_view decimalSeparator);
