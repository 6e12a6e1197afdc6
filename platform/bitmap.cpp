#include "platform/bitmap.h"

#include <utility>

#include "platform/canvas.h"

TBitmap::TBitmap() : canvas_(std::make_unique<TCanvas>(*this)) {}
TBitmap::~TBitmap() = default;

// The canvas refers to its bitmap, so a moved bitmap takes the canvas state along and
// keeps a canvas bound to itself.
TBitmap::TBitmap(TBitmap&& other) noexcept : TBitmap() {
  *this = std::move(other);
}

TBitmap& TBitmap::operator=(TBitmap&& other) noexcept {
  if (this != &other) {
    BitmapPixels::operator=(std::move(other));
    canvas_->Pen = other.canvas_->Pen;
    canvas_->Brush = other.canvas_->Brush;
    canvas_->Font = other.canvas_->Font;
    canvas_->MoveTo(other.canvas_->PenPos().X, other.canvas_->PenPos().Y);
    canvas_->PrepareForBitmap();
    other.canvas_->PrepareForBitmap();
  }
  return *this;
}

void TBitmap::ShapeChanged() {
  canvas_->PrepareForBitmap();
}

TBitmap WhiteBitmapAt(int layoutWidth, int layoutHeight, double scale) {
  TBitmap bitmap;
  SizeToLayout(bitmap, layoutWidth, layoutHeight, scale);
  return bitmap;
}
