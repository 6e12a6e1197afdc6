#include "app/zoom/zoom_layout.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QFocusFrame>
#include <QLabel>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

#include "app/zoom/zoomable.h"

namespace {

// The application's style with every size it gives (arrow buttons and the least thumb of
// a slider, a button's margins, the focus frame's margin) at the zoom, so that a control
// drawn larger keeps its proportions.
class ZoomedStyle : public QProxyStyle {
 public:
  explicit ZoomedStyle(double zoom)
      : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), zoom_(zoom) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    // Zero and negative values are no sizes but "none" or "not set".
    return size > 0 ? ZoomedLineWidth(size, zoom_) : size;
  }

 private:
  double zoom_;
};

// Controls whose parts the style sizes.
bool SizedByStyle(const QWidget* widget) {
  return qobject_cast<const QAbstractSlider*>(widget) != nullptr ||
         qobject_cast<const QAbstractButton*>(widget) != nullptr ||
         qobject_cast<const QFocusFrame*>(widget) != nullptr;
}

}  // namespace

void ZoomLayout::Record(QWidget& window, QWidget& surface) {
  window_ = &window;
  surface_ = &surface;
  extent_ = surface.size();
  controls_.clear();
  fonts_.clear();
  fonts_.push_back({&window, window.font()});
  for (QWidget* widget : surface.findChildren<QWidget*>()) {
    if (widget->objectName().isEmpty()) continue;
    const QPoint parentAt = widget->parentWidget()->mapTo(&surface, QPoint(0, 0));
    controls_.push_back(
        {widget, widget->geometry(), parentAt, qobject_cast<QLabel*>(widget) != nullptr});
    if (widget->testAttribute(Qt::WA_SetFont)) fonts_.push_back({widget, widget->font()});
  }
}

QRect ZoomLayout::LayoutGeometry(const QWidget& control) const {
  for (const Control& recorded : controls_) {
    if (recorded.widget == &control) return recorded.layout;
  }
  return control.geometry();
}

void ZoomLayout::ApplyStyle(double zoom) {
  QStyle* previous = style_;
  style_ = zoom == 1 ? nullptr : new ZoomedStyle(zoom);
  if (style_ != nullptr) style_->setParent(window_);
  for (QWidget* widget : window_->findChildren<QWidget*>()) {
    if (!SizedByStyle(widget) || widget->parentWidget() == nullptr) continue;
    // Only the window's own controls and its focus mark, not the scroll area's bars.
    if (!surface_->isAncestorOf(widget) && qobject_cast<QFocusFrame*>(widget) == nullptr) continue;
    widget->setStyle(style_);
  }
  delete previous;
}

void ZoomLayout::Apply(double zoom) {
  if (window_ == nullptr || zoom == zoom_) return;
  zoom_ = zoom;
  ApplyStyle(zoom);
  for (OwnFont& own : fonts_) {
    if (own.widget == nullptr) continue;
    QFont font = own.font;
    if (zoom != 1) font.setPixelSize(ZoomedLineWidth(own.font.pixelSize(), zoom));
    own.widget->setFont(font);
  }
  for (const Control& control : controls_) {
    if (control.widget == nullptr) continue;
    // Edges on the surface, rounded there, then relative to the parent's rounded corner.
    const QRect on = control.layout.translated(control.parentAt);
    const QPoint parent(ZoomedLength(control.parentAt.x(), zoom),
                        ZoomedLength(control.parentAt.y(), zoom));
    const int left = ZoomedLength(on.left(), zoom);
    const int top = ZoomedLength(on.top(), zoom);
    const QPoint at = QPoint(left, top) - parent;
    if (control.sizeFollowsText) {
      control.widget->move(at);
      control.widget->adjustSize();
      continue;
    }
    // The size as the views' bitmaps round theirs (platform/scale.h), so that a paint box
    // at zoom times the screen's scale is as large as its bitmap.
    control.widget->setGeometry(
        QRect(at, QSize(ZoomedLength(on.width(), zoom), ZoomedLength(on.height(), zoom))));
  }
  surface_->setFixedSize(ZoomedLength(extent_.width(), zoom), ZoomedLength(extent_.height(), zoom));
  for (QWidget* widget : window_->findChildren<QWidget*>()) {
    if (auto* zoomable = dynamic_cast<Zoomable*>(widget)) zoomable->SetZoom(zoom);
  }
}
