/*
 * Gathers changed pixel spans as one bounding box per square tile, then turns the boxes into a
 * list of rectangles to copy. Add grows the box of each tile a span crosses; Joined merges boxes
 * along each row of tiles, then with rectangles from the rows above, where one larger copy costs
 * no more than two. Extents are half open, and left >= right marks a tile without changes. Joined
 * leaves the tiles as they are, so changes accumulate until Reset.
 */
#include "platform/changed_rectangles.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace {

template <class Extent>
Extent Around(const Extent& a, const Extent& b) {
  return {std::min(a.left, b.left), std::max(a.right, b.right), std::min(a.top, b.top),
          std::max(a.bottom, b.bottom)};
}

template <class Extent>
bool Overlap(const Extent& a, const Extent& b) {
  // Strict tests: extents that only touch, one ending at 32 and the next starting there, share no
  // pixel.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

template <class Extent>
long long CostOf(ChangedRectangles::CopyCost cost, const Extent& extent) {
  const long long rows = extent.bottom - extent.top;
  return cost.perCopy + rows * (cost.perRow + (extent.right - extent.left));
}

}  // namespace

ChangedRectangles::ChangedRectangles(int width, int height, int tileSize) {
  Reset(width, height, tileSize);
}

void ChangedRectangles::Reset(int width, int height, int tileSize) {
  assert(width >= 0 && height >= 0 && tileSize > 0);
  width_ = width;
  height_ = height;
  tileSize_ = tileSize;
  // Rounded up so that a partial tile covers the remainder: width 100 with tiles of 32 gives 4
  // columns.
  columns_ = (width + tileSize - 1) / tileSize;
  const int rows = (height + tileSize - 1) / tileSize;
  tiles_.assign(static_cast<std::size_t>(columns_) * rows, Extent{});
}

void ChangedRectangles::Add(int y, int left, int right) {
  if (y < 0 || y >= height_) return;
  left = std::max(left, 0);
  right = std::min(right, width_);
  Extent* row = tiles_.data() + static_cast<std::size_t>(y / tileSize_) * columns_;
  // Cuts the span at tile edges: with tiles of 32, 20..70 becomes 20..32, 32..64 and 64..70.
  while (left < right) {
    const int column = left / tileSize_;
    const int tileEnd = std::min(right, (column + 1) * tileSize_);
    Extent& extent = row[column];
    // An empty tile takes the piece as it is; Around would pull the empty extent's own coordinates
    // into the box.
    if (extent.left >= extent.right) {
      extent = {left, tileEnd, y, y + 1};
    } else {
      extent = Around(extent, Extent{left, tileEnd, y, y + 1});
    }
    left = tileEnd;
  }
}

bool ChangedRectangles::Empty() const {
  return std::none_of(tiles_.begin(), tiles_.end(),
                      [](const Extent& extent) { return extent.left < extent.right; });
}

void ChangedRectangles::JoinAlongRow(int tileRow, CopyCost cost,
                                     std::vector<Extent>& joined) const {
  joined.clear();
  const Extent* row = tiles_.data() + static_cast<std::size_t>(tileRow) * columns_;
  Extent open;  // the rectangle being joined, empty at first
  for (int column = 0; column < columns_; ++column) {
    const Extent& tile = row[column];
    if (tile.left >= tile.right) continue;
    if (open.left >= open.right) {
      open = tile;
      continue;
    }
    const Extent both = Around(open, tile);
    // The join also copies the gap. With perCopy 100 and perRow 10, four-row tiles at 0..10 and
    // 20..30 cost 180 each but 260 joined, so they join.
    if (CostOf(cost, both) <= CostOf(cost, open) + CostOf(cost, tile)) {
      open = both;
    } else {
      joined.push_back(open);
      open = tile;
    }
  }
  if (open.left < open.right) joined.push_back(open);
}

void ChangedRectangles::Joined(CopyCost cost, std::vector<std::int32_t>& rectangles) const {
  // Row of tiles by row of tiles, each rectangle joined along its row joins the rectangle
  // above whose join saves the most, when the join overlaps no other rectangle, so that no
  // pixel is copied twice.
  joined_.clear();
  // A zero width gives no columns, which must not become a divisor.
  const int tileRows = columns_ == 0 ? 0 : static_cast<int>(tiles_.size()) / columns_;
  for (int tileRow = 0; tileRow < tileRows; ++tileRow) {
    JoinAlongRow(tileRow, cost, row_);
    // Fixed before this row adds its own, so pieces join only rectangles begun in earlier rows.
    const std::size_t above = joined_.size();
    for (std::size_t index = 0; index < row_.size(); ++index) {
      const Extent& piece = row_[index];
      std::size_t best = above;
      // Starting at -1 admits a join that saves nothing; on equal savings the earlier candidate
      // stays.
      long long bestSaving = -1;
      for (std::size_t candidate = 0; candidate < above; ++candidate) {
        const Extent both = Around(joined_[candidate], piece);
        const long long saving =
            CostOf(cost, joined_[candidate]) + CostOf(cost, piece) - CostOf(cost, both);
        if (saving < 0 || saving <= bestSaving) continue;
        // The rectangles so far (this row's earlier pieces among them) and this row's
        // pieces still to come.
        const auto overlaps = [&both](const Extent* from, const Extent* to, const Extent* skip) {
          return std::any_of(from, to, [&](const Extent& other) {
            return &other != skip && Overlap(both, other);
          });
        };
        // The join contains its candidate and the piece itself, so both are left out of the test.
        if (overlaps(joined_.data(), joined_.data() + joined_.size(), &joined_[candidate]) ||
            overlaps(row_.data() + index + 1, row_.data() + row_.size(), nullptr)) {
          continue;
        }
        best = candidate;
        bestSaving = saving;
      }
      if (best < above) {
        joined_[best] = Around(joined_[best], piece);
      } else {
        joined_.push_back(piece);
      }
    }
  }
  rectangles.clear();
  for (const Extent& extent : joined_) {
    // Four numbers per rectangle: left, top, width, height.
    rectangles.insert(rectangles.end(), {extent.left, extent.top, extent.right - extent.left,
                                         extent.bottom - extent.top});
  }
}
