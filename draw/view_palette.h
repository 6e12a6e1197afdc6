// The colours of the views' own strokes, one set per colour profile. The standard set is
// the views' colours as they have always been; the projector's keeps each stroke's hue but
// darkens every one that a washed-out projector would lose: each reaches at least 3:1
// against the white views, and their text 7:1.
#pragma once

#include "model/lesson/colour_profile.h"
#include "platform/colors.h"

struct ViewPalette {
  // The momentum diagram.
  TColor Axis;            // the beam axis beside the electron disc
  TColor SourceVector;    // the incident photon's momentum, and the incoming ball's rim
  TColor PhotonVector;    // the scattered photon's momentum
  TColor ElectronVector;  // the electron's momentum
  TColor Construction;    // the two lines closing the figure, and the contact ball's rim
  TColor IncomingFill;    // inside the incoming ball
  TColor ContactFill;     // inside the contact ball
  // The setup view.
  TColor SpectrometerRing;
  TColor Arm;  // the arm and the arc of its angle
  // The spectrum.
  TColor Curve;
};

inline constexpr ViewPalette StandardViewPalette{
    .Axis = clSilver,
    .SourceVector = clBlue,
    .PhotonVector = clRed,
    .ElectronVector = clBlack,
    .Construction = clGray,
    .IncomingFill = clSilver,
    .ContactFill = clWhite,
    .SpectrometerRing = clBlack,
    .Arm = clGray,
    .Curve = RGBColor(190, 0, 0),
};

inline constexpr ViewPalette ProjectorViewPalette{
    .Axis = RGBColor(96, 96, 96),
    .SourceVector = RGBColor(0, 0, 220),
    .PhotonVector = RGBColor(190, 0, 0),
    .ElectronVector = clBlack,
    .Construction = RGBColor(80, 80, 80),
    .IncomingFill = RGBColor(200, 200, 200),
    .ContactFill = clWhite,
    .SpectrometerRing = clBlack,
    .Arm = RGBColor(64, 64, 64),
    .Curve = RGBColor(160, 0, 0),
};

inline const ViewPalette& ViewPaletteFor(ColourProfile profile) {
  return profile == ColourProfile::Projector ? ProjectorViewPalette : StandardViewPalette;
}

// The set of the profile that the program draws in now.
inline const ViewPalette& CurrentViewPalette() {
  return ViewPaletteFor(CurrentColourProfile());
}
