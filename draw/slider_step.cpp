#include "draw/slider_step.h"

#include "draw/momentum_diagram.h"
#include "draw/spectrum_view.h"
#include "model/physics/spectrum.h"

void DrawRecalculatedViews(ScatterState& state, ScatterCallValues& values, int zoom,
                           TBitmap& diagram, const PackedPicture& diagramPicture, TBitmap& spectrum,
                           const PackedPicture& spectrumPicture) {
  DrawMomentumDiagram(diagram, diagramPicture, state, zoom);

  spectrum.RestoreBackground(spectrumPicture);
  values.SpectrumPeak =
      SampleSpectrum(values.PrimaryWavelength, values.ScatteredWavelength, values.PhotonEnergy,
                     state.SpectrumSamples, state.SpectrumUnshiftedLine);
  DrawSpectrumCurveAt(spectrum.Canvas(), state.SpectrumSamples, values.PrimaryWavelength,
                      values.ScatteredWavelength, values.PhotonEnergy, values.SpectrumPeak);
}
