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
  // Its colour is the profile's (CurrentWindowColours): pure yellow, about 6.9:1 against the
  // standard panels' grey 85, 85, 85, or dark blue, about 11:1 against the projector's.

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
