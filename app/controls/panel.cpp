#include "app/controls/panel.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/controls/window_style.h"
#include "app/zoom/view_scale.h"

namespace {
const QColor BevelLight(255, 255, 255);
const QColor BevelShadow(160, 160, 160);
}  // namespace

TPanel::TPanel(QWidget* parent, int bevelWidth) : QWidget(parent), bevelWidth_(bevelWidth) {
  // A move over a panel belongs to that panel: it must not reach the window's own handler.
  setAttribute(Qt::WA_NoMousePropagation);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), QColorFromTColor(CurrentWindowColours().Panel));
  const int right = width() - 1;
  const int bottom = height() - 1;
  const int bevel = zoom_ == 1 ? bevelWidth_ : ZoomedLineWidth(bevelWidth_, zoom_);
  for (int i = 0; i < bevel; ++i) {
    painter.setPen(BevelLight);
    painter.drawLine(i, i, right - i, i);
    painter.drawLine(i, i, i, bottom - i);
    painter.setPen(BevelShadow);
    painter.drawLine(right - i, i, right - i, bottom - i);
    painter.drawLine(i, bottom - i, right - i, bottom - i);
  }
}

void TPanel::SetZoom(double zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  update();
}

void TPanel::mouseMoveEvent(QMouseEvent* event) {
  if (zoom_ == 1) {
    const QPoint at = event->position().toPoint();
    emit MouseMoved(event->modifiers(), at.x(), at.y());
    return;
  }
  // In layout pixels, as the table places the panel's controls.
  const QPointF at = event->position() / zoom_;
  emit MouseMoved(event->modifiers(), LayoutPixelAt(at.x()), LayoutPixelAt(at.y()));
}
