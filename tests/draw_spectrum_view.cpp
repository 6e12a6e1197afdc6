// The spectrum curve over the real background picture, drawn from the real model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "draw/spectrum_view.h"
#include "model/physics/kinematics.h"
#include "model/physics/spectrum.h"
#include "pictures/pictures.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "tests/support/bitmap_fixture.h"
#include "tests/support/sampled_position.h"

namespace {

// Rows count downward, so a higher intensity means a smaller row. The expected points below fit
// row = 220 - 200 * intensity / peak, rounded, which puts the peak itself at row 20.
constexpr int AxisRow = 220;
constexpr int PeakRow = 20;

// Weight one half of the curve colour over one channel, ties to even.
int HalfBlend(int old, int line) {
  // Under the default rounding mode nearbyint sends halves to the even neighbour: 255 over 0 gives
  // 127.5 and so 128, while 255 over 190 gives 222.5 and so 222.
  return static_cast<int>(std::nearbyint(old * 0.5 + line * 0.5));
}

TColor HalfBlend(TColor old, TColor line) {
  return RGBColor(HalfBlend(RedOf(old), RedOf(line)), HalfBlend(GreenOf(old), GreenOf(line)),
                  HalfBlend(BlueOf(old), BlueOf(line)));
}

// Holds the background picture, a bitmap of the same size to draw on, and the samples of one start
// position that most tests share.
class SpectrumCurveTest : public testing::Test {
 protected:
  // The tests use 735 and 241 as literals, so a picture of another size ends the test here, before
  // its body runs.
  void SetUp() override {
    ASSERT_EQ(background_.Width(), 735);
    ASSERT_EQ(background_.Height(), 241);
  }

  // What one recalculation does to the spectrum bitmap.
  void Redraw(const SampledPosition& spectrum) {
    // The curve is blended with whatever lies under it, so the full picture has to go down first;
    // otherwise an earlier curve would show through.
    bitmap_.Canvas().Draw(0, 0, background_);
    DrawSpectrumCurve(bitmap_.Canvas(), spectrum.samples, spectrum.peak);
  }

  TBitmap background_ = LoadPictureBitmap(SpectrumPicturePath);
  TBitmap bitmap_ = SizedBitmap(735, 241);
  const SampledPosition start_ = SampleAt(-50, 3000);
};

TEST_F(SpectrumCurveTest, StartPositionsPassThroughTheirKnownPoints) {
  const auto& s = start_.samples;
  EXPECT_EQ(SpectrumPoint(s[0], start_.peak), (TPoint{1, 207}));
  EXPECT_EQ(SpectrumPoint(s[102], start_.peak), (TPoint{103, PeakRow}));
  EXPECT_EQ(SpectrumPoint(s[124], start_.peak), (TPoint{125, 66}));
  // n counts from one, as the columns do: sample n sits at index n - 1 and lands in column n.
  for (int n = 262; n <= SpectrumSampleCount; ++n) {
    EXPECT_EQ(SpectrumPoint(s[n - 1], start_.peak), (TPoint{n, 208})) << "sample " << n;
  }
}

TEST_F(SpectrumCurveTest, EverySampleLandsInItsOwnColumnBetweenPeakAndAxisRows) {
  for (const SampledPosition& spectrum :
       {start_, SampleAt(0, 3000), SampleAt(-170, 550), SampleAt(170, 8000)}) {
    int highest = AxisRow;
    for (int n = 1; n <= SpectrumSampleCount; ++n) {
      const TPoint p = SpectrumPoint(spectrum.samples[n - 1], spectrum.peak);
      EXPECT_EQ(p.X, n);
      EXPECT_GE(p.Y, PeakRow);
      // Strictly above the axis: even the weakest sample rises by at least one row.
      EXPECT_LT(p.Y, AxisRow);
      highest = std::min(highest, p.Y);
    }
    EXPECT_EQ(highest, PeakRow);
  }
}

// Rounding cases where a double evaluation, or dividing before multiplying, lands one
// pixel off.
struct PointCase {
  double wavelength;
  double intensity;
  double peak;
  TPoint expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PointCase.
void PrintTo(const PointCase& c, std::ostream* os) {
  *os << "wavelength " << c.wavelength << ", intensity " << c.intensity << ", peak " << c.peak;
}

class SpectrumPointRounding : public testing::TestWithParam<PointCase> {};

TEST_P(SpectrumPointRounding, RoundsTheExtendedProductToNearestEven) {
  const PointCase& c = GetParam();
  // Worked through for the first case: 25 * 4.0 gives column 100, and 200 * 8 / 16 = 100 rows
  // above the axis gives row 120.
  EXPECT_EQ(SpectrumPoint({c.wavelength, c.intensity}, c.peak), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpectrumPointRounding,
    testing::Values(PointCase{4.0, 8.0, 16.0, {100, 120}},  // half the peak
                    PointCase{0.5, 1.0, 16.0, {12, 208}},   // 12.5 and 12.5: ties to even
                    PointCase{0.5, 3.0, 80.0, {12, 212}},   // 7.5 goes up to 8
                    // 25 × 0.1 is just above 2.5 in extended precision, exactly 2.5 in double
                    PointCase{0.1, 1.0, 1.0, {3, 20}}, PointCase{0.26, 1.0, 1.0, {7, 20}},
                    // y: one pixel off if computed in double or with the division first
                    PointCase{1.0, 3.6559922943849901, 6.2229656074638129, {25, 102}},
                    PointCase{1.0, 1.2155783300054022, 13.141387351409753, {25, 201}}));

// An inner sample ends one segment and starts the next, and each blends it at half weight: white
// goes to (222, 128, 128), then to (206, 64, 64). The first sample belongs to one segment only.
TEST_F(SpectrumCurveTest, SamplePointsAreBlendedTwiceAndTheFirstOnce) {
  Redraw(start_);
  EXPECT_EQ(bitmap_.Canvas().Pixel(1, 207), RGBColor(222, 128, 128));
  EXPECT_EQ(bitmap_.Canvas().Pixel(103, 20), RGBColor(206, 64, 64));
  EXPECT_EQ(bitmap_.Canvas().Pixel(125, 66), RGBColor(206, 64, 64));
  // Sample 734 is in the last visible column, yet it is still blended twice, because the segment
  // to sample 735 starts there.
  for (int n = 2; n <= 734; ++n) {
    const TPoint p = SpectrumPoint(start_.samples[n - 1], start_.peak);
    const TColor under = background_.Canvas().Pixel(p.X, p.Y);
    EXPECT_EQ(bitmap_.Canvas().Pixel(p.X, p.Y),
              HalfBlend(HalfBlend(under, SpectrumCurveColor), SpectrumCurveColor))
        << "sample " << n;
    // Over white the result is also pinned to fixed numbers, so a changed SpectrumCurveColor
    // cannot pass unnoticed.
    if (under == clWhite) {
      EXPECT_EQ(bitmap_.Canvas().Pixel(p.X, p.Y), RGBColor(206, 64, 64));
    }
  }
}

TEST_F(SpectrumCurveTest, CurveStaysBetweenColumnOneAndTheRightEdgeBelowThePeakRow) {
  Redraw(start_);
  for (int y = 0; y < bitmap_.Height(); ++y) {
    for (int x = 0; x < bitmap_.Width(); ++x) {
      if (x >= 1 && y >= PeakRow && y <= AxisRow) continue;
      // ASSERT stops at the first stray pixel instead of reporting thousands.
      ASSERT_EQ(bitmap_.Canvas().Pixel(x, y), background_.Canvas().Pixel(x, y))
          << "(" << x << ", " << y << ")";
    }
  }
  // Every column that the samples reach shows ink.
  for (int x = 1; x < bitmap_.Width(); ++x) {
    bool changed = false;
    for (int y = PeakRow; y <= AxisRow && !changed; ++y) {
      changed = bitmap_.Canvas().Pixel(x, y) != background_.Canvas().Pixel(x, y);
    }
    EXPECT_TRUE(changed) << "column " << x;
  }
}

TEST_F(SpectrumCurveTest, SamplesRightOfTheBitmapLeaveTheVisiblePartAsAWiderBitmapShowsIt) {
  Redraw(start_);
  TBitmap wide = BitmapOver(800, 241, background_);
  DrawSpectrumCurve(wide.Canvas(), start_.samples, start_.peak);
  for (int y = 0; y < 241; ++y) {
    for (int x = 0; x < 735; ++x) {
      ASSERT_EQ(bitmap_.Canvas().Pixel(x, y), wide.Canvas().Pixel(x, y))
          << "(" << x << ", " << y << ")";
    }
  }
  // The wider bitmap does receive the samples beyond column 734.
  EXPECT_EQ(wide.Canvas().Pixel(790, 208), RGBColor(222, 128, 128));
}

// Compares with a bitmap that never held the first curve, so any pixel left over from it shows up
// as a difference.
TEST_F(SpectrumCurveTest, RedrawAtAnotherPositionLeavesNoTraceOfTheEarlierCurve) {
  Redraw(start_);
  const SampledPosition other = SampleAt(120, 7000);
  Redraw(other);

  TBitmap fresh = BitmapOver(735, 241, background_);
  DrawSpectrumCurve(fresh.Canvas(), other.samples, other.peak);
  EXPECT_TRUE(SamePixels(bitmap_, fresh));
}

}  // namespace
