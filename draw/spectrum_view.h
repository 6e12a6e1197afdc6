// The spectrum curve over its wavelength axis.
#pragma once

#include <string>
#include <string_view>

#include "draw/scattered_parts.h"
#include "model/physics/spectrum.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/packed_picture.h"

inline constexpr TColor SpectrumCurveColor = 0x0000BE;  // dark red, RGB(190, 0, 0)

// The pixel point of one sample: column 25 per pm, row 220 for intensity 0 and row 20 for
// the peak.
TPoint SpectrumPoint(const SpectrumSample& sample, double peak);

// The 789 segments between consecutive samples, drawn over whatever the canvas holds
// (the caller restores the background first). At a scale other than 1 the polyline through
// the samples is drawn as a smooth stroke at device resolution.
void DrawSpectrumCurve(TCanvas& canvas, const SpectrumSampleArray& samples, double peak);

// The curve at a scale other than 1 from the model itself: the line shape evaluated at the
// wavelength of every device column's edges, scaled to the peak as the samples are, and
// drawn as a smooth stroke one layout pixel wide. At scale 1 it draws the samples as
// DrawSpectrumCurve does, so `samples` must hold them. With the scattered parts hidden the
// curve is the unshifted line alone, scaled to its own top, and `samples` and `peak` must
// be that line's (UnshiftedLineSamples).
void DrawSpectrumCurveAt(TCanvas& canvas, const SpectrumSampleArray& samples,
                         double primaryWavelength, double scatteredWavelength, double photonEnergy,
                         double peak, ScatteredParts parts = ScatteredParts::Shown);

// A slider step's curve over the background it is drawn on: the background restored and
// the curve drawn, as DrawSpectrumCurveAt draws it. At a scale other than 1, where nothing
// else wrote to the bitmap since this function's last curve on it, only the columns whose
// stroke moved are restored and drawn again, which leaves the same pixels.
void DrawSpectrumStep(TBitmap& spectrum, const PackedPicture& background,
                      const SpectrumSampleArray& samples, double primaryWavelength,
                      double scatteredWavelength, double photonEnergy, double peak,
                      ScatteredParts parts = ScatteredParts::Shown);

// The samples of the unshifted line alone (the background and that line, without the
// Compton line) at the wavelengths of the whole spectrum's samples, from the sums
// SampleSpectrum kept with them; returns their peak.
double UnshiftedLineSamples(const SpectrumSampleArray& whole, UnshiftedLineSums& sums,
                            SpectrumSampleArray& samples);

// The cursor read-out for column x of the plot: the wavelength there in pm, in the General
// format of the read-outs.
std::string SpectrumCursorReadOut(int x, std::string_view decimalSeparator);
