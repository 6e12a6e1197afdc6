// The German words a screen reader speaks for the sliders and the three views: pure text
// from the slider positions and the model values, so that every edition says the same.
// Numbers use the read-outs' formats with the given decimal separator (UTF-8).
#pragma once

#include <string>
#include <string_view>

#include "model/physics/scatter_state.h"

// The sliders' spoken values. The angle is the setup view's: -position degrees, so the
// start position -50 reads "50 °" (spectrometer above the beam) and +50 reads "-50 °".
std::string AngleSliderValueText(int anglePosition, std::string_view decimalSeparator);
// "300 keV", "55,1 keV".
std::string EnergySliderValueText(int energyPosition, std::string_view decimalSeparator);
// "Zoom 20".
std::string ZoomSliderValueText(int zoomPosition);

// The sliders' descriptions: the value with its unit, where the setting leaves the
// experiment, the range and the keys.
std::string AngleSliderDescription(int anglePosition, std::string_view decimalSeparator);
std::string EnergySliderDescription(int energyPosition, std::string_view decimalSeparator);
std::string ZoomSliderDescription(int zoomPosition, std::string_view decimalSeparator);

// The setup view: the spectrometer's angle and on which side of the beam it stands.
std::string DescribeSetupView(int anglePosition, std::string_view decimalSeparator);

// The momentum diagram from one recalculation's state (momenta in drawing units) and its
// read-out texts: the three momenta with their directions, the electron's angle, the zoom.
std::string DescribeMomentumDiagram(const ScatterState& state, const ReadOutTexts& texts,
                                    int zoomPosition, std::string_view decimalSeparator);

// The spectrum: where the two lines peak, which one is higher and by how much, the shift.
std::string DescribeSpectrum(const ScatterCallValues& values, std::string_view decimalSeparator);

struct ViewDescriptions {
  std::string SetupView;
  std::string MomentumDiagram;
  std::string Spectrum;
};

// All three views for the slider positions, computed afresh from the model.
ViewDescriptions DescribeViews(int anglePosition, int energyPosition, int zoomPosition,
                               std::string_view decimalSeparator);

// The text of the info picture, to be read aloud in the order it stands on the picture.
std::string InfoPictureText(std::string_view decimalSeparator);
