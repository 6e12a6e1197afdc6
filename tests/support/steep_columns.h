// The "not blown up" measure of a view on the screen: among the columns where a red stroke
// (the spectrum's curve, the diagram's photon vector) is steep, the share that repeat their
// left neighbour exactly. A picture drawn at 1x and blown up to scale s repeats about
// 1 - 1/s of them (33 % at 1.5, 50 % at 2); one drawn at device resolution almost none.
#pragma once

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>

struct SteepColumns {
  int steep = 0;     // columns with a red run at least 3 * scale pixels high
  int repeated = 0;  // of those, columns equal to their left neighbour in every row
  double Share() const { return steep == 0 ? 1.0 : static_cast<double>(repeated) / steep; }
};

// Red ink: the curve's dark red and the vector's red, anti-aliased onto light grounds.
inline bool RedInk(QRgb pixel) {
  return qRed(pixel) - std::max(qGreen(pixel), qBlue(pixel)) >= 64;
}

inline SteepColumns MeasureSteepColumns(const QImage& image, const QRect& area, double scale) {
  const int longRun = static_cast<int>(std::ceil(3 * scale));
  SteepColumns result;
  for (int x = area.left() + 1; x <= area.right(); ++x) {
    int run = 0;
    int longest = 0;
    bool same = true;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      const QRgb pixel = image.pixel(x, y);
      run = RedInk(pixel) ? run + 1 : 0;
      longest = std::max(longest, run);
      same = same && pixel == image.pixel(x - 1, y);
    }
    if (longest < longRun) continue;
    ++result.steep;
    if (same) ++result.repeated;
  }
  return result;
}
