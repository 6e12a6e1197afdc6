// A background picture kept for putting parts of it back into a view's bitmap: each row as
// runs, where a run of one colour is stored once and the other pixels one by one. The
// views' pictures are mostly white, so this holds them in a few per cent of a bitmap's
// memory (at 200 % a view's bitmap is 2-3 MB), and a part of a row comes back as fast as
// from a plain copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/bitmap.h"
#include "platform/bitmap_pixels.h"

class PackedPicture final : public BackgroundRows {
 public:
  // An empty picture (0 x 0).
  PackedPicture() = default;
  // The picture's pixels, size and scale.
  explicit PackedPicture(const BitmapPixels& picture);
  PackedPicture(PackedPicture&& other) noexcept;
  PackedPicture& operator=(PackedPicture&& other) noexcept;
  PackedPicture(const PackedPicture&) = delete;
  PackedPicture& operator=(const PackedPicture&) = delete;

  // Device pixels, and device pixels per layout pixel, as the bitmap it was made from.
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  double Scale() const { return scale_; }
  // Different for every picture made, so that a bitmap knows which one it was restored
  // from; 0 for an empty one.
  std::uint64_t Id() const override { return id_; }

  // Writes columns [left, right) of row y to out; they lie inside the picture.
  void CopyRow(int y, int left, int right, std::uint32_t* out) const override;
  // The whole picture as a bitmap again, pixel for pixel, with its scale.
  TBitmap Unpack() const;

  // The memory the picture holds, for the benchmarks and tests.
  std::size_t ByteSize() const;

 private:
  // Columns from `start` to the next run's start (or the row's end): one colour when
  // `literal` is negative, else the pixels from literals_[literal] on.
  struct Run {
    std::int32_t start;
    std::int32_t literal;
    std::uint32_t color;
  };

  int width_ = 0;
  int height_ = 0;
  double scale_ = 1;
  std::uint64_t id_ = 0;
  std::vector<Run> runs_;
  // Row y's runs are runs_[rowRuns_[y]] up to runs_[rowRuns_[y + 1]].
  std::vector<std::uint32_t> rowRuns_;
  std::vector<std::uint32_t> literals_;
};

// A view's bitmap as the front ends make it: white at the background's scale, the
// background put in at (0, 0), and the next restore from it copying only what is drawn.
TBitmap ViewBitmapOver(int layoutWidth, int layoutHeight, const PackedPicture& background);
