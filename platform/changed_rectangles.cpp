#include "platform/changed_rectangles.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

ChangedRectangles::ChangedRectangles(int width, int stripWidth) {
  Reset(width, stripWidth);
}

void ChangedRectangles::Reset(int width, int stripWidth) {
  assert(width >= 0 && stripWidth > 0);
  width_ = width;
  stripWidth_ = stripWidth;
  strips_.assign(static_cast<std::size_t>((width + stripWidth_ - 1) / stripWidth_), Extent{});
}

void ChangedRectangles::Add(int y, int left, int right) {
  left = std::max(left, 0);
  right = std::min(right, width_);
  while (left < right) {
    const int strip = left / stripWidth_;
    const int stripEnd = std::min(right, (strip + 1) * stripWidth_);
    Extent& extent = strips_[static_cast<std::size_t>(strip)];
    if (extent.left >= extent.right) {
      extent = {left, stripEnd, y, y + 1};
    } else {
      extent.left = std::min(extent.left, left);
      extent.right = std::max(extent.right, stripEnd);
      extent.top = std::min(extent.top, y);
      extent.bottom = std::max(extent.bottom, y + 1);
    }
    left = stripEnd;
  }
}

bool ChangedRectangles::Empty() const {
  return std::none_of(strips_.begin(), strips_.end(),
                      [](const Extent& extent) { return extent.left < extent.right; });
}

void ChangedRectangles::Joined(CopyCost cost, std::vector<std::int32_t>& rectangles) const {
  const auto costOf = [cost](const Extent& extent) {
    const long long rows = extent.bottom - extent.top;
    return cost.perCopy + rows * (cost.perRow + (extent.right - extent.left));
  };
  rectangles.clear();
  const auto put = [&rectangles](const Extent& extent) {
    rectangles.insert(rectangles.end(), {extent.left, extent.top, extent.right - extent.left,
                                         extent.bottom - extent.top});
  };
  Extent open;  // the rectangle being joined, empty at first
  for (const Extent& strip : strips_) {
    if (strip.left >= strip.right) continue;
    if (open.left >= open.right) {
      open = strip;
      continue;
    }
    const Extent joined{open.left, strip.right, std::min(open.top, strip.top),
                        std::max(open.bottom, strip.bottom)};
    if (costOf(joined) <= costOf(open) + costOf(strip)) {
      open = joined;
    } else {
      put(open);
      open = strip;
    }
  }
  if (open.left < open.right) put(open);
}
