// Every angle position, each with the energy and zoom ends and a spread of positions
// between: the balls' flood fills stay inside their rims, every coordinate stays small,
// and the setup view's arc has one point per 0.01 radian.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "draw/momentum_diagram.h"
#include "draw/setup_view.h"
#include "model/physics/constants.h"
#include "model/physics/kinematics.h"
#include "pictures/pictures.h"

namespace {

constexpr int AxisRow = 170;

struct Rect {
  int left, top, right, bottom;  // inclusive
  bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

struct SliderPositions {
  int energy;
  int zoom;
};

// The four corners, then 20 energies and 20 zooms spread over their ranges; the stride
// shifts with the angle so that the sweep as a whole meets many pairs.
std::vector<SliderPositions> PositionsFor(int angle) {
  std::vector<SliderPositions> positions = {{EnergyPositionMin, ZoomPositionMin},
                                            {EnergyPositionMin, ZoomPositionMax},
                                            {EnergyPositionMax, ZoomPositionMin},
                                            {EnergyPositionMax, ZoomPositionMax}};
  const int shift = angle - AnglePositionMin;
  for (int k = 1; k <= 20; ++k) {
    const int energy =
        EnergyPositionMin + (k * 353 + shift * 41) % (EnergyPositionMax - EnergyPositionMin + 1);
    const int zoom =
        ZoomPositionMin + (k * 7 + shift * 3) % (ZoomPositionMax - ZoomPositionMin + 1);
    positions.push_back({energy, zoom});
  }
  return positions;
}

class ViewsSweep : public testing::Test {
 protected:
  void SetUp() override {
    diagram_.SetWidth(480);
    diagram_.SetHeight(340);
    diagram_.Canvas().Draw(0, 0, diagramPicture_);
    setup_.SetWidth(420);
    setup_.SetHeight(419);
    setup_.Canvas().Draw(0, 0, setupPicture_);
  }

  TBitmap diagramPicture_ = LoadPictureBitmap(DiagramPicturePath);
  TBitmap setupPicture_ = LoadPictureBitmap(SetupPicturePath);
  // As the views restore themselves from them.
  const PackedPicture packedDiagram_{diagramPicture_};
  const PackedPicture packedSetup_{setupPicture_};
  TBitmap diagram_;
  TBitmap setup_;
};

TEST_F(ViewsSweep, DiagramFillsStayInsideTheirBallsAndCoordinatesStaySmall) {
  const std::uint32_t silver = PixelFromColor(clSilver);
  const std::uint32_t white = PixelFromColor(clWhite);
  const TPoint label = diagram_.Canvas().TextExtent("Photon");
  for (int angle = AnglePositionMin; angle <= AnglePositionMax; ++angle) {
    for (const SliderPositions& p : PositionsFor(angle)) {
      SCOPED_TRACE(testing::Message()
                   << "angle " << angle << ", energy " << p.energy << ", zoom " << p.zoom);
      ScatterState state;
      ScatterCallValues values;
      ReadOutTexts texts;
      ComputeKinematics(angle, p.energy, ",", state, values, texts);
      const DiagramGeometry g = ComputeDiagramGeometry(state, p.zoom);
      for (int v : {g.A, g.Bx, g.By, g.Cx, g.Cy}) ASSERT_LE(std::abs(v), 3000);
      ASSERT_TRUE(g.R >= 8 && g.R <= 24);
      ASSERT_LE(std::abs(g.H), 20 * 2 + 20);
      ASSERT_TRUE(g.Gx >= 158 - 44 && g.Gx <= 158);
      ASSERT_LE(std::abs(g.Gy), 44);

      DrawMomentumDiagram(diagram_, packedDiagram_, state, p.zoom);

      const int incomingRow = AxisRow - g.H, contactRow = AxisRow - g.Gy;
      ASSERT_EQ(diagram_.Canvas().Pixel(30, incomingRow - g.R / 2), clSilver);
      ASSERT_EQ(diagram_.Canvas().Pixel(g.Gx, contactRow), clWhite);

      // Outside the balls' boxes (one pixel of slack for the rims) and the label's box,
      // silver is only the axis and white only the background's white: a fill that leaks
      // through a rim floods far beyond it.
      const Rect incoming{30 - g.R - 1, incomingRow - g.R - 1, 30 + g.R, incomingRow + g.R};
      const Rect contact{g.Gx - g.R - 1, contactRow - g.R - 1, g.Gx + g.R, contactRow + g.R};
      const Rect labelBox{12, 130 - g.H, 12 + label.X - 1, 130 - g.H + label.Y - 1};
      for (int y = 0; y < diagram_.Height(); ++y) {
        const std::uint32_t* drawn = diagram_.ScanLine(y);
        const std::uint32_t* under = diagramPicture_.ScanLine(y);
        for (int x = 0; x < diagram_.Width(); ++x) {
          if (drawn[x] != silver && drawn[x] != white) continue;
          if (drawn[x] == under[x]) continue;
          if (incoming.Contains(x, y) || contact.Contains(x, y) || labelBox.Contains(x, y)) {
            continue;
          }
          ASSERT_TRUE(drawn[x] == silver && y == AxisRow) << "(" << x << ", " << y << ")";
        }
      }
    }
  }
}

TEST_F(ViewsSweep, SetupArcHasOnePointPerHundredthOfARadian) {
  for (int angle = AnglePositionMin; angle <= AnglePositionMax; ++angle) {
    SCOPED_TRACE(testing::Message() << "angle " << angle);
    const SetupGeometry g = ComputeSetupGeometry(angle);
    const std::vector<TPoint> arc = SetupArcPoints(g);
    ASSERT_EQ(static_cast<double>(arc.size()), std::floor(std::fabs(g.a) / 0.01) + 1);
    ASSERT_EQ(arc.front(), (TPoint{269, 209}));

    // The moving parts stay clear of the margin that the picture leaves white.
    ASSERT_TRUE(g.X - 5 >= 0 && g.X + 5 <= 374 && g.Y - 5 >= 0 && g.Y + 5 <= 374);
    ASSERT_TRUE(g.X - 47 >= 4 && g.X - 47 <= 322 && g.Y - 22 >= 27);

    DrawSetupView(setup_, packedSetup_, angle);
    for (const TPoint& p : arc) ASSERT_EQ(setup_.Canvas().Pixel(p.X, p.Y), clGray);
    ASSERT_EQ(setup_.Canvas().Pixel(g.X, g.Y), clWhite);
  }
}

}  // namespace
