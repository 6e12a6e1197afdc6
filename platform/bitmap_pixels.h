// The bottom of the drawing layer: a bitmap's pixels, 8-bit red, green and blue per pixel,
// stored as 0xFFRRGGBB words in rows (QImage::Format_RGB32 layout), with its size and scale.
// It needs nothing above it; the canvas, the rasterizer, the text boxes and the packed
// pictures stand on it, and TBitmap (platform/bitmap.h) adds the canvas.
//
// The pixels keep two records of where they were written, so that a slider step touches
// only what it must: the drawn area (every pixel inside the background picture it was last
// restored from that may differ from that picture; pixels outside it are never restored,
// so they need no record) and the changed area (every pixel that may differ from what the
// screen shows). The canvas operations record their writes; anyone who writes through
// Bits() or ScanLine() makes the whole bitmap count as drawn and changed.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/colors.h"
#include "platform/row_spans.h"

// A background picture the pixels can be restored from, row part by row part: what this
// layer needs of the packed pictures above it.
class BackgroundRows {
 public:
  // Device pixels.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Different for every picture made, so that the pixels know which one they were
  // restored from; 0 for an empty one.
  virtual std::uint64_t Id() const = 0;
  // Writes columns [left, right) of row y to out; they lie inside the picture.
  virtual void CopyRow(int y, int left, int right, std::uint32_t* out) const = 0;

 protected:
  ~BackgroundRows() = default;
};

class BitmapPixels {
 public:
  BitmapPixels() = default;
  virtual ~BitmapPixels() = default;
  BitmapPixels(BitmapPixels&& other) noexcept;
  BitmapPixels& operator=(BitmapPixels&& other) noexcept;
  BitmapPixels(const BitmapPixels&) = delete;
  BitmapPixels& operator=(const BitmapPixels&) = delete;

  // Device pixels.
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Device pixels per layout pixel (see platform/scale.h); the canvas takes its
  // coordinates in layout pixels and draws at this scale. 1 for a new bitmap.
  double Scale() const { return scale_; }
  void SetScale(double scale);
  // Changing a dimension keeps the pixels that stay inside and makes new pixels white.
  void SetWidth(int width);
  void SetHeight(int height);
  // Takes `pixels`, `width` x `height` words row by row, as all of the bitmap's pixels at
  // that size, changed everywhere: a picture written once from what it is stored as,
  // rather than over white first.
  void TakePixels(int width, int height, std::vector<std::uint32_t>&& pixels);

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Row-major pixel words, Width() per row. Writing access marks the whole bitmap.
  std::uint32_t* Bits() {
    MarkAll();
    return pixels_.data();
  }
  const std::uint32_t* Bits() const { return pixels_.data(); }
  std::uint32_t* ScanLine(int y) {
    MarkAll();
    return MutableRow(y);
  }
  const std::uint32_t* ScanLine(int y) const { return Row(y); }

  // Row y for writing columns [left, right), which lie inside the bitmap; records them.
  // For the canvas operations.
  std::uint32_t* WriteRow(int y, int left, int right) {
    drawn_.Add(y, left, right);
    changed_.Add(y, left, right);
    Wrote();
    return MutableRow(y);
  }

  // Copies the background picture back wherever the drawing since the last restore touched
  // it, so that the bitmap equals a fresh copy of the picture at (0, 0) with the rest kept.
  // Pixels outside the picture keep what was drawn there, as a full copy would keep them;
  // they are never restored, so the drawn area need not record them.
  void RestoreBackground(const BackgroundRows& picture);
  // Takes the pixels of `drawn`, which are `picture`'s pixel for pixel at its size, and
  // stands as a bitmap just restored from that picture, changed everywhere: a view made at
  // a new scale from its background drawn there, without writing every pixel twice more.
  // `drawn` is left empty.
  void TakePixelsAsBackground(BitmapPixels&& drawn, const BackgroundRows& picture);
  // Restores, as RestoreBackground, only columns [left, right), when the pixels were last
  // restored from this picture (else all of it, as RestoreBackground): for a drawing that
  // knows which of its columns it will draw differently. The drawn area keeps the other
  // columns.
  void RestoreBackgroundColumns(const BackgroundRows& picture, int left, int right);
  // Changes with every write to these pixels and is never the same for two bitmaps: a
  // drawing that finds the serial it left knows that the pixels are as it left them.
  std::uint64_t WriteSerial() const { return serial_; }

  const RowSpans& ChangedArea() const { return changed_; }
  // After the changed area has been put on the screen.
  void ClearChangedArea() { changed_.Clear(); }

 protected:
  // After the size or the scale changed: the canvas above sizes its buffers here.
  virtual void ShapeChanged() {}

 private:
  const std::uint32_t* Row(int y) const {
    return pixels_.data() + static_cast<std::size_t>(y) * width_;
  }
  std::uint32_t* MutableRow(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  void Resize(int width, int height);
  void MarkAll();
  void Wrote() { serial_ = ++lastSerial_; }

  int width_ = 0;
  int height_ = 0;
  double scale_ = 1;
  std::vector<std::uint32_t> pixels_;
  RowSpans drawn_;
  RowSpans changed_;
  // The picture of the last restore (its Id): another picture needs a full copy.
  std::uint64_t backgroundId_ = 0;
  std::uint64_t serial_ = 0;
  static inline std::uint64_t lastSerial_ = 0;
};

// Gives fresh pixels the scale and the device size of a layout width and height
// (DeviceLength of each), all white: what every view, picture and text box starts from.
void SizeToLayout(BitmapPixels& pixels, int layoutWidth, int layoutHeight, double scale);
