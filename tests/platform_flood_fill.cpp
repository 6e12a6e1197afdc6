// Border flood fill: bounded by an outline, white on white, start on the border or outside,
// four neighbours only; and the surface fill.
#include <gtest/gtest.h>

#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "tests/support/bitmap_fixture.h"

namespace {

constexpr TColor kStripe = RGBColor(30, 60, 90);

// A 40 x 30 bitmap with a striped background, so a leak shows wherever it goes.
class FloodFill : public testing::Test {
 protected:
  FloodFill() {
    bitmap_.SetWidth(40);
    bitmap_.SetHeight(30);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x)
        if ((x + y) % 3 == 0) canvas().SetPixel(x, y, kStripe);
  }
  TCanvas& canvas() { return bitmap_.Canvas(); }
  std::vector<std::uint32_t> Words() const { return {bitmap_.Bits(), bitmap_.Bits() + 40 * 30}; }
  // Everything outside [left, right) x [top, bottom) is as in before.
  void ExpectUnchangedOutside(const std::vector<std::uint32_t>& before, int left, int top,
                              int right, int bottom) const {
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x)
        if (x < left || x >= right || y < top || y >= bottom) {
          ASSERT_EQ(bitmap_.ScanLine(y)[x], before[y * 40 + x]) << x << "," << y;
        }
  }
  TBitmap bitmap_;
};

TEST_F(FloodFill, StaysInsideAOnePixelEllipse) {
  canvas().Pen.Color = clGray;
  canvas().Ellipse(4, 3, 28, 27);
  const auto before = Words();
  canvas().Brush.Color = clSilver;
  canvas().FloodFill(16, 15, clGray, TFillStyle::fsBorder);
  ExpectUnchangedOutside(before, 4, 3, 28, 27);
  int silver = 0;
  for (int y = 3; y < 27; ++y)
    for (int x = 4; x < 28; ++x) {
      const TColor p = canvas().Pixel(x, y);
      if (before[y * 40 + x] == PixelFromColor(clGray)) {
        ASSERT_EQ(p, clGray) << x << "," << y;
      } else if (p == clSilver) {
        ++silver;
      }
    }
  EXPECT_GT(silver, 300);  // the whole inside, about pi * 11 * 11 pixels
  EXPECT_EQ(canvas().Pixel(16, 15), clSilver);
}

// The contact ball: the brush paints white over white and must still come to an end.
TEST_F(FloodFill, WhiteOnWhiteEndsAndCoversTheRegion) {
  canvas().Pen.Color = clBlack;
  canvas().MoveTo(2, 2);
  canvas().LineTo(30, 2);
  canvas().LineTo(30, 20);
  canvas().LineTo(2, 20);
  canvas().LineTo(2, 2);
  const auto before = Words();
  canvas().Brush.Color = clWhite;
  canvas().FloodFill(10, 10, clBlack, TFillStyle::fsBorder);
  ExpectUnchangedOutside(before, 3, 3, 30, 20);
  for (int y = 3; y < 20; ++y)
    for (int x = 3; x < 30; ++x) ASSERT_EQ(canvas().Pixel(x, y), clWhite) << x << "," << y;
}

struct NoFillCase {
  const char* name;
  int x, y;
};

class FloodFillNothing : public FloodFill, public testing::WithParamInterface<NoFillCase> {};

TEST_P(FloodFillNothing, StartOnTheBorderColourOrOutsideChangesNothing) {
  const NoFillCase c = GetParam();
  const auto before = Words();
  canvas().Brush.Color = clRed;
  canvas().FloodFill(c.x, c.y, kStripe, TFillStyle::fsBorder);
  EXPECT_EQ(Words(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, FloodFillNothing,
    testing::Values(NoFillCase{"OnBorderColour", 3, 0}, NoFillCase{"LeftOfBitmap", -1, 5},
                    NoFillCase{"BelowBitmap", 5, 30}, NoFillCase{"RightOfBitmap", 40, 2},
                    NoFillCase{"FarAway", 100000, -100000}),
    [](const testing::TestParamInfo<NoFillCase>& info) { return std::string(info.param.name); });

// A diagonal chain of border pixels touches only at corners: it still blocks the fill,
// which moves to the four direct neighbours only.
TEST(FloodFillNeighbours, DiagonalBorderIsNotCrossed) {
  TBitmap bitmap = SizedBitmap(20, 20);
  TCanvas& canvas = bitmap.Canvas();
  for (int i = 0; i < 20; ++i) canvas.SetPixel(i, i, clBlack);
  canvas.Brush.Color = clBlue;
  canvas.FloodFill(0, 19, clBlack, TFillStyle::fsBorder);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const TColor expected = x == y ? clBlack : (x < y ? clBlue : clWhite);
      ASSERT_EQ(canvas.Pixel(x, y), expected) << x << "," << y;
    }
}

TEST(FloodFillSurface, RepaintsOnlyTheConnectedAreaOfThatColour) {
  TBitmap bitmap = SizedBitmap(12, 6);
  TCanvas& canvas = bitmap.Canvas();
  for (int y = 0; y < 6; ++y) canvas.SetPixel(5, y, clBlack);  // splits the white
  canvas.SetPixel(2, 2, clRed);                                // a hole of another colour
  canvas.Brush.Color = clBlue;
  canvas.FloodFill(0, 0, clWhite, TFillStyle::fsSurface);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 12; ++x) {
      const TColor expected =
          x == 5 ? clBlack : (x == 2 && y == 2 ? clRed : (x < 5 ? clBlue : clWhite));
      ASSERT_EQ(canvas.Pixel(x, y), expected) << x << "," << y;
    }
}

// The fill's memory and time follow the area, with no recursion per pixel: a whole large
// bitmap fills without exhausting the stack.
TEST(FloodFillLarge, FillsAWholeLargeBitmap) {
  TBitmap bitmap = SizedBitmap(1500, 1500);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush.Color = clBlue;
  canvas.FloodFill(700, 700, clBlack, TFillStyle::fsBorder);
  EXPECT_EQ(canvas.Pixel(0, 0), clBlue);
  EXPECT_EQ(canvas.Pixel(1499, 1499), clBlue);
}

}  // namespace
