// Pixel-level helpers shared by the canvas operations: clipped writes of single pixels,
// horizontal runs and square pen nibs, all in bitmap pixel words.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/bitmap.h"

namespace raster {

inline void PutPixel(TBitmap& bitmap, int x, int y, std::uint32_t word) {
  if (bitmap.Contains(x, y)) bitmap.WriteRow(y, x, x + 1)[x] = word;
}

// Writes columns x0..x1 (both included) of row y, clipped to the bitmap.
inline void PutRun(TBitmap& bitmap, int x0, int x1, int y, std::uint32_t word) {
  if (y < 0 || y >= bitmap.Height()) return;
  const int from = std::max(x0, 0);
  const int to = std::min(x1, bitmap.Width() - 1);
  if (from > to) return;
  std::uint32_t* row = bitmap.WriteRow(y, from, to + 1);
  std::fill(row + from, row + to + 1, word);
}

// A square nib of width pixels whose top-left cell lies width / 2 up and left of (x, y),
// so a 1-pixel nib is the pixel itself and a 2-pixel nib covers (x - 1 .. x, y - 1 .. y).
inline void PutNib(TBitmap& bitmap, int x, int y, int width, std::uint32_t word) {
  if (width <= 1) {
    PutPixel(bitmap, x, y, word);
    return;
  }
  const long long left = static_cast<long long>(x) - width / 2;
  const long long top = static_cast<long long>(y) - width / 2;
  for (long long row = top; row < top + width; ++row) {
    if (row < 0 || row >= bitmap.Height()) continue;
    const long long from = std::max<long long>(left, 0);
    const long long to = std::min<long long>(left + width - 1, bitmap.Width() - 1);
    if (from > to) continue;
    std::uint32_t* line =
        bitmap.WriteRow(static_cast<int>(row), static_cast<int>(from), static_cast<int>(to) + 1);
    std::fill(line + from, line + to + 1, word);
  }
}

}  // namespace raster
