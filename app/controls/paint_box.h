// A paint box: a widget whose paint event only shows what its paint handler draws, here
// always one offscreen bitmap copied 1:1, device pixel for device pixel: the bitmap is drawn
// at the screen's scale times the window's zoom and is Scale() times the box's layout size.
#pragma once

#include <QRegion>
#include <QWidget>

#include "app/zoom/zoomable.h"
#include "platform/bitmap.h"

class QPainter;

class TPaintBox : public QWidget, public Zoomable {
  Q_OBJECT

 public:
  explicit TPaintBox(QWidget* parent);

  // Copies picture 1:1 with its top-left corner at the logical point (x, y). Only valid inside the
  // paint handler, which runs from the widget's paint event; only the area that needs painting is
  // copied.
  void Draw(int x, int y, const TBitmap& picture);

  // Repaints at once the part of the box where bitmap, which the box shows at (0, 0), has
  // changed since it was last shown, and clears that record.
  void RepaintChanged(TBitmap& bitmap);
  // Marks that part for the window's next painting pass instead, and clears the record.
  void UpdateChanged(TBitmap& bitmap);

  // Logical pixels per layout pixel: the bitmap's layout pixel x lies at x * zoom.
  void SetZoom(double zoom) override { zoom_ = zoom; }

 signals:
  void Paint();
  // x, y: the layout pixel under the pointer, at every zoom.
  void MouseMoved(Qt::KeyboardModifiers shift, int x, int y);
  // A bitmap was shown whose scale is not the screen's times the zoom (the window moved to
  // another screen, or the screen's scale or the zoom changed).
  void ScaleMismatch();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  // The bitmap's device pixels per logical pixel of the box, shown on a device of
  // screenRatio device pixels per logical pixel.
  double BitmapRatio(double bitmapScale, double screenRatio) const;
  // The same for a bitmap shown on this box's screen.
  double ScreenRatioOf(const TBitmap& bitmap) const;

  QPainter* painter_ = nullptr;
  double zoom_ = 1;
  QRegion paintRegion_;
};

// The changed area of a bitmap of `scale` device pixels per logical pixel as a logical region of
// bands a few rows high that covers it: few rectangles for the screen copy, and little more
// than the changed pixels.
QRegion ChangedRegion(const RowSpans& changed, double scale);
