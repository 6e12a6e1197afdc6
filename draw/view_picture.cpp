/*
 * Draws one of the three views into a new bitmap: a white one first, then the background, then the
 * view's own strokes. The setup view needs only the angle and returns early. The other two first
 * run the kinematics on angle and energy, and the spectrum also samples its curve from the
 * resulting wavelengths.
 */
#include "draw/view_picture.h"

#include "draw/momentum_diagram.h"
#include "draw/setup_view.h"
#include "draw/spectrum_view.h"
#include "model/physics/kinematics.h"
#include "model/physics/spectrum.h"
#include "platform/canvas.h"

namespace {

struct ViewSize {
  int width, height;
};

// The three views' bitmaps, in layout pixels.
ViewSize SizeOf(ViewPictureKind view) {
  switch (view) {
    case ViewPictureKind::Setup:
      return {420, 419};
    case ViewPictureKind::Diagram:
      return {480, 340};
    case ViewPictureKind::Spectrum:
      return {735, 241};
  }
  // Reached only when view holds none of the three enumerators; width and height are then both 0.
  return {0, 0};
}

}  // namespace

int ViewPictureWidth(ViewPictureKind view) {
  return SizeOf(view).width;
}

int ViewPictureHeight(ViewPictureKind view) {
  return SizeOf(view).height;
}

TBitmap DrawViewPicture(ViewPictureKind view, const PackedPicture& background,
                        const StartPositions& positions, double scale, ScatteredParts parts) {
  TBitmap picture = WhiteBitmapAt(ViewPictureWidth(view), ViewPictureHeight(view), scale);
  picture.RestoreBackground(background);
  if (view == ViewPictureKind::Setup) {
    DrawSetupView(picture, background, positions.Angle);
    return picture;
  }
  // The decimal separator only reaches the read-outs' texts, which the picture leaves out.
  ScatterState state;
  ScatterCallValues values;
  ReadOutTexts texts;
  ComputeKinematics(positions.Angle, positions.Energy, ".", state, values, texts);
  if (view == ViewPictureKind::Diagram) {
    DrawMomentumDiagram(picture, background, state, positions.Zoom, parts);
    return picture;
  }
  // As the slider step draws the spectrum.
  values.SpectrumPeak =
      SampleSpectrum(values.PrimaryWavelength, values.ScatteredWavelength, values.PhotonEnergy,
                     state.SpectrumSamples, state.SpectrumUnshiftedLine);
  // Has to come after SampleSpectrum, which fills the samples and sums read here. The unshifted
  // line is scaled to its own peak, so values.SpectrumPeak, taken from the whole curve, would not
  // fit it.
  if (parts == ScatteredParts::Hidden) {
    SpectrumSampleArray unshifted;
    const double peak =
        UnshiftedLineSamples(state.SpectrumSamples, state.SpectrumUnshiftedLine, unshifted);
    DrawSpectrumCurveAt(picture.Canvas(), unshifted, values.PrimaryWavelength,
                        values.ScatteredWavelength, values.PhotonEnergy, peak, parts);
    return picture;
  }
  // Hidden has already returned above, so parts is left at its default, Shown.
  DrawSpectrumCurveAt(picture.Canvas(), state.SpectrumSamples, values.PrimaryWavelength,
                      values.ScatteredWavelength, values.PhotonEnergy, values.SpectrumPeak);
  return picture;
}
