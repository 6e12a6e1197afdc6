#include "app/controls/scroll_bar_pixels.h"

#include <QPainter>
#include <QProxyStyle>
#include <QRegion>
#include <QStyleOptionSlider>
#include <QWidget>
#include <cmath>
#include <cstring>

namespace {

bool Whole(double value) {
  return std::abs(value - std::round(value)) < 1e-9;
}

// The zoomed window wraps the application's style in a proxy that only changes sizes.
bool DrawnByFusion(const QStyle* style) {
  while (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) style = proxy->baseStyle();
  return style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

QImage Painted(const QStyleOptionSlider& option, QStyle::SubControls parts, const QWidget* bar,
               qreal ratio) {
  QImage pixels(static_cast<int>(std::lround(option.rect.width() * ratio)),
                static_cast<int>(std::lround(option.rect.height() * ratio)),
                QImage::Format_ARGB32_Premultiplied);
  pixels.setDevicePixelRatio(ratio);
  pixels.fill(Qt::transparent);
  QStyleOptionSlider painted = option;
  painted.subControls = parts;
  QPainter painter(&pixels);
  bar->style()->drawComplexControl(QStyle::CC_ScrollBar, &painted, &painter, bar);
  return pixels;
}

// Device line `line` across the bar (a row of a vertical bar, a column of a horizontal one).
bool SameLine(const QImage& image, Qt::Orientation orientation, int a, int b) {
  if (orientation == Qt::Vertical) {
    return std::memcmp(image.constScanLine(a), image.constScanLine(b),
                       static_cast<std::size_t>(image.bytesPerLine())) == 0;
  }
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (row[a] != row[b]) return false;
  }
  return true;
}

// Along the bar, for a rectangle: its first line and the line after its last.
std::pair<int, int> Along(const QRect& rect, Qt::Orientation orientation) {
  return orientation == Qt::Vertical ? std::pair{rect.top(), rect.bottom() + 1}
                                     : std::pair{rect.left(), rect.right() + 1};
}

}  // namespace

void ScrollBarPixels::Keep(const Key& key, const QStyleOptionSlider& option, const QWidget* bar) {
  key_ = key;
  const QImage groove = Painted(option, QStyle::SC_ScrollBarGroove, bar, key.ratio);
  QStyleOptionSlider middle = option;
  middle.sliderPosition = middle.sliderValue =
      middle.minimum + (middle.maximum - middle.minimum) / 2;
  middle_ = Painted(middle, QStyle::SC_All, bar, key.ratio);
  middleThumb_ =
      bar->style()->subControlRect(QStyle::CC_ScrollBar, &middle, QStyle::SC_ScrollBarSlider, bar);
  // The stretch of identical lines around the middle thumb's centre, in whole layout lines.
  const int ratio = static_cast<int>(std::lround(key.ratio));
  const auto [thumbStart, thumbEnd] = Along(middleThumb_, option.orientation);
  const int centre = (thumbStart + thumbEnd) / 2 * ratio;
  const int lines = option.orientation == Qt::Vertical ? groove.height() : groove.width();
  int first = centre;
  while (first > 0 && SameLine(groove, option.orientation, first - 1, centre)) --first;
  int end = centre + 1;
  while (end < lines && SameLine(groove, option.orientation, end, centre)) ++end;
  same_ = {(first + ratio - 1) / ratio, end / ratio};
}

bool ScrollBarPixels::Paint(QPainter& painter, const QRegion& region,
                            const QStyleOptionSlider& option, const QWidget* bar) {
  const QTransform toDevice = painter.deviceTransform();
  const qreal ratio = bar->devicePixelRatio();
  // Whole ratios only: the shifted thumb must land on whole device pixels.
  if (ratio <= 1 || !Whole(ratio) || !DrawnByFusion(bar->style()) ||
      toDevice.type() > QTransform::TxScale || toDevice.m11() != ratio || toDevice.m22() != ratio ||
      !Whole(toDevice.dx()) || !Whole(toDevice.dy())) {
    return false;
  }
  const QRect thumb =
      bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
  const Key key{option.rect.size(),
                thumb.size(),
                ratio,
                option.state,
                option.orientation,
                option.direction,
                option.palette.cacheKey(),
                bar->style()};
  if (key != key_) Keep(key, option, bar);

  // The repainted lines and the lines they are copied from lie where every line of the
  // groove is the same, so the groove under both is the same, and the thumb shifted by whole
  // lines is the thumb drawn there.
  const int shift =
      Along(thumb, option.orientation).first - Along(middleThumb_, option.orientation).first;
  const auto [start, end] = Along(region.boundingRect(), option.orientation);
  const auto inSame = [this](int first, int afterLast) {
    return first >= same_.first && afterLast <= same_.second;
  };
  if (!inSame(start, end) || !inSame(start - shift, end - shift)) return false;
  painter.save();
  painter.setClipRegion(region);
  painter.drawImage(option.orientation == Qt::Vertical ? QPoint(0, shift) : QPoint(shift, 0),
                    middle_);
  painter.restore();
  return true;
}
