#include "app/paint_box.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cassert>

#include "app/input_lag.h"

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_NoMousePropagation);
  // The bitmap covers the whole box, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::Draw(int x, int y, const TBitmap& picture) {
  assert(painter_ != nullptr && "Draw onto a paint box outside its paint handler");
  if (painter_ == nullptr || picture.Width() == 0 || picture.Height() == 0) return;
  // The bitmap's words are already in the RGB32 layout: wrap them without converting.
  const QImage image(reinterpret_cast<const uchar*>(picture.Bits()), picture.Width(),
                     picture.Height(), picture.Width() * 4, QImage::Format_RGB32);
  // One plain copy per rectangle of the area to paint.
  for (const QRect& area : paintRegion_) {
    const QRect source = area.translated(-x, -y).intersected(image.rect());
    if (!source.isEmpty()) painter_->drawImage(source.topLeft() + QPoint(x, y), image, source);
  }
}

void TPaintBox::RepaintChanged(TBitmap& bitmap) {
  if (BehindInput()) {
    // Painted with the window's next paint, after the waiting input.
    UpdateChanged(bitmap);
    return;
  }
  if (bitmap.ChangedArea().Empty()) return;
  repaint(ChangedRegion(bitmap.ChangedArea()));
  bitmap.ClearChangedArea();
}

void TPaintBox::UpdateChanged(TBitmap& bitmap) {
  if (bitmap.ChangedArea().Empty()) return;
  update(ChangedRegion(bitmap.ChangedArea()));
  bitmap.ClearChangedArea();
}

void TPaintBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter_ = &painter;
  paintRegion_ = event->region();
  emit Paint();
  painter_ = nullptr;
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit MouseMoved(event->modifiers(), at.x(), at.y());
}

QRegion ChangedRegion(const RowSpans& changed) {
  constexpr int BandRows = 8;
  constexpr int MaxBands = 256;
  QRect bands[MaxBands];
  int count = 0;
  const int end = changed.EndRow();
  int y = changed.FirstRow();
  while (y < end) {
    if (changed.RowEmpty(y)) {
      ++y;
      continue;
    }
    int left = changed.Left(y);
    int right = changed.Right(y);
    const int top = y;
    // A band ends before an empty row or after BandRows rows; the last band the array
    // holds takes every remaining row.
    const bool lastBand = count == MaxBands - 1;
    for (++y; y < end; ++y) {
      const bool empty = changed.RowEmpty(y);
      if (!lastBand && (empty || y - top >= BandRows)) break;
      if (empty) continue;
      left = std::min(left, changed.Left(y));
      right = std::max(right, changed.Right(y));
    }
    bands[count++] = QRect(left, top, right - left, y - top);
  }
  QRegion region;
  region.setRects(bands, count);
  return region;
}
