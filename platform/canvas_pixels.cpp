// Whole-picture copies.
#include <algorithm>

#include "platform/canvas.h"

// Intersects the picture's box with the bitmap and copies the overlap row by row, so bitmap pixel
// (left, row) comes from picture pixel (left - x, row - y); an empty overlap writes nothing.
void TCanvas::Draw(int x, int y, const BitmapPixels& picture) {
  // Clip in 64 bits: a picture placed far outside must not overflow the sums.
  const long long left = std::max<long long>(x, 0);
  const long long right =
      std::min<long long>(static_cast<long long>(x) + picture.Width(), bitmap_.Width());
  const long long top = std::max<long long>(y, 0);
  const long long bottom =
      std::min<long long>(static_cast<long long>(y) + picture.Height(), bitmap_.Height());
  if (left >= right || top >= bottom) return;
  for (long long row = top; row < bottom; ++row) {
    // With x = -3, left is 0 and each row is read from source pixel 3.
    const std::uint32_t* source = picture.ScanLine(static_cast<int>(row - y)) + (left - x);
    std::copy_n(
        source, right - left,
        bitmap_.WriteRow(static_cast<int>(row), static_cast<int>(left), static_cast<int>(right)) +
            left);
  }
}
