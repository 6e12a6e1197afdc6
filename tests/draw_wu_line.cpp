// The anti-aliased line: worked pixel values, blending, end points, steep lines, clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "draw/wu_line.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "tests/support/bitmap_fixture.h"

namespace {

constexpr int kSize = 12;

TColor Grey(int v) {
  return RGBColor(v, v, v);
}

struct ExpectedPixel {
  int x, y;
  TColor colour;
};

struct WuCase {
  const char* name;
  double x0, y0, x1, y1;
  TColor line, background;
  std::vector<ExpectedPixel> changed;  // every other pixel keeps the background
};

class WuLinePixels : public testing::TestWithParam<WuCase> {};

TEST_P(WuLinePixels, ChangesExactlyTheseAndNoOtherPixels) {
  const WuCase& c = GetParam();
  TBitmap bitmap = SizedBitmap(kSize, kSize);
  TCanvas& canvas = bitmap.Canvas();
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) canvas.SetPixel(x, y, c.background);

  WuLine(canvas, c.line, c.x0, c.y0, c.x1, c.y1);

  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      TColor expected = c.background;
      for (const ExpectedPixel& p : c.changed)
        if (p.x == x && p.y == y) expected = p.colour;
      EXPECT_EQ(canvas.Pixel(x, y), expected) << "pixel " << x << "," << y;
    }
  }
}

const TColor kWhite = clWhite;

INSTANTIATE_TEST_SUITE_P(
    Worked, WuLinePixels,
    testing::Values(
        // Integer ends: weight 0.5 at each end; their neighbours below get weight 0.
        WuCase{"Shallow0042",
               0,
               0,
               4,
               2,
               clBlack,
               kWhite,
               {{0, 0, Grey(128)},
                {1, 0, Grey(128)},
                {1, 1, Grey(128)},
                {2, 1, Grey(0)},
                {3, 1, Grey(128)},
                {3, 2, Grey(128)},
                {4, 2, Grey(128)}}},
        WuCase{"Steep0024",
               0,
               0,
               2,
               4,
               clBlack,
               kWhite,
               {{0, 0, Grey(128)},
                {0, 1, Grey(128)},
                {1, 1, Grey(128)},
                {1, 2, Grey(0)},
                {1, 3, Grey(128)},
                {2, 3, Grey(128)},
                {2, 4, Grey(128)}}},
        // 45 degrees is not steep: the pairs stand one above the other in each column.
        WuCase{"FortyFiveDegreesColumnByColumn",
               0,
               0.25,
               3,
               3.25,
               clBlack,
               kWhite,
               {{0, 0, Grey(159)},
                {0, 1, Grey(223)},
                {1, 1, Grey(64)},
                {1, 2, Grey(191)},
                {2, 2, Grey(64)},
                {2, 3, Grey(191)},
                {3, 3, Grey(159)},
                {3, 4, Grey(223)}}},
        // A steep line's pairs lie side by side in one row.
        WuCase{"SteepPairsInOneRow",
               1.25,
               0,
               3.25,
               4,
               clBlack,
               kWhite,
               {{1, 0, Grey(159)},
                {2, 0, Grey(223)},
                {1, 1, Grey(191)},
                {2, 1, Grey(64)},
                {2, 2, Grey(64)},
                {3, 2, Grey(191)},
                {2, 3, Grey(191)},
                {3, 3, Grey(64)},
                {3, 4, Grey(159)},
                {4, 4, Grey(223)}}},
        // Both ends on one pixel: two blends at 0.5.
        WuCase{"SinglePoint", 5, 5, 5, 5, clBlack, kWhite, {{5, 5, Grey(64)}}},
        // Rounded ends one column apart: the ends only, no inner columns.
        WuCase{"ShortLineOnlyEnds",
               2,
               2,
               3,
               2.5,
               clBlack,
               kWhite,
               {{2, 2, Grey(128)}, {3, 2, Grey(191)}, {3, 3, Grey(191)}}},
        // Halves round to even per channel: 253 -> 126, 1 -> 0, 3 -> 2 at both ends.
        WuCase{"HalvesRoundToEven",
               0,
               0,
               4,
               0,
               clBlack,
               RGBColor(253, 1, 3),
               {{0, 0, RGBColor(126, 0, 2)},
                {1, 0, Grey(0)},
                {2, 0, Grey(0)},
                {3, 0, Grey(0)},
                {4, 0, RGBColor(126, 0, 2)}}},
        // Each channel blends on its own: red 10 -> 132 (132.5), green 200 -> 100,
        // blue 251 -> 126 (125.5).
        WuCase{"ChannelsSeparately",
               7,
               9,
               8,
               9,
               clRed,
               RGBColor(10, 200, 251),
               {{7, 9, RGBColor(132, 100, 126)}, {8, 9, RGBColor(132, 100, 126)}}}),
    [](const testing::TestParamInfo<WuCase>& info) { return std::string(info.param.name); });

class WuLineBitmap : public testing::Test {
 protected:
  static TBitmap Make(int width, int height) {
    TBitmap bitmap = SizedBitmap(width, height);
    return bitmap;
  }
  static std::vector<std::uint32_t> Words(const TBitmap& bitmap) {
    return {bitmap.Bits(), bitmap.Bits() + bitmap.Width() * bitmap.Height()};
  }
};

// The shared end of two lines of the curve is blended twice, the second time on the
// result of the first.
TEST_F(WuLineBitmap, PixelBlendedTwiceBlendsOnItsFirstResult) {
  TBitmap bitmap = Make(kSize, kSize);
  WuLine(bitmap.Canvas(), clBlack, 0, 0, 4, 2);
  EXPECT_EQ(bitmap.Canvas().Pixel(4, 2), Grey(128));
  WuLine(bitmap.Canvas(), clBlack, 4, 2, 8, 2);
  EXPECT_EQ(bitmap.Canvas().Pixel(4, 2), Grey(64));
}

TEST_F(WuLineBitmap, ExchangedEndPointsGiveTheSamePixels) {
  const double lines[][4] = {{0, 0, 4, 2},          {1, 9, 10, 3}, {0.3, 0.7, 9.6, 5.2},
                             {2.5, 1.5, 3.5, 10.5}, {4, 1, 4, 10}, {0, 0, 9, 9},
                             {6.2, 3.9, 6.2, 3.9}};
  for (const auto& l : lines) {
    TBitmap forward = Make(kSize, kSize);
    TBitmap backward = Make(kSize, kSize);
    WuLine(forward.Canvas(), clBlue, l[0], l[1], l[2], l[3]);
    WuLine(backward.Canvas(), clBlue, l[2], l[3], l[0], l[1]);
    EXPECT_EQ(Words(forward), Words(backward)) << l[0] << "," << l[1] << " " << l[2] << "," << l[3];
  }
}

// Pixels beyond the edge read as white and their writes are dropped: the part inside is
// what the same line leaves in a bitmap large enough to hold all of it.
TEST_F(WuLineBitmap, PartsOutsideTheBitmapLeaveNoTrace) {
  const double lines[][4] = {{2, 3, 60, 20}, {5, 1, 7, 35}, {0, 9, 40, 9.5}, {3, 30, 50, 33}};
  for (const auto& l : lines) {
    TBitmap small = Make(20, 10);
    TBitmap large = Make(80, 40);
    WuLine(small.Canvas(), clBlack, l[0], l[1], l[2], l[3]);
    WuLine(large.Canvas(), clBlack, l[0], l[1], l[2], l[3]);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 20; ++x)
        ASSERT_EQ(small.Canvas().Pixel(x, y), large.Canvas().Pixel(x, y)) << x << "," << y;
  }
}

// The polyline gives the bits of WuLine drawn segment by segment: shared points blended
// twice, steep segments in both directions, gaps and back-steps between columns (the
// general path), points past the right and bottom edges, on a background of every kind
// of channel value and for line colours with equal and unequal channels.
TEST_F(WuLineBitmap, PolylineEqualsItsSegmentsDrawnOneByOne) {
  std::uint32_t seed = 12345;
  const auto next = [&seed](int range) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
  };
  const TColor colours[] = {RGBColor(190, 0, 0), clBlack, Grey(77), RGBColor(10, 200, 251)};
  for (int trial = 0; trial < 40; ++trial) {
    const TColor colour = colours[trial % 4];
    std::vector<TPoint> points;
    int x = next(3);
    int y = next(60);
    for (int n = 0; n < 120; ++n) {
      points.push_back({x, y});
      // Mostly the next column; now and then the same one, two on or one back.
      const int step = next(10);
      x += step < 7 ? 1 : step == 7 ? 0 : step == 8 ? 2 : (x > 0 ? -1 : 1);
      // Mostly small rises, sometimes a jump of up to 50 rows.
      y = next(4) == 0 ? next(70) : std::max(0, y + next(7) - 3);
    }
    // Narrower and lower than the points reach, so that both edges clip.
    TBitmap bySegments = Make(90, 64);
    for (int row = 0; row < 64; ++row)
      for (int column = 0; column < 90; ++column)
        bySegments.Canvas().SetPixel(column, row, RGBColor(next(256), next(2) * 255, next(256)));
    TBitmap asPolyline = Make(90, 64);
    asPolyline.Canvas().Draw(0, 0, bySegments);

    for (std::size_t n = 0; n + 1 < points.size(); ++n) {
      WuLine(bySegments.Canvas(), colour, points[n].X, points[n].Y, points[n + 1].X,
             points[n + 1].Y);
    }
    WuPolyline(asPolyline.Canvas(), colour, points);
    ASSERT_EQ(Words(asPolyline), Words(bySegments)) << "trial " << trial;
  }
}

TEST_F(WuLineBitmap, LeavesPenBrushFontAndPenPositionAlone) {
  TBitmap bitmap = Make(kSize, kSize);
  TCanvas& canvas = bitmap.Canvas();
  canvas.MoveTo(3, 4);
  WuLine(canvas, clRed, 0, 0, 10, 7);
  EXPECT_EQ(canvas.PenPos(), (TPoint{3, 4}));
  EXPECT_EQ(canvas.Pen.Color, clBlack);
  EXPECT_EQ(canvas.Brush.Color, clWhite);
}

TEST(RFPart, IsOneMinusTheFractionTowardZero) {
  const double cases[][2] = {{2.75, 0.25}, {0.0, 1.0}, {3.0, 1.0}, {0.5, 0.5}, {-1.25, 1.25}};
  for (const auto& c : cases) EXPECT_EQ(RFPart(c[0]), c[1]) << c[0];
}

}  // namespace
