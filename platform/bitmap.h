// An offscreen bitmap: its pixels (platform/bitmap_pixels.h) with one canvas for its whole
// life.
#pragma once

#include <memory>

#include "platform/bitmap_pixels.h"

class TCanvas;

class TBitmap : public BitmapPixels {
 public:
  TBitmap();
  ~TBitmap() override;
  TBitmap(TBitmap&& other) noexcept;
  TBitmap& operator=(TBitmap&& other) noexcept;
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  TCanvas& Canvas() { return *canvas_; }
  const TCanvas& Canvas() const { return *canvas_; }

 protected:
  void ShapeChanged() override;

 private:
  std::unique_ptr<TCanvas> canvas_;
};

// A white bitmap at the scale, the device size of a layout width and height
// (DeviceLength of each): what every view and picture starts from.
TBitmap WhiteBitmapAt(int layoutWidth, int layoutHeight, double scale);
