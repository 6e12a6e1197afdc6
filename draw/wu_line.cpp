// Xiaolin Wu's anti-aliased line: two pixels across the line per step along its major
// axis, each blended with the line colour by how close the exact line passes.
#include "draw/wu_line.h"

#include <cmath>
#include <limits>
#include <utility>

#include "model/extended.h"

namespace {

double Frac(double v) {
  return v - std::trunc(v);
}

// Floor results are 32-bit integers.
int FloorInt(double v) {
  return static_cast<int>(std::floor(v));
}

// Kept here so that the blending loop gets it inlined.
double OneMinusFrac(double v) {
  return 1.0 - Frac(v);
}

class Blender {
 public:
  Blender(TCanvas& canvas, TColor color, bool steep)
      : canvas_(canvas),
        red_(RedOf(color)),
        green_(GreenOf(color)),
        blue_(BlueOf(color)),
        steep_(steep) {}

  // (x, y) in the major-axis frame; a steep line's frame has x and y exchanged.
  void BlendPixel(double x, double y, double c) const {
    const double column = std::nearbyint(steep_ ? y : x);
    const double row = std::nearbyint(steep_ ? x : y);
    // Beyond the 32-bit range there is no bitmap pixel, and the write would be dropped.
    if (!FitsInt(column) || !FitsInt(row)) return;
    const int px = static_cast<int>(column);
    const int py = static_cast<int>(row);
    const TColor old = canvas_.Pixel(px, py);
    canvas_.SetPixel(px, py,
                     RGBColor(Channel(RedOf(old), red_, c), Channel(GreenOf(old), green_, c),
                              Channel(BlueOf(old), blue_, c)));
  }

 private:
  static bool FitsInt(double v) {
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
  }

  // The whole sum in extended precision, rounded once, half to even; RGBColor keeps the
  // low 8 bits.
  static int Channel(int old, int line, double c) {
    const Extended weight = c;
    const Extended sum = old * (1 - weight) + line * weight;
    return static_cast<int>(RoundToEvenInt64(sum));
  }

  TCanvas& canvas_;
  int red_, green_, blue_;
  bool steep_;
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
  const int ypxl1 = FloorInt(yend);
  blender.BlendPixel(xpxl1, ypxl1, OneMinusFrac(yend) * xgap);
  blender.BlendPixel(xpxl1, ypxl1 + 1, Frac(yend) * xgap);
  double intery = yend + gradient;

  // Second end.
  xend = std::nearbyint(x1);
  yend = y1 + gradient * (xend - x1);
  xgap = Frac(x1 + 0.5);
  const double xpxl2 = xend;
  const int ypxl2 = FloorInt(yend);
  blender.BlendPixel(xpxl2, ypxl2, OneMinusFrac(yend) * xgap);
  blender.BlendPixel(xpxl2, ypxl2 + 1, Frac(yend) * xgap);

  // The columns between the ends.
  for (int x = static_cast<int>(xpxl1) + 1; x <= static_cast<int>(xpxl2) - 1; ++x) {
    const int y = FloorInt(intery);
    blender.BlendPixel(x, y, OneMinusFrac(intery));
    blender.BlendPixel(x, y + 1, Frac(intery));
    intery += gradient;
  }
}
