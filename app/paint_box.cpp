#include "app/paint_box.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <cassert>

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
  painter_->drawImage(x, y, image);
}

void TPaintBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter_ = &painter;
  emit Paint();
  painter_ = nullptr;
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit MouseMoved(event->modifiers(), at.x(), at.y());
}
