// The momentum diagram from the real model over the real background picture.
#include "draw/momentum_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "model/physics/kinematics.h"
#include "pictures/pictures.h"
#include "tests/support/bitmap_fixture.h"

namespace {

constexpr int AxisRow = 170;

ScatterState ModelState(int anglePosition, int energyPosition) {
  ScatterState state;
  ScatterCallValues values;
  ReadOutTexts texts;
  ComputeKinematics(anglePosition, energyPosition, ",", state, values, texts);
  return state;
}

struct Box {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;  // inclusive
  bool Empty() const { return left > right; }
  void Add(int x, int y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
};

// Where pixels of one colour lie within a region (inclusive bounds).
Box InkBox(const TBitmap& bitmap, TColor color, int left, int top, int right, int bottom) {
  Box box;
  for (int y = std::max(top, 0); y <= std::min(bottom, bitmap.Height() - 1); ++y) {
    for (int x = std::max(left, 0); x <= std::min(right, bitmap.Width() - 1); ++x) {
      if (bitmap.Canvas().Pixel(x, y) == color) box.Add(x, y);
    }
  }
  return box;
}

// The ink's extent along one axis of a vector drawn with the 2-pixel pen: on the tip's side
// within one pixel of the tip; on the origin's side at most one pixel beyond the origin
// and three short of it, where the vectors drawn later from the same origin cover it.
void ExpectExtent(int low, int high, int origin, int tip) {
  if (tip == origin) {
    EXPECT_NEAR(low, origin, 1);
    EXPECT_NEAR(high, origin, 1);
    return;
  }
  const int inward = tip > origin ? 1 : -1;
  EXPECT_NEAR(tip > origin ? high : low, tip, 1) << "tip";
  const int originShift = ((tip > origin ? low : high) - origin) * inward;
  EXPECT_GE(originShift, -1) << "origin";
  EXPECT_LE(originShift, 3) << "origin";
}

void ExpectVectorInk(const Box& ink, int tipX, int tipY, const std::string& name) {
  SCOPED_TRACE(name);
  ASSERT_FALSE(ink.Empty());
  ExpectExtent(ink.left, ink.right, 240, tipX);
  ExpectExtent(ink.top, ink.bottom, AxisRow, tipY);
}

// A ball's inside colour fills the box that DrawBall gives it, centred on it.
void ExpectBallInside(const TBitmap& bitmap, TColor inside, int x, int row, int r, int arrowRow) {
  const Box ink = InkBox(bitmap, inside, x - r, row - r, x + r - 1, row + r - 1);
  ASSERT_FALSE(ink.Empty());
  EXPECT_NEAR(ink.left + ink.right, 2 * x - 1, 1);
  EXPECT_NEAR(ink.top + ink.bottom, 2 * row - 1, 1);
  // Everything well inside the rim has the inside colour, except the arrow over it.
  for (int y = row - r; y < row + r; ++y) {
    for (int xx = x - r; xx < x + r; ++xx) {
      const double du = xx + 0.5 - x, dv = y + 0.5 - row;
      if (std::hypot(du, dv) > r - 3 || y == arrowRow) continue;
      ASSERT_EQ(bitmap.Canvas().Pixel(xx, y), inside) << "(" << xx << ", " << y << ")";
    }
  }
}

class MomentumDiagramTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(background_.Width(), 480);
    ASSERT_EQ(background_.Height(), 340);
  }

  TBitmap background_ = LoadPictureBitmap(DiagramPicturePath);
  // As the views restore themselves from it.
  const PackedPicture packedBackground_{background_};
  TBitmap diagram_ = BitmapOver(480, 340, background_);
};

struct GeometryCase {
  int angle, energy, zoom;
  std::optional<DiagramGeometry> expected;  // the whole geometry where it is known
  std::optional<int> A, R, Gx;
};

void PrintTo(const GeometryCase& c, std::ostream* os) {
  *os << "angle " << c.angle << ", energy " << c.energy << ", zoom " << c.zoom;
}

class DiagramGeometryCases : public testing::TestWithParam<GeometryCase> {};

TEST_P(DiagramGeometryCases, MatchesTheWorkedValues) {
  const GeometryCase& c = GetParam();
  const DiagramGeometry g = ComputeDiagramGeometry(ModelState(c.angle, c.energy), c.zoom);
  if (c.expected) {
    const DiagramGeometry& e = *c.expected;
    EXPECT_EQ(g.A, e.A);
    EXPECT_EQ(g.Bx, e.Bx);
    EXPECT_EQ(g.By, e.By);
    EXPECT_EQ(g.Cx, e.Cx);
    EXPECT_EQ(g.Cy, e.Cy);
    EXPECT_EQ(g.R, e.R);
    EXPECT_EQ(g.H, e.H);
    EXPECT_EQ(g.Gx, e.Gx);
    EXPECT_EQ(g.Gy, e.Gy);
  }
  if (c.A) {
    EXPECT_EQ(g.A, *c.A);
  }
  if (c.R) {
    EXPECT_EQ(g.R, *c.R);
  }
  if (c.Gx) {
    EXPECT_EQ(g.Gx, *c.Gx);
  }
}

DiagramGeometry Worked(int A, int Bx, int By, int Cx, int Cy, int R, int H, int Gx, int Gy) {
  DiagramGeometry g;
  g.A = A, g.Bx = Bx, g.By = By, g.Cx = Cx, g.Cy = Cy, g.R = R, g.H = H, g.Gx = Gx, g.Gy = Gy;
  return g;
}

INSTANTIATE_TEST_SUITE_P(
    Positions, DiagramGeometryCases,
    testing::Values(
        // start positions, and the angle slider mirrored: only the heights change sign
        GeometryCase{-50, 3000, 20, Worked(118, 63, 75, 55, 75, 16, 26, 137, 29), {}, {}, {}},
        GeometryCase{50, 3000, 20, Worked(118, 63, 75, 55, 75, 16, -26, 137, -29), {}, {}, {}},
        // angle 0: no electron vector, the contact ball straight above the disc
        GeometryCase{0, 3000, 20, Worked(118, 118, 0, 0, 0, 16, 32, 158, 36), {}, {}, {}},
        GeometryCase{-50, 550, 20, {}, {}, 8, {}}, GeometryCase{-50, 8000, 20, {}, {}, 24, {}},
        GeometryCase{-50, 8000, 150, {}, 2354, 24, {}}, GeometryCase{-50, 550, 5, {}, 5, 8, {}}));

TEST(DiagramGeometry, AtTheRestEnergyBothBallsStandAtTheSameHeight) {
  for (int angle : {-170, -90, -50, -1, 1, 50, 170}) {
    const DiagramGeometry g = ComputeDiagramGeometry(ModelState(angle, 5110), 20);
    EXPECT_NEAR(g.a, 20.0, 1e-12);
    EXPECT_EQ(g.H, g.Gy) << "angle " << angle;
  }
}

class DiagramPicture : public MomentumDiagramTest, public testing::WithParamInterface<int> {};

// The start positions and their mirror image about the axis row.
TEST_P(DiagramPicture, VectorsBallsArrowAndLabelLieWhereTheGeometryPutsThem) {
  const int M = GetParam() > 0 ? -1 : 1;
  const ScatterState state = ModelState(GetParam(), 3000);
  DrawMomentumDiagram(diagram_, packedBackground_, state, 20);

  // Vectors, right of the collision scene where nothing else has these colours.
  ExpectVectorInk(InkBox(diagram_, clBlue, 200, 0, 479, 339), 358, AxisRow, "source photon");
  ExpectVectorInk(InkBox(diagram_, clRed, 200, 0, 479, 339), 303, AxisRow - M * 75,
                  "scattered photon");
  ExpectVectorInk(InkBox(diagram_, clBlack, 200, 0, 479, 339), 295, AxisRow + M * 75, "electron");
  // The construction lines start at the blue tip and end at the other two tips.
  EXPECT_EQ(diagram_.Canvas().Pixel(358, AxisRow), clGray);
  // A 1-pixel line leaves its end pixel unset.
  const Box grey = InkBox(diagram_, clGray, 200, 0, 479, 339);
  EXPECT_EQ(grey.right, 358);
  EXPECT_NEAR(grey.left, 296, 1);
  EXPECT_EQ(grey.top, 96);
  EXPECT_EQ(grey.bottom, 244);

  const int incomingRow = AxisRow - M * 26;  // 144, mirrored 196
  const int contactRow = AxisRow - M * 29;   // 141, mirrored 199
  ExpectBallInside(diagram_, clSilver, 30, incomingRow, 16, incomingRow);
  ExpectBallInside(diagram_, clWhite, 137, contactRow, 16, INT_MIN);
  // The contact ball's grey rim fills exactly its box.
  const Box rim = InkBox(diagram_, clGray, 100, contactRow - 20, 175, contactRow + 20);
  EXPECT_EQ(rim.left, 137 - 16);
  EXPECT_EQ(rim.right, 137 + 15);
  EXPECT_EQ(rim.top, contactRow - 16);
  EXPECT_EQ(rim.bottom, contactRow + 15);

  // The arrow: a shaft along the ball's row from its centre, two barbs back from x = 80.
  for (int x = 30; x < 80; ++x) EXPECT_EQ(diagram_.Canvas().Pixel(x, incomingRow), clBlue) << x;
  EXPECT_EQ(diagram_.Canvas().Pixel(80, incomingRow), clBlue);
  EXPECT_EQ(diagram_.Canvas().Pixel(75, incomingRow + 5), clBlue);
  EXPECT_EQ(diagram_.Canvas().Pixel(75, incomingRow - 5), clBlue);
  EXPECT_NE(diagram_.Canvas().Pixel(81, incomingRow), clBlue);

  // The label 40 pixels above the ball's centre, on both sides of the axis.
  const int labelTop = incomingRow - 40;  // 104, mirrored 156
  const TPoint extent = diagram_.Canvas().TextExtent("Photon");
  bool inked = false;
  for (int y = labelTop - 8; y < labelTop + extent.Y; ++y) {
    for (int x = 0; x < 12 + extent.X + 8; ++x) {
      const bool inBox = x >= 12 && x < 12 + extent.X && y >= labelTop;
      const TColor c = diagram_.Canvas().Pixel(x, y);
      if (inBox) {
        inked = inked || c != clWhite;
      } else if (y != AxisRow) {
        EXPECT_EQ(c, clWhite) << "(" << x << ", " << y << ")";
      }
    }
  }
  EXPECT_TRUE(inked);
}

INSTANTIATE_TEST_SUITE_P(StartAndMirrored, DiagramPicture, testing::Values(-50, 50));

TEST_F(MomentumDiagramTest, AtAngleZeroTheElectronLineRunsBackAlongTheAxis) {
  const ScatterState state = ModelState(0, 3000);
  DrawMomentumDiagram(diagram_, packedBackground_, state, 20);
  // The grey line from the blue tip back to the origin covers the blue and red vectors.
  for (int x = 241; x <= 358; ++x) EXPECT_EQ(diagram_.Canvas().Pixel(x, AxisRow), clGray) << x;
  EXPECT_TRUE(InkBox(diagram_, clBlack, 200, 0, 479, 339).Empty());
  ExpectBallInside(diagram_, clWhite, 158, AxisRow - ComputeDiagramGeometry(state, 20).Gy, 16,
                   INT_MIN);
}

TEST_F(MomentumDiagramTest, LongestSourceVectorIsCutAtTheRightEdge) {
  const ScatterState state = ModelState(-50, 8000);
  const DiagramGeometry g = ComputeDiagramGeometry(state, 150);
  DrawMomentumDiagram(diagram_, packedBackground_, state, 150);
  const Box blue = InkBox(diagram_, clBlue, 200, 0, 479, 339);
  EXPECT_EQ(blue.right, 479);
  EXPECT_NEAR(blue.top, AxisRow, 1);
  EXPECT_NEAR(blue.bottom, AxisRow, 1);
  ExpectBallInside(diagram_, clSilver, 30, AxisRow - g.H, 24, AxisRow - g.H);
}

TEST_F(MomentumDiagramTest, ShortestVectorsAndSmallestBallsAtTheLowEnds) {
  const ScatterState state = ModelState(-50, 550);
  const DiagramGeometry g = ComputeDiagramGeometry(state, 5);
  DrawMomentumDiagram(diagram_, packedBackground_, state, 5);
  ExpectVectorInk(InkBox(diagram_, clBlue, 200, 0, 479, 339), 245, AxisRow, "source photon");
  ExpectBallInside(diagram_, clSilver, 30, AxisRow - g.H, 8, AxisRow - g.H);
  ExpectBallInside(diagram_, clWhite, g.Gx, AxisRow - g.Gy, 8, INT_MIN);
}

// The pen and brush carried over from the previous call must not change the next one.
TEST_F(MomentumDiagramTest, RedrawEqualsAFreshDrawing) {
  DrawMomentumDiagram(diagram_, packedBackground_, ModelState(-170, 8000), 150);
  DrawMomentumDiagram(diagram_, packedBackground_, ModelState(-50, 3000), 20);

  TBitmap fresh = BitmapOver(480, 340, background_);
  DrawMomentumDiagram(fresh, packedBackground_, ModelState(-50, 3000), 20);
  EXPECT_TRUE(std::equal(diagram_.Bits(), diagram_.Bits() + 480 * 340, fresh.Bits()));
  EXPECT_EQ(diagram_.Canvas().Brush.Color, clWhite);
}

// A ball over a patterned area: the ellipse paints its inside in the brush first, the flood
// fill then turns it to the flag's colour, and that colour stays as the brush.
TEST(DrawBall, CoversWhatLiesUnderItAndLeavesItsFillAsTheBrush) {
  TBitmap bitmap = SizedBitmap(100, 200);
  TCanvas& canvas = bitmap.Canvas();
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 100; ++x) canvas.SetPixel(x, y, (x + y) % 3 == 0 ? clRed : clBlack);
  }
  DrawBall(canvas, 50, 70, 12, 2, clBlue, 1);  // centre row 100
  EXPECT_EQ(canvas.Brush.Color, clSilver);
  ExpectBallInside(bitmap, clSilver, 50, 100, 12, INT_MIN);
  canvas.Brush.Color = clWhite;
  DrawBall(canvas, 50, -10, 10, 1, clGray, 7);  // below the axis; any flag but 1 means white
  EXPECT_EQ(canvas.Brush.Color, clWhite);
  ExpectBallInside(bitmap, clWhite, 50, 180, 10, INT_MIN);
  // Outside the balls' boxes the pattern is untouched.
  EXPECT_EQ(canvas.Pixel(0, 100), clBlack);
  EXPECT_EQ(canvas.Pixel(37, 100), clBlack);
}

}  // namespace
