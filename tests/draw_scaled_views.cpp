// The views at scales other than 1: their shapes stand at the scale times their layout
// places, and they are drawn at device resolution, not blown up.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "draw/momentum_diagram.h"
#include "draw/setup_view.h"
#include "draw/slider_step.h"
#include "draw/spectrum_view.h"
#include "model/physics/constants.h"
#include "model/physics/kinematics.h"
#include "pictures/load_picture.h"
#include "platform/canvas.h"
#include "platform/scale.h"
#include "tests/support/view_set.h"

namespace {

struct Views : ViewSet {
  using ViewSet::ViewSet;

  void Draw(int angle, int energy, int zoom) {
    ComputeKinematics(angle, energy, ",", state, values, texts);
    DrawRecalculatedViews(state, values, zoom, diagram, diagramPicture, spectrum, spectrumPicture);
    DrawSetupView(setup, setupPicture, angle);
  }

  ScatterState state;
  ScatterCallValues values;
  ReadOutTexts texts;
};

// How far a pixel is from white, 0..1, by its darkest channel.
double Ink(const TBitmap& bitmap, int x, int y) {
  const TColor c = bitmap.Canvas().Pixel(x, y);
  return (255 - std::min({RedOf(c), GreenOf(c), BlueOf(c)})) / 255.0;
}

// The ink-weighted middle of the pixels in [from, to) along a row or a column whose ink
// passes a test, as a device coordinate (pixel k covers [k, k + 1)).
double InkMiddle(int from, int to, const std::function<double(int)>& inkAt) {
  double sum = 0, weight = 0;
  for (int k = from; k < to; ++k) {
    const double ink = inkAt(k);
    sum += (k + 0.5) * ink;
    weight += ink;
  }
  return weight > 0 ? sum / weight : -1;
}

// The first and last positions in [from, to) with ink of at least one half.
std::pair<int, int> InkEnds(int from, int to, const std::function<double(int)>& inkAt) {
  int first = -1, last = -1;
  for (int k = from; k < to; ++k) {
    if (inkAt(k) >= 0.5) {
      if (first < 0) first = k;
      last = k;
    }
  }
  return {first, last};
}

TEST(ScaledViews, AtTwoTheShapesStandAtTwiceTheirLayoutPlaces) {
  constexpr double s = 2;
  Views views(s);
  const int angle = -50;
  views.Draw(angle, 3000, 20);
  const ScatterState& state = views.state;

  // The setup arm's end, 209 + cos a * 160 across and 209 - sin a * 160 down from the
  // pivot's pixel, is the middle of the spectrometer's ring.
  const double a = static_cast<double>((-angle * Pi) / 180);
  const double armX = (209 + std::cos(a) * 160 + 0.5) * s;
  const double armY = (209 - std::sin(a) * 160 + 0.5) * s;
  const int ringRow = static_cast<int>(armY);
  const int ringColumn = static_cast<int>(armX);
  const auto [left, right] = InkEnds(ringColumn - 14, ringColumn + 15,
                                     [&](int x) { return Ink(views.setup, x, ringRow); });
  const auto [top, bottom] =
      InkEnds(ringRow - 14, ringRow + 15, [&](int y) { return Ink(views.setup, ringColumn, y); });
  EXPECT_NEAR((left + right + 1) / 2.0, armX, 1);
  EXPECT_NEAR((top + bottom + 1) / 2.0, armY, 1);

  // The incoming photon's ball about (30, 170 - H): its ring's ends in the column through
  // its centre and in a row above the arrow.
  const double q = static_cast<double>(state.EnergyPercent / state.RestEnergyPercent);
  const double radius = 20 * std::pow(q, 0.44);
  const double H = state.MirrorSign * (20 * q + 20) * static_cast<double>(state.ElectronAngleSin);
  const double ballX = 30 * s, ballY = (170 - H) * s;
  const auto [ballTop, ballBottom] =
      InkEnds(static_cast<int>(ballY - radius * s - 3), static_cast<int>(ballY + radius * s + 3),
              [&](int y) { return Ink(views.diagram, static_cast<int>(ballX), y); });
  EXPECT_NEAR((ballTop + ballBottom + 1) / 2.0, ballY, 1);
  const int chordRow = static_cast<int>(ballY - radius * s * 0.6);
  const auto [ballLeft, ballRight] =
      InkEnds(0, static_cast<int>(ballX + radius * s + 3),
              [&](int x) { return Ink(views.diagram, x, chordRow); });
  EXPECT_NEAR((ballLeft + ballRight + 1) / 2.0, ballX, 1);

  // The scattered photon's red vector ends at (240 + Bx, 170 - M By), its 2-pixel stroke
  // centred on the line through the origin's corner: the farthest red ink along it.
  const double photonLength = 20 * static_cast<double>(state.PhotonMomentum);
  const double theta = static_cast<double>(state.ScatterAngle);
  const double tipX = (240 + std::cos(theta) * photonLength) * s;
  const double tipY = (170 - state.MirrorSign * std::sin(theta) * photonLength) * s;
  const double ux = std::cos(theta), uy = -state.MirrorSign * std::sin(theta);
  double farthest = 0;
  for (int y = 0; y < views.diagram.Height(); ++y) {
    for (int x = 0; x < views.diagram.Width(); ++x) {
      const TColor c = views.diagram.Canvas().Pixel(x, y);
      if (!(RedOf(c) > 200 && GreenOf(c) < 128 && BlueOf(c) < 128)) continue;
      farthest = std::max(farthest, (x + 0.5 - 240 * s) * ux + (y + 0.5 - 170 * s) * uy);
    }
  }
  EXPECT_NEAR(farthest, (tipX - 240 * s) * ux + (tipY - 170 * s) * uy, 1);

  // The spectrum's highest ink lies over the peak sample's column, twice its layout place.
  int peakSample = 0;
  for (int n = 1; n <= SpectrumSampleCount; ++n) {
    if (state.SpectrumSamples[static_cast<std::size_t>(n - 1)].Intensity ==
        views.values.SpectrumPeak) {
      peakSample = n;
      break;
    }
  }
  ASSERT_GT(peakSample, 0);
  int highestRow = views.spectrum.Height();
  double highestMiddle = -1;
  for (int y = 0; y < views.spectrum.Height() && highestMiddle < 0; ++y) {
    const double middle = InkMiddle(0, views.spectrum.Width(), [&](int x) {
      const TColor c = views.spectrum.Canvas().Pixel(x, y);
      return RedOf(c) > GreenOf(c) + 40 ? Ink(views.spectrum, x, y) : 0.0;
    });
    if (middle >= 0) {
      highestRow = y;
      highestMiddle = middle;
    }
  }
  EXPECT_NEAR(highestMiddle, (peakSample + 0.5) * s, 1);
  EXPECT_NEAR(highestRow, 20 * s, 2);
}

// Share of the columns in [from, to) whose pixels in rows [top, bottom) repeat the column
// left of them exactly: half of them for a picture blown up to twice its size, a third at
// one and a half, close to none for one drawn at its own resolution.
double RepeatedColumnShare(const TBitmap& bitmap, int from, int to, int top, int bottom) {
  int repeated = 0;
  for (int x = from; x < to; ++x) {
    bool same = true;
    for (int y = top; y < bottom && same; ++y) {
      same = bitmap.ScanLine(y)[x] == bitmap.ScanLine(y)[x - 1];
    }
    repeated += same;
  }
  return static_cast<double>(repeated) / (to - from);
}

class NotBlownUp : public testing::TestWithParam<double> {};

TEST_P(NotBlownUp, FewSteepStrokeColumnsRepeatTheirNeighbour) {
  const double s = GetParam();
  Views views(s);
  // The red vector steep (at 75 degrees it rises more than it runs) and both lines apart.
  views.Draw(-75, 6617, 20);
  const auto device = [s](double layout) { return static_cast<int>(layout * s); };

  // The spectrum's two peaks: the columns where the curve climbs more than a row per column
  // at scale 1.
  const SpectrumSampleArray& samples = views.state.SpectrumSamples;
  const double peak = views.values.SpectrumPeak;
  int steepFrom = 0, steepTo = 0;
  for (int n = 2; n <= SpectrumSampleCount; ++n) {
    const int rise = std::abs(SpectrumPoint(samples[static_cast<std::size_t>(n - 1)], peak).Y -
                              SpectrumPoint(samples[static_cast<std::size_t>(n - 2)], peak).Y);
    if (rise > 1) {
      if (steepFrom == 0) steepFrom = n - 1;
      steepTo = n + 1;
    }
  }
  ASSERT_GT(steepTo, steepFrom + 4);
  EXPECT_LT(RepeatedColumnShare(views.spectrum, device(steepFrom), device(steepTo), device(15),
                                device(212)),
            0.08)
      << "spectrum columns " << device(steepFrom) << ".." << device(steepTo);

  // The red vector from the origin (240, 170) to its tip, above the axis.
  const double photonLength = 20 * static_cast<double>(views.state.PhotonMomentum);
  const double theta = static_cast<double>(views.state.ScatterAngle);
  const double tipX = 240 + std::cos(theta) * photonLength;
  const double tipY = 170 - views.state.MirrorSign * std::sin(theta) * photonLength;
  ASSERT_GT(std::abs(170 - tipY), std::abs(tipX - 240)) << "the red vector is not steep";
  EXPECT_LT(RepeatedColumnShare(views.diagram, device(std::min(240.0, tipX) + 2),
                                device(std::max(240.0, tipX) - 2), device(std::min(170.0, tipY)),
                                device(167)),
            0.08);

  // The setup arm between the pivot and the label.
  const double a = 75 * M_PI / 180;
  const double armX = 209 + std::cos(a) * 160;
  EXPECT_LT(
      RepeatedColumnShare(views.setup, device(215), device(armX - 10), device(120), device(208)),
      0.08);
}

INSTANTIATE_TEST_SUITE_P(OneAndAHalfAndTwo, NotBlownUp, testing::Values(1.5, 2.0));

TEST(ScaledPictures, AtOneAreTheStoredPicturesAndElsewhereTheirDeviceSize) {
  for (const PictureId id : {PictureId::Setup, PictureId::Spectrum, PictureId::Diagram}) {
    const TBitmap stored = LoadPicture(id);
    const TBitmap atOne = LoadPictureAt(id, 1);
    ASSERT_EQ(atOne.Width(), stored.Width());
    ASSERT_EQ(atOne.Height(), stored.Height());
    EXPECT_EQ(atOne.Scale(), 1);
    EXPECT_TRUE(
        std::equal(stored.Bits(), stored.Bits() + stored.Width() * stored.Height(), atOne.Bits()));
    for (const double s : {0.75, 1.25, 3.125}) {
      const TBitmap scaled = LoadPictureAt(id, s);
      EXPECT_EQ(scaled.Width(), DeviceLength(stored.Width(), s));
      EXPECT_EQ(scaled.Height(), DeviceLength(stored.Height(), s));
      EXPECT_EQ(scaled.Scale(), s);
    }
  }
}

TEST(ScaledPictures, TheDiagramsElectronDiscStandsAtTwiceItsPlace) {
  const TBitmap diagram = LoadPictureAt(PictureId::Diagram, 2);
  // Columns 138-177 and rows 150-189 at scale 1: the disc's edges at twice those.
  const auto [left, right] = InkEnds(250, 380, [&](int x) { return Ink(diagram, x, 340); });
  const auto [top, bottom] = InkEnds(280, 400, [&](int y) { return Ink(diagram, 316, y); });
  EXPECT_EQ(left, 276);
  EXPECT_EQ(right, 355);
  EXPECT_EQ(top, 300);
  EXPECT_EQ(bottom, 379);
  EXPECT_EQ(diagram.Canvas().Pixel(316, 340), RGBColor(150, 150, 150));
}

}  // namespace
