// The setup view over the real background picture.
#include "draw/setup_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "pictures/pictures.h"
#include "tests/support/bitmap_fixture.h"

namespace {

constexpr int Pivot = 209;

struct SetupCase {
  int position;
  int degrees;  // a in degrees
  int f;
  TPoint armEnd;
  TPoint label;
  int arcPoints;
  TPoint lastArcPoint;
};

void PrintTo(const SetupCase& c, std::ostream* os) {
  *os << "position " << c.position;
}

const SetupCase kSetupCases[] = {
    {-170, 170, 1, {51, 181}, {4, 159}, 297, {150, 198}},
    {-90, 90, 1, {209, 49}, {162, 27}, 158, {209, 149}},
    {-50, 50, 1, {312, 86}, {265, 64}, 88, {248, 163}},
    {-1, 1, 1, {369, 206}, {322, 184}, 2, {269, 208}},
    {0, 0, 1, {369, 209}, {322, 187}, 1, {269, 209}},
    {1, -1, -1, {369, 212}, {322, 190}, 2, {269, 210}},
    {50, -50, -1, {312, 332}, {265, 310}, 88, {248, 255}},
    {90, -90, -1, {209, 369}, {162, 347}, 158, {209, 269}},
    {170, -170, -1, {51, 237}, {4, 215}, 297, {150, 220}},
};

class SetupViewTest : public testing::TestWithParam<SetupCase> {
 protected:
  void SetUp() override {
    ASSERT_EQ(background_.Width(), 418);
    ASSERT_EQ(background_.Height(), 418);
  }

  TColor Under(int x, int y) const { return background_.Canvas().Pixel(x, y); }

  TBitmap background_ = LoadPictureBitmap(SetupPicturePath);
  // As the view restores itself from it.
  const PackedPicture packedBackground_{background_};
  TBitmap setup_ = BitmapOver(420, 419, background_);
};

TEST_P(SetupViewTest, GeometryMatchesTheTable) {
  const SetupCase& c = GetParam();
  const SetupGeometry g = ComputeSetupGeometry(c.position);
  EXPECT_NEAR(g.a * 180 / M_PI, c.degrees, 1e-12);
  EXPECT_EQ(g.f, c.f);
  EXPECT_EQ((TPoint{g.X, g.Y}), c.armEnd);

  const std::vector<TPoint> arc = SetupArcPoints(g);
  ASSERT_EQ(static_cast<int>(arc.size()), c.arcPoints);
  EXPECT_EQ(arc.front(), (TPoint{269, 209}));
  EXPECT_EQ(arc.back(), c.lastArcPoint);
  // The arc lies on the arm's side of the axis, on the circle of radius 60.
  for (const TPoint& p : arc) {
    EXPECT_GE(c.f * (Pivot - p.Y), 0);
    EXPECT_NEAR(std::hypot(p.X - Pivot, p.Y - Pivot), 60, 1);
  }
}

TEST_P(SetupViewTest, DrawsSpectrometerArmLabelAndArcInTheirPlaces) {
  const SetupCase& c = GetParam();
  const int X = c.armEnd.X, Y = c.armEnd.Y;
  DrawSetupView(setup_, packedBackground_, c.position);
  const TCanvas& canvas = setup_.Canvas();

  // The arc is set last, over everything.
  const std::vector<TPoint> arc = SetupArcPoints(ComputeSetupGeometry(c.position));
  for (const TPoint& p : arc) EXPECT_EQ(canvas.Pixel(p.X, p.Y), clGray);

  // The arm ends in the spectrometer's white inside without setting its end pixel.
  EXPECT_EQ(canvas.Pixel(X, Y), clWhite);

  // Black outside the title and the label belongs to the spectrometer, within its box.
  const TPoint extent = canvas.TextExtent("Spektrometer");
  const auto inLabel = [&](int x, int y) {
    return x >= c.label.X && x < c.label.X + extent.X && y >= c.label.Y && y < c.label.Y + extent.Y;
  };
  bool spectrometerInked = false;
  for (int y = 0; y < setup_.Height(); ++y) {
    for (int x = 0; x < setup_.Width(); ++x) {
      if (canvas.Pixel(x, y) != clBlack || Under(x, y) == clBlack || inLabel(x, y)) continue;
      EXPECT_TRUE(x >= X - 5 && x < X + 5 && y >= Y - 5 && y < Y + 5)
          << "(" << x << ", " << y << ")";
      spectrometerInked = true;
    }
  }
  EXPECT_TRUE(spectrometerInked);

  // The label's opaque box starts at its corner: its top row is blank, and the text is
  // inside it.
  EXPECT_GE(c.label.X, 4);
  EXPECT_LE(c.label.X + extent.X, 418);
  for (int x = c.label.X; x < c.label.X + extent.X; ++x) {
    EXPECT_EQ(canvas.Pixel(x, c.label.Y), clWhite) << x;
  }
  bool labelInked = false;
  for (int y = c.label.Y; y < c.label.Y + extent.Y; ++y) {
    for (int x = c.label.X; x < c.label.X + extent.X; ++x) {
      labelInked = labelInked || canvas.Pixel(x, y) != clWhite;
    }
  }
  EXPECT_TRUE(labelInked);

  // The picture's margin stays white: two columns on the right, one row at the bottom.
  for (int y = 0; y < setup_.Height(); ++y) {
    EXPECT_EQ(canvas.Pixel(418, y), clWhite);
    EXPECT_EQ(canvas.Pixel(419, y), clWhite);
  }
  for (int x = 0; x < setup_.Width(); ++x) EXPECT_EQ(canvas.Pixel(x, 418), clWhite);
}

// Far enough below the axis the arm runs into the label's box; the box hides it there.
class ArmBelowTheAxisTest : public SetupViewTest {};

TEST_P(ArmBelowTheAxisTest, LabelBoxCoversTheArm) {
  const SetupCase& c = GetParam();
  DrawSetupView(setup_, packedBackground_, c.position);
  const TCanvas& canvas = setup_.Canvas();
  const TPoint extent = canvas.TextExtent("Spektrometer");
  const int left = c.label.X, top = c.label.Y;
  const int right = left + extent.X - 1, bottom = top + extent.Y - 1;
  bool armReachesTheBox = false;
  for (int y = top - 1; y <= bottom + 1; ++y) {
    for (int x = left - 1; x <= right + 1; ++x) {
      const bool inside = x >= left && x <= right && y >= top && y <= bottom;
      if (canvas.Pixel(x, y) != clGray) continue;
      EXPECT_FALSE(inside) << "(" << x << ", " << y << ")";
      armReachesTheBox = true;
    }
  }
  EXPECT_TRUE(armReachesTheBox);
}

TEST_P(SetupViewTest, DrawingTwiceGivesTheSameBitmapAsDrawingOnce) {
  const SetupCase& c = GetParam();
  DrawSetupView(setup_, packedBackground_, c.position);
  DrawSetupView(setup_, packedBackground_, c.position);

  TBitmap once = BitmapOver(420, 419, background_);
  DrawSetupView(once, packedBackground_, c.position);
  EXPECT_TRUE(std::equal(once.Bits(), once.Bits() + 420 * 419, setup_.Bits()));
}

INSTANTIATE_TEST_SUITE_P(Positions, SetupViewTest, testing::ValuesIn(kSetupCases));
// The rows of the table from 50 to 90, where the arm reaches the label; at 170 it passes
// a pixel below the box's lower right corner.
INSTANTIATE_TEST_SUITE_P(
    Positions, ArmBelowTheAxisTest,
    testing::ValuesIn(std::find_if(std::begin(kSetupCases), std::end(kSetupCases),
                                   [](const SetupCase& c) { return c.position >= 50; }),
                      std::find_if(std::begin(kSetupCases), std::end(kSetupCases),
                                   [](const SetupCase& c) { return c.position > 90; })));

TEST(SetupGeometry, OppositePositionsMirrorAboutTheAxisRow) {
  for (int position = 1; position <= 170; ++position) {
    const SetupGeometry up = ComputeSetupGeometry(-position);
    const SetupGeometry down = ComputeSetupGeometry(position);
    EXPECT_EQ(up.X, down.X);
    EXPECT_EQ(up.Y - Pivot, Pivot - down.Y);
    const std::vector<TPoint> upArc = SetupArcPoints(up), downArc = SetupArcPoints(down);
    ASSERT_EQ(upArc.size(), downArc.size());
    for (std::size_t i = 0; i < upArc.size(); ++i) {
      EXPECT_EQ(upArc[i].X, downArc[i].X);
      EXPECT_EQ(upArc[i].Y - Pivot, Pivot - downArc[i].Y);
    }
  }
}

}  // namespace
