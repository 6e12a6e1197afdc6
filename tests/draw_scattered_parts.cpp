// Predict first in the views: with the scattered parts hidden, the diagram has no scattered
// photon's or electron's stroke and the spectrum no Compton line, at scale 1 and at a
// device scale; what stays is drawn as always.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "draw/slider_step.h"
#include "model/physics/kinematics.h"
#include "tests/support/view_set.h"

namespace {

struct Drawn {
  ViewSet views;
  ScatterCallValues values;
};

Drawn Draw(double scale, int angle, int energy, int zoom, ScatteredParts parts) {
  Drawn drawn{ViewSet(scale), {}};
  ScatterState state;
  ReadOutTexts texts;
  ComputeKinematics(angle, energy, ",", state, drawn.values, texts);
  DrawRecalculatedViews(state, drawn.values, zoom, drawn.views.diagram, drawn.views.diagramPicture,
                        drawn.views.spectrum, drawn.views.spectrumPicture, parts);
  return drawn;
}

bool Same(const TBitmap& a, const TBitmap& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::equal(a.Bits(), a.Bits() + static_cast<std::size_t>(a.Width()) * a.Height(),
                    b.Bits());
}

// Pixels of the scattered photon's red (the only red of the diagram), anti-aliased or not.
int RedPixels(const TBitmap& bitmap) {
  int count = 0;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const std::uint32_t p = bitmap.ScanLine(y)[x];
      const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      if (r > 160 && g < 90 && b < 90) ++count;
    }
  }
  return count;
}

// The topmost row of the device column that the curve changed from the background.
int TopOfCurve(const Drawn& drawn, int column) {
  const ViewSet empty(drawn.views.spectrum.Scale());
  for (int y = 0; y < drawn.views.spectrum.Height(); ++y) {
    if (drawn.views.spectrum.ScanLine(y)[column] != empty.spectrum.ScanLine(y)[column]) return y;
  }
  return drawn.views.spectrum.Height();
}

struct Case {
  double scale;
  int angle;
  int energy;
  int zoom;
};

class ScatteredPartsHidden : public testing::TestWithParam<Case> {};

TEST_P(ScatteredPartsHidden, LeaveOutTheScatteredArrowsAndTheComptonLine) {
  const Case c = GetParam();
  const Drawn shown = Draw(c.scale, c.angle, c.energy, c.zoom, ScatteredParts::Shown);
  const Drawn hidden = Draw(c.scale, c.angle, c.energy, c.zoom, ScatteredParts::Hidden);
  EXPECT_GT(RedPixels(shown.views.diagram), 20);
  EXPECT_EQ(RedPixels(hidden.views.diagram), 0);

  // Over the Compton line the shown curve peaks, the hidden one stays on the background.
  const int column =
      static_cast<int>(std::lround((shown.values.ScatteredWavelength * 25 + 0.5) * c.scale));
  const int lowRow = static_cast<int>(190 * c.scale);
  EXPECT_LT(TopOfCurve(shown, column), lowRow);
  EXPECT_GE(TopOfCurve(hidden, column), lowRow);
  // The unshifted line is drawn to the top.
  const int unshifted =
      static_cast<int>(std::lround((shown.values.PrimaryWavelength * 25 + 0.5) * c.scale));
  EXPECT_LE(TopOfCurve(hidden, unshifted), static_cast<int>(std::ceil(21 * c.scale)));

  // Nothing of the hidden spectrum tells the angle: another angle draws the same pixels.
  const Drawn elsewhere = Draw(c.scale, -c.angle / 3, c.energy, c.zoom, ScatteredParts::Hidden);
  EXPECT_TRUE(Same(hidden.views.spectrum, elsewhere.views.spectrum));
  EXPECT_FALSE(Same(shown.views.spectrum, hidden.views.spectrum));

  // The default is today's drawing.
  ViewSet today(c.scale);
  ScatterState state;
  ScatterCallValues values;
  ReadOutTexts texts;
  ComputeKinematics(c.angle, c.energy, ",", state, values, texts);
  DrawRecalculatedViews(state, values, c.zoom, today.diagram, today.diagramPicture, today.spectrum,
                        today.spectrumPicture);
  EXPECT_TRUE(Same(today.diagram, shown.views.diagram));
  EXPECT_TRUE(Same(today.spectrum, shown.views.spectrum));
}

INSTANTIATE_TEST_SUITE_P(Views, ScatteredPartsHidden,
                         testing::Values(Case{1, -90, 6617, 40}, Case{1, 150, 550, 20},
                                         Case{2, -90, 6617, 40}, Case{1.5, -120, 3000, 20}));

}  // namespace
