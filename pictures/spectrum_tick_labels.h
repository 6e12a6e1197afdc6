// The spectrum picture's tick labels and where their ink lies in the stored picture, which
// the drawing at every scale keeps.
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
