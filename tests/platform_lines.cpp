// Lines in the pen: the pixels of a 1-pixel line, clipping, the pen position, wide pens.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "tests/support/bitmap_fixture.h"

namespace {

// Draws lines with MoveTo and LineTo and compares the pixels with positions worked out here from
// the end points. The one-pixel cases use floating point and accept either neighbour at a half;
// the nib test uses exact integers for several pen widths and also checks the bitmap's record of
// changes. Between them, smaller tests cover chained lines and the thickness of wide pens.
constexpr int kWidth = 40;
constexpr int kHeight = 30;

struct LineCase {
  const char* name;
  TPoint from, to;
};

class CanvasLine : public testing::TestWithParam<LineCase> {
 protected:
  // The pen is left as it comes; the tests count on it being black and one pixel wide.
  CanvasLine() {
    bitmap_.SetWidth(kWidth);
    bitmap_.SetHeight(kHeight);
  }
  bool Black(int x, int y) const { return bitmap_.Canvas().Pixel(x, y) == clBlack; }
  TBitmap bitmap_;
};

// Every step along the major axis from the start up to, not including, the end gets the
// one pixel nearest to the exact line; nothing else is drawn.
TEST_P(CanvasLine, OnePixelPerStepNearestTheLineEndLeftOut) {
  const LineCase c = GetParam();
  TCanvas& canvas = bitmap_.Canvas();
  canvas.MoveTo(c.from.X, c.from.Y);
  canvas.LineTo(c.to.X, c.to.Y);
  EXPECT_EQ(canvas.PenPos(), c.to);

  const double dx = double(c.to.X) - c.from.X;
  const double dy = double(c.to.Y) - c.from.Y;
  const bool xMajor = std::fabs(dx) >= std::fabs(dy);
  const int majorSize = xMajor ? kWidth : kHeight;
  const int minorSize = xMajor ? kHeight : kWidth;
  const double start = xMajor ? c.from.X : c.from.Y;
  const double end = xMajor ? c.to.X : c.to.Y;
  const double minorStart = xMajor ? c.from.Y : c.from.X;
  // With x as the major axis, a zero dx means dy is zero too, so the guard avoids 0 / 0 for
  // ZeroLength; in the other branch dy cannot be zero.
  const double slope = xMajor ? (dx == 0 ? 0 : dy / dx) : dx / dy;
  auto black = [&](int major, int minor) {
    return xMajor ? Black(major, minor) : Black(minor, major);
  };

  for (int major = 0; major < majorSize; ++major) {
    // Half-open in either direction: VerticalUp walks from row 25 down to 3, and row 2 must stay
    // empty. ZeroLength walks no step at all.
    const bool walked =
        start <= end ? (major >= start && major < end) : (major <= start && major > end);
    std::vector<int> hits;
    for (int minor = 0; minor < minorSize; ++minor)
      if (black(major, minor)) hits.push_back(minor);
    if (!walked) {
      EXPECT_TRUE(hits.empty()) << "drawn off the line at " << major;
      continue;
    }
    const double ideal = minorStart + slope * (major - start);
    ASSERT_LE(hits.size(), 1u) << "at " << major;
    // Within these limits both pixels next to the exact line are on the bitmap: with 30 rows, 0.5
    // may give row 0 or 1, and 28.5 row 28 or 29. Nearer the edge or past it, a missing pixel is
    // accepted.
    if (ideal >= 0.5 && ideal <= minorSize - 1.5) {
      ASSERT_EQ(hits.size(), 1u) << "at " << major;
    }
    if (!hits.empty()) {
      EXPECT_LE(std::fabs(hits[0] - ideal), 0.5) << "at " << major;
    }
  }
  // The end may lie far off the bitmap, so this needs Pixel to accept such coordinates and give
  // something other than black.
  EXPECT_FALSE(Black(c.to.X, c.to.Y) && !(c.to == c.from)) << "end pixel set";
}

// The far end points show whether clipping keeps the true slope: for VectorRunningOffTheRight the
// exact row at column 39 is 15 - 0.3 * 19 = 9.3, so row 9 is due.
INSTANTIATE_TEST_SUITE_P(
    Lines, CanvasLine,
    testing::Values(LineCase{"Horizontal", {1, 1}, {30, 1}},
                    LineCase{"VerticalUp", {5, 25}, {5, 2}}, LineCase{"Diagonal", {0, 0}, {20, 20}},
                    LineCase{"ShallowLeftwards", {30, 3}, {2, 17}},
                    LineCase{"Steep", {3, 28}, {9, 1}},
                    LineCase{"EndOnTheRightEdge", {0, 10}, {kWidth - 1, 10}},
                    LineCase{"FarOutsideOnBothSides", {-5000, 10}, {5000, 20}},
                    LineCase{"VectorRunningOffTheRight", {20, 15}, {10020, -2985}},
                    LineCase{"SteepFarOutside", {-3, -70000}, {30, 90000}},
                    LineCase{"EntirelyOutside", {-3000, -3000}, {-10, 5}},
                    LineCase{"ZeroLength", {7, 7}, {7, 7}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(CanvasLineChain, NextLineStartsAtThePenPositionAndSetsTheCorner) {
  TBitmap bitmap = SizedBitmap(10, 10);
  TCanvas& canvas = bitmap.Canvas();
  canvas.MoveTo(1, 1);
  canvas.LineTo(6, 1);
  // Still white because the first line left out its end; the second line starts there and sets it.
  EXPECT_EQ(canvas.Pixel(6, 1), clWhite);
  canvas.LineTo(6, 8);
  EXPECT_EQ(canvas.Pixel(6, 1), clBlack);
  EXPECT_EQ(canvas.Pixel(6, 8), clWhite);
  EXPECT_EQ(canvas.PenPos(), (TPoint{6, 8}));
}

class WidePen : public testing::TestWithParam<int> {};

// A wide pen's horizontal or vertical line is as thick as the pen everywhere along it.
TEST_P(WidePen, LineIsAsThickAsThePen) {
  const int width = GetParam();
  TBitmap bitmap = SizedBitmap(30, 30);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen.Width = width;
  canvas.Pen.Color = clBlue;
  canvas.MoveTo(5, 15);
  canvas.LineTo(25, 15);
  canvas.MoveTo(15, 20);
  canvas.LineTo(15, 28);
  for (int x = 6; x < 24; ++x) {
    int thickness = 0;
    for (int y = 0; y < 30; ++y) thickness += canvas.Pixel(x, y) == clBlue;
    // Columns near 15 are skipped because the vertical line adds blue pixels there: with a pen of
    // 5, columns 10 to 20.
    if (std::abs(x - 15) > width) {
      EXPECT_EQ(thickness, width) << "column " << x;
    }
  }
  for (int y = 21; y < 27; ++y) {
    int thickness = 0;
    for (int x = 0; x < 30; ++x) thickness += canvas.Pixel(x, y) == clBlue;
    EXPECT_EQ(thickness, width) << "row " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, WidePen, testing::Values(1, 2, 3, 5));

// The pixels of any line in any pen: the union of a square nib at every step, each step's
// pixel the nearest to the exact line (halves away from the start), the end left out, all
// clipped to the bitmap; and the bitmap records every one of them as changed.
TEST(LineNibs, ALineIsTheUnionOfThePenNibAtEveryStep) {
  constexpr int kSize = 24;
  // The last two lines run just outside the bitmap: at x = -1 a pen of 3 still covers column 0,
  // and at x = 24 a pen of 2 covers column 23, so clipping has to allow for the nib.
  std::vector<std::pair<TPoint, TPoint>> lines = {{{2, 12}, {21, 12}},
                                                  {{12, 2}, {12, 21}},
                                                  {{20, 3}, {3, 20}},
                                                  {{1, 1}, {22, 9}},
                                                  {{22, 9}, {1, 1}},
                                                  {{5, 22}, {9, 0}},
                                                  {{0, 0}, {0, 0}},
                                                  {{-50, 5}, {70, 18}},
                                                  {{12, 12}, {100012, -40000}},
                                                  {{-3, -90000}, {25, 90000}},
                                                  {{-1, -1}, {-1, 30}},
                                                  {{24, 0}, {24, 23}}};
  std::srand(7);
  for (int n = 0; n < 300; ++n) {
    lines.push_back({{std::rand() % 40 - 8, std::rand() % 40 - 8},
                     {std::rand() % 40 - 8, std::rand() % 40 - 8}});
  }
  for (const int width : {1, 2, 3, 4, 5}) {
    for (const auto& [from, to] : lines) {
      TBitmap bitmap = SizedBitmap(kSize, kSize);
      // Cleared so that marks left from setting up cannot satisfy the Covers check below.
      bitmap.ClearChangedArea();
      TCanvas& canvas = bitmap.Canvas();
      canvas.Pen.Width = width;
      canvas.Pen.Color = clRed;
      canvas.MoveTo(from.X, from.Y);
      canvas.LineTo(to.X, to.Y);

      std::vector<bool> expected(kSize * kSize, false);
      // Needs 64 bits: for the line to (100012, -40000) the product 2 * i * minor below reaches
      // about 8,000,000,000.
      const long long dx = static_cast<long long>(to.X) - from.X;
      const long long dy = static_cast<long long>(to.Y) - from.Y;
      const bool xMajor = std::llabs(dx) >= std::llabs(dy);
      const long long major = xMajor ? std::llabs(dx) : std::llabs(dy);
      const long long minor = xMajor ? std::llabs(dy) : std::llabs(dx);
      const int stepX = dx < 0 ? -1 : 1;
      const int stepY = dy < 0 ? -1 : 1;
      for (long long i = 0; i < major; ++i) {
        // Rounds i * minor / major in integers. From (1, 1) to (22, 9), major is 21 and minor 8,
        // so step 4 gives (64 + 21) / 42 = 2 for an exact 1.52. With a zero-length line major is
        // 0, but then the loop body does not run.
        const long long offset = static_cast<long long>((2 * i * minor + major) / (2 * major));
        const long long x = from.X + stepX * (xMajor ? i : offset);
        const long long y = from.Y + stepY * (xMajor ? offset : i);
        // An odd pen is centred on the pixel; an even one reaches one further up and left: width 4
        // covers y - 2 to y + 1.
        for (long long ny = y - width / 2; ny < y - width / 2 + width; ++ny) {
          for (long long nx = x - width / 2; nx < x - width / 2 + width; ++nx) {
            if (nx >= 0 && ny >= 0 && nx < kSize && ny < kSize) expected[ny * kSize + nx] = true;
          }
        }
      }
      const RowSpans& changed = bitmap.ChangedArea();
      for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
          const bool drawn = canvas.Pixel(x, y) == clRed;
          ASSERT_EQ(drawn, expected[y * kSize + x])
              << "pixel (" << x << ", " << y << ") of the line from (" << from.X << ", " << from.Y
              << ") to (" << to.X << ", " << to.Y << ") in a pen " << width << " wide";
          if (drawn) {
            // Checked one way only: the record may cover more than was drawn, as a row can join
            // neighbouring runs.
            ASSERT_TRUE(changed.Covers(y, x))
                << "(" << x << ", " << y << ") drawn but not recorded";
          }
        }
      }
    }
  }
}

}  // namespace
