// Ellipses: corner order, the box, symmetry, the closed rim of 1- and 2-pixel pens, clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "tests/support/bitmap_fixture.h"

namespace {

// Draws ellipses for a range of box sizes and pen widths and checks their pixels. The fixture
// sizes a bitmap and takes the pen width from the case; each parameterised test then draws the
// reference figure with DrawBox and reads it through At, or compares it with figures drawn into
// bitmaps of their own. No pen colour is set: the tests count on a black pen and a white
// background.
constexpr int kSize = 64;
constexpr TColor kBrush = RGBColor(200, 10, 10);
constexpr TColor kFill = RGBColor(10, 200, 10);

// Copies the pixels, so later drawing does not alter the result.
std::vector<std::uint32_t> Words(const TBitmap& bitmap) {
  return {bitmap.Bits(), bitmap.Bits() + bitmap.Width() * bitmap.Height()};
}

struct EllipseCase {
  const char* name;
  int width, height, pen;
};

class CanvasEllipse : public testing::TestWithParam<EllipseCase> {
 protected:
  // With this offset the largest boxes still fit: 50 columns end before 57 and 50 rows before 55,
  // so white is left on every side to show a stray pixel.
  static constexpr int kLeft = 7, kTop = 5;
  CanvasEllipse() {
    bitmap_.SetWidth(kSize);
    bitmap_.SetHeight(kSize);
    bitmap_.Canvas().Pen.Width = GetParam().pen;
    bitmap_.Canvas().Brush.Color = kBrush;
  }
  void Draw(int x1, int y1, int x2, int y2) { bitmap_.Canvas().Ellipse(x1, y1, x2, y2); }
  void DrawBox() { Draw(kLeft, kTop, kLeft + GetParam().width, kTop + GetParam().height); }
  bool InBox(int x, int y) const {
    return x >= kLeft && y >= kTop && x < kLeft + GetParam().width && y < kTop + GetParam().height;
  }
  TColor At(int x, int y) const { return bitmap_.Canvas().Pixel(x, y); }
  TBitmap bitmap_;
};

TEST_P(CanvasEllipse, CornersInAnyOrderDrawTheSameFigure) {
  const EllipseCase c = GetParam();
  DrawBox();
  const auto reference = Words(bitmap_);
  const int right = kLeft + c.width, bottom = kTop + c.height;
  const int orders[][4] = {
      {right, bottom, kLeft, kTop}, {kLeft, bottom, right, kTop}, {right, kTop, kLeft, bottom}};
  for (const auto& o : orders) {
    // A fresh bitmap for each order: drawn over an earlier figure, one with missing pixels would
    // still look complete.
    TBitmap other = SizedBitmap(kSize, kSize);
    other.Canvas().Pen.Width = c.pen;
    other.Canvas().Brush.Color = kBrush;
    other.Canvas().Ellipse(o[0], o[1], o[2], o[3]);
    EXPECT_EQ(Words(other), reference) << o[0] << "," << o[1] << "," << o[2] << "," << o[3];
  }
}

TEST_P(CanvasEllipse, FillsTheBoxWithoutItsRightColumnAndBottomRow) {
  const EllipseCase c = GetParam();
  DrawBox();
  const int right = kLeft + c.width - 1, bottom = kTop + c.height - 1;
  // One flag for each side of the box; without them a figure drawn too small would pass the colour
  // checks.
  bool top = false, low = false, left = false, far = false;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      if (!InBox(x, y)) {
        ASSERT_EQ(At(x, y), clWhite) << "outside the box at " << x << "," << y;
        continue;
      }
      const TColor p = At(x, y);
      // White is allowed inside the box because its corners lie outside the curve.
      ASSERT_TRUE(p == clBlack || p == kBrush || p == clWhite) << x << "," << y;
      top |= y == kTop && p == clBlack;
      low |= y == bottom && p == clBlack;
      left |= x == kLeft && p == clBlack;
      far |= x == right && p == clBlack;
    }
  }
  EXPECT_TRUE(top && low && left && far) << "the rim touches all four sides of the box";
}

TEST_P(CanvasEllipse, IsSymmetric) {
  const EllipseCase c = GetParam();
  DrawBox();
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      const TColor p = At(kLeft + x, kTop + y);
      ASSERT_EQ(p, At(kLeft + c.width - 1 - x, kTop + y)) << x << "," << y;
      ASSERT_EQ(p, At(kLeft + x, kTop + c.height - 1 - y)) << x << "," << y;
      // Swapping x and y mirrors the figure in its diagonal, which needs a square box.
      if (c.width == c.height) {
        ASSERT_EQ(p, At(kLeft + y, kTop + x)) << x << "," << y;
      }
    }
  }
}

// The balls rely on this: a border fill from the centre in the pen colour stays inside.
TEST_P(CanvasEllipse, RimIsClosedForAFourNeighbourFill) {
  const EllipseCase c = GetParam();
  DrawBox();
  TCanvas& canvas = bitmap_.Canvas();
  canvas.Brush.Color = kFill;
  canvas.FloodFill(kLeft + c.width / 2, kTop + c.height / 2, clBlack, TFillStyle::fsBorder);
  bool filled = false;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      if (!InBox(x, y)) {
        ASSERT_EQ(At(x, y), clWhite) << "leaked to " << x << "," << y;
      }
      // Catches a fill that does nothing, which would pass the leak check.
      filled |= At(x, y) == kFill;
    }
  }
  EXPECT_TRUE(filled);
}

TEST_P(CanvasEllipse, RimIsAsThickAsThePenAtTheTop) {
  const EllipseCase c = GetParam();
  DrawBox();
  // With an even width this is the right one of the two middle columns: 7 + 16 / 2 = 15 in columns
  // 7 to 22.
  const int x = kLeft + c.width / 2;
  for (int i = 0; i < c.pen; ++i) EXPECT_EQ(At(x, kTop + i), clBlack) << "row " << i;
  // A box no taller than two rims and a row has no inside to end the rim.
  if (c.height > 2 * c.pen + 1) {
    // Of the cases below only Tiny skips this: 3 > 2 * 1 + 1 is false.
    EXPECT_EQ(At(x, kTop + c.pen), kBrush);
    EXPECT_EQ(At(x, kTop + c.height - 1 - c.pen), kBrush);
  }
}

// Part of the figure beyond the bitmap's edge is cut off; the rest matches the whole figure.
TEST_P(CanvasEllipse, ClippedFigureMatchesTheWholeOne) {
  const EllipseCase c = GetParam();
  DrawBox();
  // The shifts push half the figure off the left edge, a third off the top, and all but the left
  // half of its top two rows off the bottom right corner. A 16 x 16 box then starts at (-8, 5),
  // (7, -5) and (56, 62).
  const int shifts[][2] = {{-kLeft - c.width / 2, 0},
                           {0, -kTop - c.height / 3},
                           {kSize - kLeft - c.width / 2, kSize - kTop - 2}};
  for (const auto& s : shifts) {
    TBitmap small = SizedBitmap(kSize, kSize);
    small.Canvas().Pen.Width = c.pen;
    small.Canvas().Brush.Color = kBrush;
    small.Canvas().Ellipse(kLeft + s[0], kTop + s[1], kLeft + s[0] + c.width,
                           kTop + s[1] + c.height);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Maps a pixel back to the whole figure: with a shift of -15, column 0 is compared with
        // column 15. Positions off bitmap_ count as white, since the whole figure lies inside it.
        const TColor whole =
            bitmap_.Contains(x - s[0], y - s[1]) ? At(x - s[0], y - s[1]) : clWhite;
        ASSERT_EQ(small.Canvas().Pixel(x, y), whole) << x << "," << y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Figures, CanvasEllipse,
    testing::Values(EllipseCase{"Ball8", 16, 16, 1}, EllipseCase{"Ball8Wide", 16, 16, 2},
                    EllipseCase{"Ball20", 40, 40, 2}, EllipseCase{"Ball24", 48, 48, 1},
                    EllipseCase{"Ball24Wide", 48, 48, 2}, EllipseCase{"Spectrometer", 10, 10, 2},
                    EllipseCase{"Flat", 50, 7, 1}, EllipseCase{"TallWide", 7, 50, 2},
                    EllipseCase{"OddBox", 15, 9, 2}, EllipseCase{"Tiny", 3, 3, 1},
                    EllipseCase{"ThickPen", 30, 20, 4}),
    [](const testing::TestParamInfo<EllipseCase>& info) { return std::string(info.param.name); });

// As the right column and bottom row are left out, a box from 2 to 2 has no column to draw, not
// even for the rim.
TEST(CanvasEllipseEmpty, ZeroWidthOrHeightDrawsNothing) {
  TBitmap bitmap = SizedBitmap(10, 10);
  bitmap.Canvas().Ellipse(2, 2, 2, 8);
  bitmap.Canvas().Ellipse(2, 5, 8, 5);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(bitmap.Canvas().Pixel(x, y), clWhite);
}

}  // namespace
