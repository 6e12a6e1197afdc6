// Ellipses: an outline in the pen, pen-width pixels thick inside the box, and the inside
// in the brush.
//
// A pixel belongs to an ellipse when its centre does. Working in half-pixel units from
// the box's centre keeps every test in exact integers, so the figure is symmetric about
// both of the box's centre lines (and about its diagonals for a square box).
#include <algorithm>
#include <cassert>
#include <cstdint>

#include "platform/canvas.h"

namespace {

constexpr long long kMaxBox = 30000;

class EllipseShape {
 public:
  // width and height: the box in pixels; rim: the outline's thickness in pixels.
  EllipseShape(long long width, long long height, long long rim)
      : width_(width),
        height_(height),
        outerA_(width),
        outerB_(height),
        innerA_(width - 2 * rim),
        innerB_(height - 2 * rim) {}

  bool InOuter(long long x, long long y) const { return Inside(x, y, outerA_, outerB_); }

  // Inside the inner ellipse and with all four direct neighbours inside the outer one:
  // the second condition keeps the outline closed for a four-neighbour flood fill even
  // where a flat ellipse's inner curve comes closer than one pixel to the outer one.
  bool InInterior(long long x, long long y) const {
    return innerA_ > 0 && innerB_ > 0 && Inside(x, y, innerA_, innerB_) && InOuter(x - 1, y) &&
           InOuter(x + 1, y) && InOuter(x, y - 1) && InOuter(x, y + 1);
  }

 private:
  // Semi-axes a and b in half pixels; (x, y) is a pixel of the box, counted from its
  // top-left corner.
  bool Inside(long long x, long long y, long long a, long long b) const {
    const long long u = 2 * x + 1 - width_;
    const long long v = 2 * y + 1 - height_;
    return u * u * b * b + v * v * a * a <= a * a * b * b;
  }

  long long width_, height_;
  long long outerA_, outerB_, innerA_, innerB_;
};

}  // namespace

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const long long left = std::min(x1, x2);
  const long long top = std::min(y1, y2);
  const long long width = static_cast<long long>(std::max(x1, x2)) - left;
  const long long height = static_cast<long long>(std::max(y1, y2)) - top;
  if (width <= 0 || height <= 0) return;
  // The exact tests multiply four box sizes, which must fit in 64 bits; the views draw
  // boxes of a few dozen pixels, so a larger one is a caller's fault.
  assert(width <= kMaxBox && height <= kMaxBox);
  if (width > kMaxBox || height > kMaxBox) return;

  const EllipseShape shape(width, height, std::max(Pen.Width, 1));
  const std::uint32_t pen = PixelFromColor(Pen.Color);
  const std::uint32_t brush = PixelFromColor(Brush.Color);

  const long long firstRow = std::max<long long>(top, 0);
  const long long lastRow = std::min<long long>(top + height, bitmap_.Height());
  const long long firstColumn = std::max<long long>(left, 0);
  const long long lastColumn = std::min<long long>(left + width, bitmap_.Width());
  for (long long row = firstRow; row < lastRow; ++row) {
    std::uint32_t* line = bitmap_.WriteRow(static_cast<int>(row), static_cast<int>(firstColumn),
                                           static_cast<int>(lastColumn));
    for (long long column = firstColumn; column < lastColumn; ++column) {
      const long long x = column - left;
      const long long y = row - top;
      if (!shape.InOuter(x, y)) continue;
      line[column] = shape.InInterior(x, y) ? brush : pen;
    }
  }
}
