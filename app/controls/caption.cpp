/*
 * Refits a caption from its own font whenever text or zoom changes, so earlier shrinking never
 * accumulates.
 */
#include "app/controls/caption.h"

#include <QFontMetrics>

TCaption::TCaption(QWidget* parent, int boxWidth, const QFont& font)
    : QLabel(parent), boxWidth_(boxWidth), ownFont_(font) {
  setFont(font);
}

void TCaption::SetCaption(const QString& text) {
  setText(text);
  Fit();
}

void TCaption::SetZoom(double zoom) {
  zoom_ = zoom;
  Fit();
}

void TCaption::Fit() {
  // The caption's own font at the zoom, by the window's rule for every font.
  QFont font = ownFont_;
  if (zoom_ != 1) font.setPixelSize(ZoomedLineWidth(ownFont_.pixelSize(), zoom_));
  const int box = ZoomedLength(boxWidth_, zoom_);
  // Three quarters, rounded up: 16 pixels may shrink to 12, 13 to 10.
  const int smallest = (font.pixelSize() * 3 + 3) / 4;
  const auto width = [this](const QFont& f) { return QFontMetrics(f).horizontalAdvance(text()); };
  while (font.pixelSize() > smallest && width(font) > box) font.setPixelSize(font.pixelSize() - 1);
  setFont(font);
  const bool wraps = width(font) > box;
  setWordWrap(wraps);
  if (wraps) {
    setFixedWidth(box);
    // Needs the font and word wrap set above, since the height follows from both.
    setFixedHeight(heightForWidth(box));
  } else {
    // Lifts the fixed size of an earlier wrap, which would otherwise hold adjustSize back.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    adjustSize();
  }
}
