// Straight lines in the pen: a Bresenham walk whose pixels are computed in closed form,
// so a line reaching thousands of pixels beyond the bitmap costs only its visible part.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/canvas.h"
#include "platform/raster.h"

namespace {

// Products of two 32-bit coordinate differences need more than 64 bits.
__extension__ typedef __int128 Wide;

struct Axis {
  long long start;   // coordinate of the first pixel
  int step;          // +1 or -1
  long long length;  // absolute difference of the end coordinates
  int size;          // bitmap extent along this axis
};

}  // namespace

void TCanvas::MoveTo(int x, int y) {
  penPos_ = {x, y};
}

void TCanvas::LineTo(int x, int y) {
  const TPoint from = penPos_;
  penPos_ = {x, y};

  const long long dx = static_cast<long long>(x) - from.X;
  const long long dy = static_cast<long long>(y) - from.Y;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const Axis horizontal{from.X, dx < 0 ? -1 : 1, std::llabs(dx), bitmap_.Width()};
  const Axis vertical{from.Y, dy < 0 ? -1 : 1, std::llabs(dy), bitmap_.Height()};
  const Axis& major = xMajor ? horizontal : vertical;
  const Axis& minor = xMajor ? vertical : horizontal;

  // Pixels 0 .. length - 1 along the major axis: the end pixel stays unset.
  const long long count = major.length;
  if (count == 0) return;

  // Keep only the steps whose nib can touch the bitmap along the major axis.
  const int width = std::max(Pen.Width, 1);
  const long long low = -static_cast<long long>(width);
  const long long high = static_cast<long long>(major.size) + width;
  long long first = 0;
  long long last = count - 1;
  if (major.step > 0) {
    first = std::max(first, low - major.start);
    last = std::min(last, high - major.start);
  } else {
    first = std::max(first, major.start - high);
    last = std::min(last, major.start - low);
  }
  if (first > last) return;

  // Pixel i lies at minor offset floor((2 i m + M) / 2M), the nearest whole step to the
  // exact line with halves rounded away from the start; r is that fraction's numerator.
  const long long twiceMajor = 2 * count;
  const long long twiceMinor = 2 * minor.length;
  const Wide numerator = static_cast<Wide>(first) * twiceMinor + count;
  long long offset = static_cast<long long>(numerator / twiceMajor);
  long long remainder = static_cast<long long>(numerator % twiceMajor);

  const std::uint32_t word = PixelFromColor(Pen.Color);
  for (long long i = first; i <= last; ++i) {
    const long long along = major.start + major.step * i;
    const long long across = minor.start + minor.step * offset;
    const long long px = xMajor ? along : across;
    const long long py = xMajor ? across : along;
    if (px > -width && py > -width && px < bitmap_.Width() + width &&
        py < bitmap_.Height() + width) {
      raster::PutNib(bitmap_, static_cast<int>(px), static_cast<int>(py), width, word);
    }
    remainder += twiceMinor;
    if (remainder >= twiceMajor) {
      remainder -= twiceMajor;
      ++offset;
    }
  }
}
