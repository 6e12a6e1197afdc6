// The keyboard focus made visible: a bright frame two pixels wide around the focused slider
// or button. It lies outside the control, over the panel's grey, so no control moves or
// changes colour; it follows the focus through the whole window.
#pragma once

#include <QFocusFrame>

#include "app/zoom/zoomable.h"

class FocusMark : public QFocusFrame, public Zoomable {
  Q_OBJECT

 public:
  explicit FocusMark(QWidget* window);

  static constexpr int Width = 2;
  // Pure yellow: a contrast of about 6.9:1 against the panels' grey 85, 85, 85.
  static const QColor Colour;

  // The ring's width at the window's zoom; the margin around the control comes from the
  // style, which the window zooms as well.
  void SetZoom(double zoom) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Follow(QWidget* focused);

  QWidget* window_;
  int width_ = Width;
};
