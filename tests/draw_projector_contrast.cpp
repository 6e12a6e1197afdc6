// The projector's colour profile on the drawn pixels: every text of the views and their
// pictures stands at least 7:1 against its white background, every line, curve, vector and
// ring at least 3:1 (relative luminance contrast, as for web content), at 1x and at the
// scales of a zoomed or high-resolution screen. Each probe is a small box around one part,
// placed from the view's own geometry, that holds that part and the background only; the
// part's strongest pixel (the middle of an anti-aliased stroke) must reach the ratio.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/momentum_diagram.h"
#include "draw/setup_view.h"
#include "draw/slider_step.h"
#include "draw/spectrum_view.h"
#include "model/lesson/colour_profile.h"
#include "model/physics/kinematics.h"
#include "pictures/spectrum_tick_labels.h"
#include "platform/canvas.h"
#include "tests/support/view_set.h"

namespace {

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(TColor c) {
  return 0.2126 * Linear(RedOf(c)) + 0.7152 * Linear(GreenOf(c)) + 0.0722 * Linear(BlueOf(c));
}

double Contrast(TColor a, TColor b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A box in layout pixels around one part of a view, and the ratio its part must reach.
struct Probe {
  std::string part;
  double left, top, right, bottom;
  double least;
};

constexpr double Text = 7;
constexpr double Stroke = 3;

Probe Around(std::string part, double x, double y, double half, double least) {
  return {std::move(part), x - half, y - half, x + half, y + half, least};
}

// The strongest contrast against white of the device pixels the box touches.
double StrongestContrast(const TBitmap& bitmap, const Probe& probe) {
  const double s = bitmap.Scale();
  const int x0 = std::max(0, static_cast<int>(std::floor(probe.left * s)));
  const int y0 = std::max(0, static_cast<int>(std::floor(probe.top * s)));
  const int x1 = std::min(bitmap.Width(), static_cast<int>(std::ceil(probe.right * s)));
  const int y1 = std::min(bitmap.Height(), static_cast<int>(std::ceil(probe.bottom * s)));
  double strongest = 1;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      strongest = std::max(strongest, Contrast(bitmap.Canvas().Pixel(x, y), clWhite));
    }
  }
  return strongest;
}

constexpr int AxisRow = 170;
constexpr int OriginX = 240;

std::vector<Probe> DiagramProbes(const ScatterState& state, int zoom) {
  const DiagramGeometry g = ComputeDiagramGeometry(state, zoom);
  const int M = state.MirrorSign;
  const double row = AxisRow + 0.5;
  const double origin = OriginX + 0.5;
  const double photonX = origin + g.Bx, photonY = row - M * g.By;
  const double electronX = origin + g.Cx, electronY = row + M * g.Cy;
  const double sourceX = origin + g.A;
  return {
      {"axis left of the disc", 84, AxisRow - 1, 100, AxisRow + 2, Stroke},
      {"axis right of the disc", 190, AxisRow - 1, 230, AxisRow + 2, Stroke},
      {"incident photon's vector", origin + 0.4 * g.A, AxisRow - 1, origin + 0.6 * g.A, AxisRow + 2,
       Stroke},
      Around("scattered photon's vector", (origin + photonX) / 2, (row + photonY) / 2, 2, Stroke),
      Around("electron's vector", (origin + electronX) / 2, (row + electronY) / 2, 2, Stroke),
      Around("construction line to the photon", (sourceX + photonX) / 2, (row + photonY) / 2, 2,
             Stroke),
      Around("construction line to the electron", (sourceX + electronX) / 2, (row + electronY) / 2,
             2, Stroke),
      Around("incoming ball's rim", 30 - g.R + 0.5, row - g.H, 2, Stroke),
      Around("contact ball's rim", g.Gx - g.R + 0.5, row - g.Gy, 2, Stroke),
      {"arrow", 58, AxisRow - g.H - 1.0, 76, AxisRow - g.H + 2.0, Stroke},
      {"label Photon", 12, AxisRow - 40.0 - g.H, 52, AxisRow - 27.0 - g.H, Text},
      {"electron disc's rim", 138, 160, 142, 166, Stroke},
      {"caption Elektron", 139, 197, 177, 206, Text},
      {"title", 9, 11, 104, 25, Text},
  };
}

std::vector<Probe> SetupProbes(int anglePosition) {
  const SetupGeometry g = ComputeSetupGeometry(anglePosition);
  const double pivot = 209.5;
  const double half = std::fabs(g.a) / 2;
  return {
      Around("arm", pivot + std::cos(g.a) * 110, pivot - std::sin(g.a) * 110, 2, Stroke),
      Around("arc", pivot + std::cos(half) * 60, pivot - g.f * std::sin(half) * 60, 2, Stroke),
      Around("spectrometer's ring", g.X + 0.5 + std::cos(g.a) * 5, g.Y + 0.5 - std::sin(g.a) * 5,
             1.5, Stroke),
      {"label Spektrometer", g.X - 47.0, g.Y - 22.0, g.X + 43.0, g.Y - 9.0, Text},
      {"beam", 100, 208, 190, 211, Stroke},
      {"unscattered direction", 300, 208, 400, 211, Stroke},
      {"chevron", 78, 205, 87, 214, Stroke},
      {"title", 10, 11, 103, 22, Text},
      {"caption Strahlungs-", 4, 168, 88, 181, Text},
      {"caption quelle", 5, 184, 47, 197, Text},
      {"caption Streukörper", 171, 230, 256, 243, Text},
  };
}

std::vector<Probe> SpectrumProbes(const ScatterCallValues& values) {
  const double unshifted = 25 * values.PrimaryWavelength + 0.5;
  const double shifted = 25 * values.ScatteredWavelength + 0.5;
  std::vector<Probe> probes = {
      {"curve at the unshifted line", unshifted - 3, 15, unshifted + 3, 40, Stroke},
      {"curve at the Compton line", shifted - 3, 15, shifted + 3, 214, Stroke},
      {"axis", 330, 218, 345, 222, Stroke},
      {"arrowhead", 718, 212, 733, 229, Stroke},
      {"unit", 631, 186, 668, 209, Text},
      {"title", 17, 4, 72, 18, Text},
  };
  for (const SpectrumTickLabel& label : kSpectrumTickLabels) {
    probes.push_back({std::string("tick label ") + label.text, static_cast<double>(label.first),
                      226, label.last + 1.0, 238, Text});
  }
  return probes;
}

struct Setting {
  int angle, energy, zoom;
  double scale;
};

class ProjectorContrast : public testing::TestWithParam<Setting> {
 protected:
  void SetUp() override { SetCurrentColourProfile(ColourProfile::Projector); }
  void TearDown() override { SetCurrentColourProfile(ColourProfile::Standard); }
};

void ExpectContrast(const char* view, const TBitmap& bitmap, const std::vector<Probe>& probes) {
  const double s = bitmap.Scale();
  for (const Probe& probe : probes) {
    // A part beyond the bitmap's edge is no part of the picture: the setting is wrong.
    ASSERT_TRUE(probe.left >= 0 && probe.top >= 0 && probe.right * s <= bitmap.Width() &&
                probe.bottom * s <= bitmap.Height())
        << view << ": " << probe.part << " lies outside the view";
    EXPECT_GE(StrongestContrast(bitmap, probe), probe.least)
        << view << ": " << probe.part << " at scale " << bitmap.Scale();
  }
}

TEST_P(ProjectorContrast, EveryTextAndStrokeStandsOutOfItsBackground) {
  const Setting setting = GetParam();
  ViewSet views(setting.scale);
  ScatterState state;
  ScatterCallValues values;
  ReadOutTexts texts;
  ComputeKinematics(setting.angle, setting.energy, ",", state, values, texts);
  DrawRecalculatedViews(state, values, setting.zoom, views.diagram, views.diagramPicture,
                        views.spectrum, views.spectrumPicture);
  DrawSetupView(views.setup, views.setupPicture, setting.angle);
  ExpectContrast("momentum diagram", views.diagram, DiagramProbes(state, setting.zoom));
  ExpectContrast("setup", views.setup, SetupProbes(setting.angle));
  ExpectContrast("spectrum", views.spectrum, SpectrumProbes(values));
}

// Both mirror sides of the arm, a low and a high energy, a short and a long diagram, at the
// exact 1x path and at two scales of the smooth one (the pictures drawn at each).
INSTANTIATE_TEST_SUITE_P(Views, ProjectorContrast,
                         testing::Values(Setting{50, 3000, 20, 1}, Setting{-70, 6617, 15, 1},
                                         Setting{60, 1200, 60, 1.5}, Setting{-45, 5110, 25, 2},
                                         Setting{50, 3000, 20, 1.25}));

// The standard profile keeps the pictures' and views' colours: at 1x the stored pictures,
// at another scale the same drawing as before, pixel for pixel, and a switch there and
// back changes nothing.
TEST(ColourProfilePictures, StandardIsTheStoredPicturesAndProjectorDiffers) {
  for (const PictureId id : {PictureId::Setup, PictureId::Spectrum, PictureId::Diagram}) {
    const TBitmap stored = LoadPicture(id);
    SetCurrentColourProfile(ColourProfile::Projector);
    const TBitmap projector = LoadPictureAt(id, 1);
    SetCurrentColourProfile(ColourProfile::Standard);
    const TBitmap standard = LoadPictureAt(id, 1);
    ASSERT_EQ(standard.Width(), stored.Width());
    ASSERT_EQ(projector.Width(), stored.Width());
    const std::size_t words = static_cast<std::size_t>(stored.Width()) * stored.Height();
    EXPECT_TRUE(std::equal(standard.Bits(), standard.Bits() + words, stored.Bits()));
    // The setup's unscattered direction is silver in the standard colours, dark here.
    if (id == PictureId::Setup) {
      EXPECT_FALSE(std::equal(projector.Bits(), projector.Bits() + words, stored.Bits()));
    }
  }
}

}  // namespace
