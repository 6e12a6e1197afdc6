// The spectrum picture's tick labels and where their ink lies: the stored picture's maker
// and the drawing at any scale place them alike.
#pragma once

#include <array>

struct SpectrumTickLabel {
  const char* text;
  int first, last;  // columns of its ink, on rows 226-237
};

inline constexpr std::array<SpectrumTickLabel, 6> kSpectrumTickLabels = {{
    {"1", 22, 27},
    {"5", 120, 126},
    {"10", 243, 258},
    {"15", 368, 382},
    {"20", 489, 505},
    {"25", 616, 631},
}};
