// Xiaolin Wu's anti-aliased line: two pixels across the line per step along its major
// axis, each blended with the line colour by how close the exact line passes.
#include "draw/wu_line.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>

#include "model/physics/clear_of_half.h"
#include "model/physics/extended.h"

namespace {

double Frac(double v) {
  return v - std::trunc(v);
}

// A rounded end column as an integer; one beyond the 32-bit range (or not finite) becomes
// a column left of every bitmap, whose blends are dropped as they would be anyway.
long long WholeColumn(double rounded) {
  if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max())) {
    return -1;
  }
  return static_cast<long long>(rounded);
}

// Floor results are 32-bit integers.
int FloorInt(double v) {
  return static_cast<int>(std::floor(v));
}

// Kept here so that the blending loop gets it inlined.
double OneMinusFrac(double v) {
  return 1.0 - Frac(v);
}

// The whole sum in extended precision, rounded once, half to even; RGBColor keeps the
// low 8 bits. Where Extended is emulated, for weights in [0, 1] the sum is estimated in
// double first: the extended sum lies within 2^-53 of the exact one and the double sum
// within 2^-43, so wherever the double lies further than 1e-9 from a half, both round to
// its integer.
int Channel(int old, int line, double c) {
  if (ExtendedIsEmulated && c >= 0.0 && c <= 1.0) {
    std::int64_t rounded = 0;
    if (NearestClearOfHalf(old * (1.0 - c) + line * c, 1e-9, rounded)) {
      return static_cast<int>(rounded);
    }
  }
  const Extended weight = c;
  const Extended sum = old * (1 - weight) + line * weight;
  return static_cast<int>(RoundToEvenInt64(sum));
}

// Every blend at weight one half, for each old channel value, worked out once per line
// colour with Channel itself. The curve's segments run between whole pixels, so nearly
// all of its blends have this weight: a look-up gives them the same bits without the
// extended arithmetic.
class HalfWeightBlends {
 public:
  const HalfWeightBlends* For(int line) {
    if (line != line_) {
      for (int old = 0; old < 256; ++old) {
        table_[static_cast<std::size_t>(old)] = static_cast<std::uint8_t>(Channel(old, line, 0.5));
      }
      for (int old = 0; old < 256; ++old) {
        twice_[static_cast<std::size_t>(old)] = table_[table_[static_cast<std::size_t>(old)]];
      }
      line_ = line;
    }
    return this;
  }
  std::uint8_t Once(int old) const { return table_[static_cast<std::size_t>(old)]; }
  std::uint8_t Twice(int old) const { return twice_[static_cast<std::size_t>(old)]; }

 private:
  int line_ = -1;
  std::array<std::uint8_t, 256> table_{};
  // Two blends in a row: the curve's inner points are the end of one segment and the
  // start of the next.
  std::array<std::uint8_t, 256> twice_{};
};

class Blender {
 public:
  Blender(TCanvas& canvas, TColor color, bool steep)
      : canvas_(canvas),
        red_(RedOf(color)),
        green_(GreenOf(color)),
        blue_(BlueOf(color)),
        steep_(steep) {
    static HalfWeightBlends redHalves, greenHalves, blueHalves;
    redHalf_ = redHalves.For(red_);
    greenHalf_ = greenHalves.For(green_);
    blueHalf_ = blueHalves.For(blue_);
  }

  // (x, y) in the major-axis frame; a steep line's frame has x and y exchanged.
  // Every caller passes whole coordinates (rounded end columns, floors and the column
  // counter), which rounding leaves as they are; so they come as integers here.
  void BlendPixel(long long x, long long y, double c) const {
    // Weight 0 gives round(old × 1 + line × 0), the old colour itself: nothing to write.
    if (c == 0.0) return;
    const long long column = steep_ ? y : x;
    const long long row = steep_ ? x : y;
    // Beyond the 32-bit range there is no bitmap pixel, and the write would be dropped.
    if (!FitsInt(column) || !FitsInt(row)) return;
    const int px = static_cast<int>(column);
    const int py = static_cast<int>(row);
    if (!canvas_.Bitmap().Contains(px, py)) return;  // read 0xFFFFFFFF, write dropped
    canvas_.SetPixel(px, py, Blended(canvas_.Pixel(px, py), c));
  }

  // Pixel words of two neighbours in a row inside the bitmap, blended at weights c0 and
  // c1 without the checks for the bitmap's edges.
  void BlendPairInside(int column, int row, double c0, double c1) const {
    std::uint32_t* line = canvas_.Bitmap().WriteRow(row, column, column + 2);
    line[column] = PixelFromColor(Blended(ColorFromPixel(line[column]), c0));
    line[column + 1] = PixelFromColor(Blended(ColorFromPixel(line[column + 1]), c1));
  }

  // The old colour blended with the line colour at weight c.
  TColor Blended(TColor old, double c) const {
    if (c == 0.0) return old;
    if (c == 0.5) {
      return RGBColor(redHalf_->Once(RedOf(old)), greenHalf_->Once(GreenOf(old)),
                      blueHalf_->Once(BlueOf(old)));
    }
    // Equal inputs give equal channels: grey pixels and grey or pure-colour lines often
    // share them, and each channel costs extended arithmetic.
    const int red = Channel(RedOf(old), red_, c);
    const int green =
        GreenOf(old) == RedOf(old) && green_ == red_ ? red : Channel(GreenOf(old), green_, c);
    const int blue =
        BlueOf(old) == GreenOf(old) && blue_ == green_ ? green : Channel(BlueOf(old), blue_, c);
    return RGBColor(red, green, blue);
  }

  // Two blends at weight one half, one after the other, as one look-up.
  void BlendPixelTwiceAtHalf(int column, int row) const {
    if (!canvas_.Bitmap().Contains(column, row)) return;
    const TColor old = canvas_.Pixel(column, row);
    canvas_.SetPixel(column, row,
                     RGBColor(redHalf_->Twice(RedOf(old)), greenHalf_->Twice(GreenOf(old)),
                              blueHalf_->Twice(BlueOf(old))));
  }

 private:
  static bool FitsInt(long long v) {
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
  }

  TCanvas& canvas_;
  int red_, green_, blue_;
  bool steep_;
  const HalfWeightBlends* redHalf_;
  const HalfWeightBlends* greenHalf_;
  const HalfWeightBlends* blueHalf_;
};

}  // namespace

double RFPart(double v) {
  return OneMinusFrac(v);
}

void WuLine(TCanvas& canvas, TColor color, double x0, double y0, double x1, double y1) {
  double dx = x1 - x0;
  double dy = y1 - y0;
  const bool steep = std::fabs(dx) < std::fabs(dy);
  if (steep) {
    std::swap(x0, y0);
    std::swap(x1, y1);
    std::swap(dx, dy);
  }
  // dx and dy keep their signs: their quotient is the same either way round.
  if (x1 < x0) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  if (dx == 0.0) dx = 0.00001;
  const double gradient = dy / dx;
  const Blender blender(canvas, color, steep);

  // First end.
  double xend = std::nearbyint(x0);
  double yend = y0 + gradient * (xend - x0);
  double xgap = OneMinusFrac(x0 + 0.5);
  const double xpxl1 = xend;
  const long long column1 = WholeColumn(xpxl1);
  const int ypxl1 = FloorInt(yend);
  blender.BlendPixel(column1, ypxl1, OneMinusFrac(yend) * xgap);
  blender.BlendPixel(column1, ypxl1 + 1LL, Frac(yend) * xgap);
  double intery = yend + gradient;

  // Second end.
  xend = std::nearbyint(x1);
  yend = y1 + gradient * (xend - x1);
  xgap = Frac(x1 + 0.5);
  const double xpxl2 = xend;
  const long long column2 = WholeColumn(xpxl2);
  const int ypxl2 = FloorInt(yend);
  blender.BlendPixel(column2, ypxl2, OneMinusFrac(yend) * xgap);
  blender.BlendPixel(column2, ypxl2 + 1LL, Frac(yend) * xgap);

  // The columns between the ends.
  for (int x = static_cast<int>(xpxl1) + 1; x <= static_cast<int>(xpxl2) - 1; ++x) {
    const int y = FloorInt(intery);
    blender.BlendPixel(x, y, OneMinusFrac(intery));
    blender.BlendPixel(x, y + 1LL, Frac(intery));
    intery += gradient;
  }
}

void WuPolyline(TCanvas& canvas, TColor color, std::span<const TPoint> points) {
  if (points.size() < 2) return;
  const Blender blender(canvas, color, false);
  const int width = canvas.Bitmap().Width();
  const int height = canvas.Bitmap().Height();
  // Segment n runs between whole pixels, not left of or above the bitmap, one column apart.
  const auto nextColumn = [&](std::size_t n) {
    return n + 1 < points.size() && points[n].X >= 0 && points[n].Y >= 0 && points[n + 1].Y >= 0 &&
           points[n + 1].X == static_cast<long long>(points[n].X) + 1;
  };
  // Whether the segment's start already had its half blend, together with the end of the
  // segment before.
  bool startBlended = false;
  for (std::size_t n = 0; n + 1 < points.size(); ++n) {
    const TPoint a = points[n];
    const TPoint b = points[n + 1];
    if (!nextColumn(n)) {
      WuLine(canvas, color, a.X, a.Y, b.X, b.Y);
      startBlended = false;
      continue;
    }
    // Both columns right of the bitmap: every write would be dropped.
    if (a.X >= width) {
      startBlended = false;
      continue;
    }
    // Between whole pixels, WuLine's two ends get weight one half each, the pixels beside
    // them weight 0; the segment's inner rows (a steep one only) touch neither end pixel,
    // so an inner point's two half blends follow each other.
    if (!startBlended) blender.BlendPixel(a.X, a.Y, 0.5);
    startBlended = nextColumn(n + 1);
    if (startBlended) {
      blender.BlendPixelTwiceAtHalf(b.X, b.Y);
    } else {
      blender.BlendPixel(b.X, b.Y, 0.5);
    }
    const int rise = b.Y - a.Y;
    if (rise >= -1 && rise <= 1) continue;
    // Steep: WuLine walks the rows downwards from the upper end, its column stepping by
    // the gradient 1 / rise from that end's column, exactly as here.
    const double gradient = 1.0 / rise;
    const TPoint upper = rise > 0 ? a : b;
    const int lastRow = (rise > 0 ? b : a).Y - 1;
    double intery = upper.X + gradient;
    for (int row = upper.Y + 1; row <= lastRow; ++row) {
      const int column = FloorInt(intery);
      if (row >= 0 && row < height && column >= 0 && column + 1 < width) {
        blender.BlendPairInside(column, row, OneMinusFrac(intery), Frac(intery));
      } else {
        blender.BlendPixel(column, row, OneMinusFrac(intery));
        blender.BlendPixel(column + 1LL, row, Frac(intery));
      }
      intery += gradient;
    }
  }
}
