// A paint box: a widget whose paint event only shows what its paint handler draws, here
// always one offscreen bitmap copied 1:1.
#pragma once

#include <QWidget>

#include "platform/bitmap.h"

class QPainter;

class TPaintBox : public QWidget {
  Q_OBJECT

 public:
  explicit TPaintBox(QWidget* parent);

  // Copies picture 1:1 with its top-left corner at (x, y). Only valid inside the paint
  // handler, which runs from the widget's paint event.
  void Draw(int x, int y, const TBitmap& picture);

 signals:
  void Paint();
  void MouseMoved(Qt::KeyboardModifiers shift, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QPainter* painter_ = nullptr;
};
