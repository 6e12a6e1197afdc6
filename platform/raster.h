// Pixel-level helpers shared by the canvas operations: clipped writes of horizontal runs and
// rectangles, all in bitmap pixel words.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/bitmap_pixels.h"

namespace raster {

// Writes columns x0..x1 (both included) of row y, clipped to the bitmap.
inline void PutRun(BitmapPixels& bitmap, int x0, int x1, int y, std::uint32_t word) {
  if (y < 0 || y >= bitmap.Height()) return;
  const int from = std::max(x0, 0);
  const int to = std::min(x1, bitmap.Width() - 1);
  if (from > to) return;
  std::uint32_t* row = bitmap.WriteRow(y, from, to + 1);
  std::fill(row + from, row + to + 1, word);
}

// Columns left..right of rows top..bottom (all included, any 64-bit values), clipped to
// the bitmap.
inline void PutRect(BitmapPixels& bitmap, long long left, long long top, long long right,
                    long long bottom, std::uint32_t word) {
  const long long from = std::max(left, 0LL);
  const long long to = std::min(right, static_cast<long long>(bitmap.Width()) - 1);
  if (from > to) return;
  const long long firstRow = std::max(top, 0LL);
  const long long lastRow = std::min(bottom, static_cast<long long>(bitmap.Height()) - 1);
  for (long long y = firstRow; y <= lastRow; ++y) {
    PutRun(bitmap, static_cast<int>(from), static_cast<int>(to), static_cast<int>(y), word);
  }
}

}  // namespace raster
