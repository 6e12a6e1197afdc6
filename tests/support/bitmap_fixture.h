// Bitmaps as the canvas and view tests set them up: a blank one of a size, one with a
// picture drawn over it, and a pixel-for-pixel comparison.
#pragma once

#include <algorithm>

#include "platform/bitmap.h"
#include "platform/canvas.h"

// A white bitmap of the size, as a new bitmap sized by its two setters is.
inline TBitmap SizedBitmap(int width, int height) {
  TBitmap bitmap;
  bitmap.SetWidth(width);
  bitmap.SetHeight(height);
  return bitmap;
}

// A bitmap of the size with the picture copied to its top-left corner, as a view's bitmap is
// before the view draws on it.
inline TBitmap BitmapOver(int width, int height, const TBitmap& picture) {
  TBitmap bitmap = SizedBitmap(width, height);
  bitmap.Canvas().Draw(0, 0, picture);
  return bitmap;
}

inline bool SamePixels(const TBitmap& a, const TBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  return std::equal(a.Bits(), a.Bits() + a.Width() * a.Height(), b.Bits());
}
