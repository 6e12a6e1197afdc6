// A slider at rest on a scaled screen, repainted from pixels the style painted once.
//
// With a device pixel ratio above 1 the style strokes the outlines of the groove and the
// thumb as paths, and Qt's raster painter hands a fill of 96 spans or more to its thread
// pool, whatever part of it is to be repainted. A vertical thumb of 48 device rows or more
// does that on every step, and waking and waiting for the pool costs more than the whole
// paint. So the whole bar is kept as painted with its thumb in the middle. Along the middle
// of the groove every line of the groove is the same, so there the thumb with its
// surroundings is the kept thumb, shifted. Whether the lines really are the same is checked
// on the groove's pixels, not assumed.
#pragma once

#include <QImage>
#include <QRect>
#include <QStyle>
#include <utility>

class QPainter;
class QRegion;
class QStyleOptionSlider;
class QWidget;

class ScrollBarPixels {
 public:
  // Paints `region` (widget coordinates) of `bar` as the style would paint the bar at rest
  // with `option`, and returns true; returns false, painting nothing, where it cannot do so
  // exactly (then the style must paint it).
  bool Paint(QPainter& painter, const QRegion& region, const QStyleOptionSlider& option,
             const QWidget* bar);

 private:
  struct Key {
    QSize size;
    QSize thumb;
    qreal ratio = 0;
    QStyle::State state;
    Qt::Orientation orientation = Qt::Horizontal;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    qint64 palette = 0;
    const QStyle* style = nullptr;
    bool operator==(const Key&) const = default;
  };

  void Keep(const Key& key, const QStyleOptionSlider& option, const QWidget* bar);

  Key key_;
  QImage middle_;
  // The kept picture's thumb, and the stretch along the bar (logical coordinates, lines
  // from `same_.first` to before `same_.second`) where every line of the groove is the same.
  QRect middleThumb_;
  std::pair<int, int> same_{0, 0};
};
