// Flood fill with the brush: a span fill driven by an explicit stack, with a visited mark
// per pixel so that painting a colour over itself still ends. The marks and the stack are
// the canvas's own and kept from one fill to the next, so a fill allocates nothing once
// they have grown to the bitmap's needs.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/canvas.h"

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle style) {
  if (!bitmap_.Contains(x, y)) return;
  const std::uint32_t target = PixelFromColor(color);
  const std::uint32_t brush = PixelFromColor(Brush.Color);
  const int width = bitmap_.Width();
  const int height = bitmap_.Height();
  const BitmapPixels& pixels = bitmap_;

  // A pixel is visited when its mark equals this fill's stamp; the marks are cleared only
  // when the stamps run out.
  const std::size_t area = static_cast<std::size_t>(width) * height;
  if (fillMarks_.size() != area) {
    fillMarks_.assign(area, 0);
    fillStamp_ = 0;
  }
  if (++fillStamp_ == 0) {
    std::fill(fillMarks_.begin(), fillMarks_.end(), 0);
    fillStamp_ = 1;
  }
  const std::uint8_t stamp = fillStamp_;
  std::uint8_t* const marks = fillMarks_.data();

  // fsBorder spreads over every colour but the border; fsSurface only over that colour.
  auto fillable = [&](int px, int py) {
    if (marks[static_cast<std::size_t>(py) * width + px] == stamp) return false;
    const bool isTarget = pixels.ScanLine(py)[px] == target;
    return style == TFillStyle::fsBorder ? !isTarget : isTarget;
  };
  if (!fillable(x, y)) return;

  std::vector<std::pair<int, int>>& seeds = fillSeeds_;
  seeds.clear();
  seeds.emplace_back(x, y);
  while (!seeds.empty()) {
    const auto [sx, sy] = seeds.back();
    seeds.pop_back();
    if (!fillable(sx, sy)) continue;

    int left = sx;
    while (left > 0 && fillable(left - 1, sy)) --left;
    int right = sx;
    while (right + 1 < width && fillable(right + 1, sy)) ++right;

    std::uint32_t* line = bitmap_.WriteRow(sy, left, right + 1);
    for (int px = left; px <= right; ++px) {
      line[px] = brush;
      marks[static_cast<std::size_t>(sy) * width + px] = stamp;
    }

    // One seed per run of fillable pixels in the rows above and below.
    for (const int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= height) continue;
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool open = fillable(px, ny);
        if (open && !inRun) seeds.emplace_back(px, ny);
        inRun = open;
      }
    }
  }
}
