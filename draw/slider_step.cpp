/*
 * Draws the diagram from the finished kinematics, then samples the spectrum into the state and
 * draws it. The sampling has to come before the branch, since both ways of drawing the spectrum
 * read what it fills in.
 */
#include "draw/slider_step.h"

#include "draw/momentum_diagram.h"
#include "draw/spectrum_view.h"
#include "model/physics/spectrum.h"

void DrawRecalculatedViews(ScatterState& state, ScatterCallValues& values, int zoom,
                           TBitmap& diagram, const PackedPicture& diagramPicture, TBitmap& spectrum,
                           const PackedPicture& spectrumPicture, ScatteredParts parts) {
  DrawMomentumDiagram(diagram, diagramPicture, state, zoom, parts);

  values.SpectrumPeak =
      SampleSpectrum(values.PrimaryWavelength, values.ScatteredWavelength, values.PhotonEnergy,
                     state.SpectrumSamples, state.SpectrumUnshiftedLine);
  if (parts == ScatteredParts::Hidden) {
    // The unshifted line alone; sized once, so that a hidden step allocates nothing either.
    static SpectrumSampleArray unshiftedSamples;
    // This line's own peak scales the curve, so it still reaches full height when drawn alone,
    // while values.SpectrumPeak keeps the whole spectrum's.
    const double peak =
        UnshiftedLineSamples(state.SpectrumSamples, state.SpectrumUnshiftedLine, unshiftedSamples);
    DrawSpectrumStep(spectrum, spectrumPicture, unshiftedSamples, values.PrimaryWavelength,
                     values.ScatteredWavelength, values.PhotonEnergy, peak, parts);
    return;
  }
  DrawSpectrumStep(spectrum, spectrumPicture, state.SpectrumSamples, values.PrimaryWavelength,
                   values.ScatteredWavelength, values.PhotonEnergy, values.SpectrumPeak);
}
