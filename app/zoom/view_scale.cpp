/*
 * Works out the scale for drawing the views and converts rectangles between device and logical
 * pixels through one shared outward rounding.
 */
#include "app/zoom/view_scale.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/scale.h"

double ViewScaleOf(const QWidget& widget, double zoom) {
  return std::clamp(static_cast<double>(widget.devicePixelRatioF()) * zoom, kMinScale, kMaxScale);
}

namespace {

// Edges mapped by `map` and rounded outward, so the result covers the whole source.
template <typename Map>
QRect Cover(const QRect& rect, Map map) {
  if (rect.isEmpty()) return {};
  const int left = static_cast<int>(std::floor(map(rect.left())));
  const int top = static_cast<int>(std::floor(map(rect.top())));
  // The far edge is left + width, since QRect::right() is one less: at scale 1.5, device columns 1
  // and 2 have edges 1 and 3, giving logical 0 to 2.
  const int right = static_cast<int>(std::ceil(map(rect.left() + rect.width())));
  const int bottom = static_cast<int>(std::ceil(map(rect.top() + rect.height())));
  return {left, top, right - left, bottom - top};
}

}  // namespace

QRect LogicalCover(const QRect& device, double scale) {
  return scale == 1 ? device : Cover(device, [scale](int edge) { return edge / scale; });
}

QRect DeviceCover(const QRect& logical, double scale) {
  return scale == 1 ? logical : Cover(logical, [scale](int edge) { return edge * scale; });
}

int LayoutPixelAt(double logical) {
  // Floor, unlike a bare cast, puts -0.5 in pixel -1 instead of 0.
  return static_cast<int>(std::floor(logical));
}
