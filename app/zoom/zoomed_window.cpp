/*
 * Scales a window's font and size by a zoom factor, with fonts staying in the unit they were set
 * in.
 */
#include "app/zoom/zoomed_window.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "app/zoom/zoomable.h"

QFont ZoomedFont(QFont font, double zoom) {
  // pixelSize() is -1 for a font set in points.
  if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, static_cast<int>(std::nearbyint(font.pixelSize() * zoom))));
  } else {
    font.setPointSizeF(font.pointSizeF() * zoom);
  }
  return font;
}

void FollowWindowZoom(QWidget& window, double zoom) {
  // Starting from the application's font, not the window's current one, keeps repeated calls from
  // compounding the zoom.
  QFont font = QApplication::font(&window);
  if (zoom != 1) {
    if (font.pixelSize() > 0) {
      font.setPixelSize(ZoomedLineWidth(font.pixelSize(), zoom));
    } else {
      font.setPointSizeF(font.pointSizeF() * zoom);
    }
  }
  window.setFont(font);
}

QSize ZoomedWindowSize(const QWidget& window, QSize size, double zoom) {
  QSize zoomed(ZoomedLength(size.width(), zoom), ZoomedLength(size.height(), zoom));
  if (const QScreen* screen = window.screen()) {
    // Width and height are capped separately, so the proportions can change.
    zoomed = zoomed.boundedTo(screen->availableGeometry().size());
  }
  return zoomed;
}
