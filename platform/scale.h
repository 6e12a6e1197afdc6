// platform/scale.h
#pragma once
#include <cmath>
// Device pixels per layout pixel: 1 on a 96-dpi screen at 100 %, 2 on a 200 % screen.
inline constexpr double kMinScale = 0.5;
inline constexpr double kMaxScale = 4.0;
inline int DeviceLength(int layoutLength, double scale) {
  return static_cast<int>(std::nearbyint(layoutLength * scale));
}
