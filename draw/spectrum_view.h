// The spectrum curve over its wavelength axis.
#pragma once

#include <string>
#include <string_view>

#include "model/spectrum.h"
#include "platform/canvas.h"

inline constexpr TColor SpectrumCurveColor = 0x0000BE;  // dark red, RGB(190, 0, 0)

// The pixel point of one sample: column 25 per pm, row 220 for intensity 0 and row 20 for
// the peak.
TPoint SpectrumPoint(const SpectrumSample& sample, double peak);

// The 789 segments between consecutive samples, drawn over whatever the canvas holds
// (the caller restores the background first).
void DrawSpectrumCurve(TCanvas& canvas, const SpectrumSampleArray& samples, double peak);

// The cursor read-out for column x of the plot: the wavelength there in pm, in the General
// format of the read-outs.
std::string SpectrumCursorReadOut(int x, std::string_view decimalSeparator);
