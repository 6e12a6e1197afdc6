/*
 * Keeps a bitmap's pixel buffer in step with its size, scale, written-area records, background id
 * and write serial. Size changes build a new buffer in Resize and pass it to TakePixels, which
 * marks everything written and then calls ShapeChanged. The restore functions walk the drawn area,
 * copy those runs back from the background picture and add them to the changed area.
 */
#include "platform/bitmap_pixels.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "platform/scale.h"

BitmapPixels::BitmapPixels(BitmapPixels&& other) noexcept : BitmapPixels() {
  *this = std::move(other);
}

// Does not call ShapeChanged; TBitmap's own move assignment prepares both canvases afterwards.
BitmapPixels& BitmapPixels::operator=(BitmapPixels&& other) noexcept {
  if (this != &other) {
    width_ = other.width_;
    height_ = other.height_;
    scale_ = other.scale_;
    pixels_ = std::move(other.pixels_);
    other.width_ = other.height_ = 0;
    other.scale_ = 1;
    // A moved-from vector has unspecified contents, so it is cleared to match the zero size.
    other.pixels_.clear();
    drawn_.Resize(height_);
    changed_.Resize(height_);
    MarkAll();
    // Forgets the background, so the next restore treats its picture as new.
    backgroundId_ = 0;
    other.drawn_.Resize(0);
    other.changed_.Resize(0);
    other.Wrote();
  }
  return *this;
}

void BitmapPixels::SetWidth(int width) {
  Resize(width, height_);
}
void BitmapPixels::SetHeight(int height) {
  Resize(width_, height);
}

void BitmapPixels::SetScale(double scale) {
  assert(scale >= kMinScale && scale <= kMaxScale);
  if (scale == scale_) return;
  scale_ = scale;
  ShapeChanged();
}

void BitmapPixels::Resize(int width, int height) {
  assert(width >= 0 && height >= 0);
  if (width == width_ && height == height_) return;
  std::vector<std::uint32_t> resized(static_cast<std::size_t>(width) * height,
                                     PixelFromColor(clWhite));
  const int keepWidth = std::min(width, width_);
  const int keepHeight = std::min(height, height_);
  for (int y = 0; y < keepHeight; ++y) {
    // Row offsets differ between the buffers: from 4 x 3 to 6 x 2, row 1 moves from index 4 to
    // index 6, and its columns 4 and 5 stay white.
    std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_, keepWidth,
                resized.begin() + static_cast<std::ptrdiff_t>(y) * width);
  }
  TakePixels(width, height, std::move(resized));
}

void BitmapPixels::TakePixels(int width, int height, std::vector<std::uint32_t>&& pixels) {
  assert(width >= 0 && height >= 0 && pixels.size() == static_cast<std::size_t>(width) * height);
  pixels_ = std::move(pixels);
  width_ = width;
  height_ = height;
  drawn_.Resize(height);
  changed_.Resize(height);
  // Needs the new size already set. The background id is kept, so this marking is what makes a
  // later restore from the same picture cover the new pixels.
  MarkAll();
  ShapeChanged();
}

void BitmapPixels::MarkAll() {
  Wrote();
  for (int y = 0; y < height_; ++y) {
    drawn_.Add(y, 0, width_);
    changed_.Add(y, 0, width_);
  }
}

void BitmapPixels::RestoreBackground(const BackgroundRows& picture) {
  if (backgroundId_ != picture.Id()) {
    // A picture not restored from before: nothing is known about where the bitmap differs.
    MarkAll();
    backgroundId_ = picture.Id();
  }
  const int pictureWidth = std::min(picture.Width(), width_);
  const int pictureHeight = std::min(picture.Height(), height_);
  // Only the part inside the picture is restored; what lies outside keeps what was drawn
  // there, as a full copy would keep it, and so needs no record.
  const int endRow = std::min(drawn_.EndRow(), pictureHeight);
  for (int y = drawn_.FirstRow(); y < endRow; ++y) {
    drawn_.ForEachRun(y, [&](int left, int right) {
      // Runs are half-open: with a picture 100 wide, a run [90, 120) restores columns 90 to 99.
      const int copyRight = std::min(right, pictureWidth);
      if (left < copyRight) {
        picture.CopyRow(y, left, copyRight, MutableRow(y) + left);
        // MutableRow records nothing, so the restored run is added here for the screen; WriteRow
        // would also add to drawn_ during its own walk.
        changed_.Add(y, left, copyRight);
      }
    });
  }
  // Every pixel inside the picture is background again.
  drawn_.Clear();
  Wrote();
}

void BitmapPixels::RestoreBackgroundColumns(const BackgroundRows& picture, int left, int right) {
  if (backgroundId_ != picture.Id()) {
    RestoreBackground(picture);
    return;
  }
  const int columnsEnd = std::min({right, picture.Width(), width_});
  const int endRow = std::min(drawn_.EndRow(), picture.Height());
  for (int y = drawn_.FirstRow(); y < endRow; ++y) {
    drawn_.ForEachRun(y, [&](int runLeft, int runRight) {
      // A run [10, 50) with columns [30, 40) asked for copies 30 to 39; the 0 guards against a
      // negative left.
      const int from = std::max({runLeft, left, 0});
      const int to = std::min(runRight, columnsEnd);
      if (from < to) {
        picture.CopyRow(y, from, to, MutableRow(y) + from);
        changed_.Add(y, from, to);
      }
    });
  }
  Wrote();
}

void BitmapPixels::TakePixelsAsBackground(BitmapPixels&& drawn, const BackgroundRows& picture) {
  assert(drawn.width_ == picture.Width() && drawn.height_ == picture.Height());
  width_ = drawn.width_;
  height_ = drawn.height_;
  scale_ = drawn.scale_;
  pixels_ = std::move(drawn.pixels_);
  drawn = BitmapPixels();
  drawn_.Resize(height_);
  changed_.Resize(height_);
  // Only the changed area is filled: the pixels already equal the picture, and MarkAll would make
  // the next restore copy them all again.
  for (int y = 0; y < height_; ++y) changed_.Add(y, 0, width_);
  backgroundId_ = picture.Id();
  Wrote();
  ShapeChanged();
}

void SizeToLayout(BitmapPixels& pixels, int layoutWidth, int layoutHeight, double scale) {
  pixels.SetScale(scale);
  // On an empty bitmap this step allocates no pixels, as the height is still 0; SetHeight then
  // creates them white.
  pixels.SetWidth(DeviceLength(layoutWidth, scale));
  pixels.SetHeight(DeviceLength(layoutHeight, scale));
}
