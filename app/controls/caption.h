// A caption whose size follows its text within the box its place leaves it. A text too
// long for the box gives way as a designed layout does: first a smaller size, a pixel at a
// time down to three quarters of the caption's own, then, if a word is still too long,
// wrapped onto lines as wide as the box. A text that fits (every German and English
// caption) keeps the caption's own font and size exactly.
#pragma once

#include <QFont>
#include <QLabel>

#include "app/zoom/zoomable.h"

class TCaption : public QLabel, public Zoomable {
 public:
  // boxWidth in layout pixels; font the caption's own.
  TCaption(QWidget* parent, int boxWidth, const QFont& font);

  void SetCaption(const QString& text);
  void SetZoom(double zoom) override;

 private:
  void Fit();

  int boxWidth_;
  QFont ownFont_;
  double zoom_ = 1;
};
