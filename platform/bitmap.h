// An offscreen bitmap: 8-bit red, green and blue per pixel, stored as 0xFFRRGGBB words in
// rows (QImage::Format_RGB32 layout), with one canvas for its whole life.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/colors.h"

class TCanvas;

class TBitmap {
 public:
  TBitmap();
  ~TBitmap();
  TBitmap(TBitmap&& other) noexcept;
  TBitmap& operator=(TBitmap&& other) noexcept;
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Changing a dimension keeps the pixels that stay inside and makes new pixels white.
  void SetWidth(int width);
  void SetHeight(int height);

  TCanvas& Canvas() { return *canvas_; }
  const TCanvas& Canvas() const { return *canvas_; }

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Row-major pixel words, Width() per row.
  std::uint32_t* Bits() { return pixels_.data(); }
  const std::uint32_t* Bits() const { return pixels_.data(); }
  std::uint32_t* ScanLine(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const std::uint32_t* ScanLine(int y) const {
    return pixels_.data() + static_cast<std::size_t>(y) * width_;
  }

 private:
  void Resize(int width, int height);

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
  std::unique_ptr<TCanvas> canvas_;
};
