// A control whose look has sizes of its own besides its place and font (a bevel, a border,
// a bitmap shown at device resolution): told the window's zoom, it draws them at that zoom.
#pragma once

#include <algorithm>
#include <cmath>

class Zoomable {
 public:
  // Logical pixels per layout pixel; 1 draws exactly as the layout says.
  virtual void SetZoom(double zoom) = 0;

 protected:
  ~Zoomable() = default;
};

// A length of layout pixels at the zoom, rounded to whole logical pixels.
inline int ZoomedLength(int layoutLength, double zoom) {
  return static_cast<int>(std::nearbyint(layoutLength * zoom));
}

// A line's width at the zoom: never thinner than one pixel.
inline int ZoomedLineWidth(int layoutWidth, double zoom) {
  return std::max(1, ZoomedLength(layoutWidth, zoom));
}
