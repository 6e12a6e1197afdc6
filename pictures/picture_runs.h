// The stored view pictures as the web build carries them: each row as runs of one colour,
// written from the PNG files at build time (write_picture_runs.py).
#pragma once

#include <cstdint>

struct PictureRun {
  std::uint32_t colour;  // a TColor, 0x00BBGGRR, whatever the bitmaps' pixel layout
  std::uint32_t count;
};

struct PictureRuns {
  int width, height;
  const PictureRun* runs;
  // Row y's runs are runs[rowStarts[y]] up to runs[rowStarts[y + 1]].
  const unsigned* rowStarts;
};
