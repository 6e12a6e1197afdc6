// Xiaolin Wu's anti-aliased line: two pixels across the line per step along its major
// axis, each blended with the line colour by how close the exact line passes.
#include "draw/wu_line.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "model/extended.h"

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
// low 8 bits.
int Channel(int old, int line, double c) {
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
  const std::array<std::uint8_t, 256>* For(int line) {
    if (line != line_) {
      for (int old = 0; old < 256; ++old) {
        table_[static_cast<std::size_t>(old)] = static_cast<std::uint8_t>(Channel(old, line, 0.5));
      }
      line_ = line;
    }
    return &table_;
  }

 private:
  int line_ = -1;
  std::array<std::uint8_t, 256> table_{};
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
    const TColor old = canvas_.Pixel(px, py);
    if (c == 0.5) {
      canvas_.SetPixel(px, py,
                       RGBColor((*redHalf_)[static_cast<std::size_t>(RedOf(old))],
                                (*greenHalf_)[static_cast<std::size_t>(GreenOf(old))],
                                (*blueHalf_)[static_cast<std::size_t>(BlueOf(old))]));
      return;
    }
    // Equal inputs give equal channels: grey pixels and grey or pure-colour lines often
    // share them, and each channel costs extended arithmetic.
    const int red = Channel(RedOf(old), red_, c);
    const int green =
        GreenOf(old) == RedOf(old) && green_ == red_ ? red : Channel(GreenOf(old), green_, c);
    const int blue =
        BlueOf(old) == GreenOf(old) && blue_ == green_ ? green : Channel(BlueOf(old), blue_, c);
    canvas_.SetPixel(px, py, RGBColor(red, green, blue));
  }

 private:
  static bool FitsInt(long long v) {
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
  }

  TCanvas& canvas_;
  int red_, green_, blue_;
  bool steep_;
  const std::array<std::uint8_t, 256>* redHalf_;
  const std::array<std::uint8_t, 256>* greenHalf_;
  const std::array<std::uint8_t, 256>* blueHalf_;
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
