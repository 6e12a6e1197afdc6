// A flat panel with a raised bevel, the frame of each of the window's five areas.
#pragma once

#include <QWidget>

#include "app/zoom/zoomable.h"

class TPanel : public QWidget, public Zoomable {
  Q_OBJECT

 public:
  TPanel(QWidget* parent, int bevelWidth);

  int BevelWidth() const { return bevelWidth_; }
  void SetZoom(double zoom) override;

 signals:
  void MouseMoved(Qt::KeyboardModifiers shift, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  int bevelWidth_;
  double zoom_ = 1;
};
