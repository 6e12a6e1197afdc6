#include "app/controls/paint_box.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cassert>
#include <cmath>

#include "app/input_timing/input_lag.h"
#include "app/zoom/view_scale.h"

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_NoMousePropagation);
  // The bitmap covers the whole box, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::Draw(int x, int y, const TBitmap& picture) {
  assert(painter_ != nullptr && "Draw onto a paint box outside its paint handler");
  if (painter_ == nullptr || picture.Width() == 0 || picture.Height() == 0) return;
  const double scale = picture.Scale();
  // A bitmap of another scale is shown this once scaled to its place; the window draws the
  // views anew at the screen's scale right after this paint.
  if (scale != ViewScaleOf(*this, zoom_)) emit ScaleMismatch();
  // The bitmap's words are already in the RGB32 layout: wrap them without converting.
  QImage image(reinterpret_cast<const uchar*>(picture.Bits()), picture.Width(), picture.Height(),
               picture.Width() * 4, QImage::Format_RGB32);
  // The painter maps logical to device pixels; undone here, so that each device pixel of
  // the bitmap lands on one device pixel of the screen with no smoothing in between.
  const double toDevice = painter_->deviceTransform().m11();
  painter_->save();
  painter_->setWorldTransform(QTransform::fromScale(1 / toDevice, 1 / toDevice));
  painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
  const double ratio = BitmapRatio(scale, toDevice);
  const double stretch = toDevice / ratio;  // 1 unless the bitmap's scale is out of date
  // One plain copy per rectangle of the area to paint.
  for (const QRect& area : paintRegion_) {
    const QRect source = DeviceCover(area.translated(-x, -y), ratio).intersected(image.rect());
    if (source.isEmpty()) continue;
    const QPointF at(x * toDevice, y * toDevice);
    if (stretch == 1) {
      painter_->drawImage(at + source.topLeft(), image, source);
    } else {
      painter_->drawImage(
          QRectF(at + QPointF(source.topLeft()) * stretch, QSizeF(source.size()) * stretch), image,
          source);
    }
  }
  // Where the box's device size rounds to a pixel more than the bitmap's (a fractional
  // screen scale times the zoom), the bitmap's last column and row are shown once more,
  // rather than whatever lay there before.
  const QSize box = DeviceCover(rect(), toDevice).size();
  if (stretch == 1 && x == 0 && y == 0 && image.width() < box.width()) {
    painter_->drawImage(QRect(image.width(), 0, box.width() - image.width(), image.height()), image,
                        QRect(image.width() - 1, 0, 1, image.height()));
  }
  if (stretch == 1 && x == 0 && y == 0 && image.height() < box.height()) {
    painter_->drawImage(QRect(0, image.height(), box.width(), box.height() - image.height()), image,
                        QRect(0, image.height() - 1, image.width(), 1));
  }
  painter_->restore();
}

void TPaintBox::RepaintChanged(TBitmap& bitmap) {
  if (BehindInput()) {
    // Painted with the window's next paint, after the waiting input.
    UpdateChanged(bitmap);
    return;
  }
  if (bitmap.ChangedArea().Empty()) return;
  repaint(ChangedRegion(bitmap.ChangedArea(), ScreenRatioOf(bitmap)));
  bitmap.ClearChangedArea();
}

void TPaintBox::UpdateChanged(TBitmap& bitmap) {
  if (bitmap.ChangedArea().Empty()) return;
  update(ChangedRegion(bitmap.ChangedArea(), ScreenRatioOf(bitmap)));
  bitmap.ClearChangedArea();
}

void TPaintBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter_ = &painter;
  paintRegion_ = event->region();
  emit Paint();
  painter_ = nullptr;
}

// A bitmap drawn at the screen's scale times the zoom has the screen's ratio; the quotient
// is taken to be it where it differs from it in the last bits only, so that such a bitmap
// is copied plainly rather than stretched by a hair.
double TPaintBox::BitmapRatio(double bitmapScale, double screenRatio) const {
  if (zoom_ == 1) return bitmapScale;
  const double ratio = bitmapScale / zoom_;
  return std::abs(ratio - screenRatio) <= 1e-9 * screenRatio ? screenRatio : ratio;
}

double TPaintBox::ScreenRatioOf(const TBitmap& bitmap) const {
  return zoom_ == 1 ? bitmap.Scale() : BitmapRatio(bitmap.Scale(), devicePixelRatioF());
}

// On a scaled screen or at a zoom the pointer's logical position falls between layout
// pixels; the handler gets the layout pixel it lies in.
void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position() / zoom_;
  emit MouseMoved(event->modifiers(), LayoutPixelAt(at.x()), LayoutPixelAt(at.y()));
}

namespace {

// The changed columns [left, right) of logical row y, in logical pixels: every device row
// that reaches into the row counts, and the columns are rounded outward.
bool LogicalRowSpan(const RowSpans& changed, double scale, int y, int& left, int& right) {
  if (scale == 1) {
    if (changed.RowEmpty(y)) return false;
    left = changed.Left(y);
    right = changed.Right(y);
    return true;
  }
  const int first = std::max(changed.FirstRow(), static_cast<int>(std::floor(y * scale)));
  const int end = std::min(changed.EndRow(), static_cast<int>(std::ceil((y + 1) * scale)));
  int deviceLeft = 0;
  int deviceRight = 0;
  for (int row = first; row < end; ++row) {
    if (changed.RowEmpty(row)) continue;
    if (deviceLeft >= deviceRight) {
      deviceLeft = changed.Left(row);
      deviceRight = changed.Right(row);
    } else {
      deviceLeft = std::min(deviceLeft, changed.Left(row));
      deviceRight = std::max(deviceRight, changed.Right(row));
    }
  }
  if (deviceLeft >= deviceRight) return false;
  left = static_cast<int>(std::floor(deviceLeft / scale));
  right = static_cast<int>(std::ceil(deviceRight / scale));
  return true;
}

}  // namespace

QRegion ChangedRegion(const RowSpans& changed, double scale) {
  constexpr int BandRows = 8;
  constexpr int MaxBands = 256;
  QRect bands[MaxBands];
  int count = 0;
  // The logical rows that the changed device rows reach into.
  const int end =
      scale == 1 ? changed.EndRow() : static_cast<int>(std::ceil(changed.EndRow() / scale));
  int y =
      scale == 1 ? changed.FirstRow() : static_cast<int>(std::floor(changed.FirstRow() / scale));
  int rowLeft = 0;
  int rowRight = 0;
  while (y < end) {
    if (!LogicalRowSpan(changed, scale, y, rowLeft, rowRight)) {
      ++y;
      continue;
    }
    int left = rowLeft;
    int right = rowRight;
    const int top = y;
    // A band ends before an empty row or after BandRows rows; the last band the array
    // holds takes every remaining row.
    const bool lastBand = count == MaxBands - 1;
    for (++y; y < end; ++y) {
      const bool empty = !LogicalRowSpan(changed, scale, y, rowLeft, rowRight);
      if (!lastBand && (empty || y - top >= BandRows)) break;
      if (empty) continue;
      left = std::min(left, rowLeft);
      right = std::max(right, rowRight);
    }
    bands[count++] = QRect(left, top, right - left, y - top);
  }
  QRegion region;
  region.setRects(bands, count);
  return region;
}
