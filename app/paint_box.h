// A paint box: a widget whose paint event only shows what its paint handler draws, here
// always one offscreen bitmap copied 1:1, device pixel for device pixel: the bitmap is drawn
// at the screen's scale and is Scale() times the box's logical size.
#pragma once

#include <QRegion>
#include <QWidget>

#include "platform/bitmap.h"

class QPainter;

class TPaintBox : public QWidget {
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

 signals:
  void Paint();
  // x, y: the layout pixel under the pointer.
  void MouseMoved(Qt::KeyboardModifiers shift, int x, int y);
  // A bitmap was shown whose scale is not the screen's (the window moved to another screen,
  // or the screen's scale changed).
  void ScaleMismatch();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QPainter* painter_ = nullptr;
  QRegion paintRegion_;
};

// The changed area of a bitmap of the given scale (device pixels) as a logical region of
// bands a few rows high that covers it: few rectangles for the screen copy, and little more
// than the changed pixels.
QRegion ChangedRegion(const RowSpans& changed, double scale);
