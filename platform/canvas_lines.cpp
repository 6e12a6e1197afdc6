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

  // Steps at the same minor offset form a run along the major axis. All nibs are the same
  // colour, so a run's nibs are written as the one rectangle they cover, a row at a time,
  // rather than nib by nib over each other.
  const std::uint32_t word = PixelFromColor(Pen.Color);
  const auto putRun = [&](long long firstStep, long long lastStep, long long runOffset) {
    const long long alongA = major.start + major.step * firstStep;
    const long long alongB = major.start + major.step * lastStep;
    const long long across = minor.start + minor.step * runOffset;
    // A nib of width w reaches from w / 2 before its pixel to w - 1 - w / 2 after it.
    const long long before = width / 2;
    const long long after = width - 1 - before;
    const long long alongLow = std::min(alongA, alongB) - before;
    const long long alongHigh = std::max(alongA, alongB) + after;
    const long long acrossLow = across - before;
    const long long acrossHigh = across + after;
    raster::PutRect(bitmap_, xMajor ? alongLow : acrossLow, xMajor ? acrossLow : alongLow,
                    xMajor ? alongHigh : acrossHigh, xMajor ? acrossHigh : alongHigh, word);
  };
  long long runStart = first;
  long long runOffset = offset;
  for (long long i = first; i <= last; ++i) {
    if (offset != runOffset) {
      putRun(runStart, i - 1, runOffset);
      runStart = i;
      runOffset = offset;
    }
    remainder += twiceMinor;
    if (remainder >= twiceMajor) {
      remainder -= twiceMajor;
      ++offset;
    }
  }
  putRun(runStart, last, runOffset);
}
