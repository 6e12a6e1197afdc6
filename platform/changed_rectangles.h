// Where a bitmap's shown pixels changed, as a few rectangles to copy instead of one around
// all of it. A curve that moves, or an arrow that turns, changes pixels across the whole
// width of a view but only a band of rows in each column; two arrows leaving one point
// change a band near each. One rectangle around all of that is mostly unchanged pixels.
// The changes are collected in square tiles of a fixed size; neighbouring tiles are joined,
// first along each row of tiles and then down, where one copy costs less than two.
#pragma once

#include <cstdint>
#include <vector>

class ChangedRectangles {
 public:
  // What a copy costs, in pixels' worth of copying: a fixed part for each copy and a part
  // for each row (a browser's canvas copies row by row).
  struct CopyCost {
    long long perCopy = 0;
    long long perRow = 0;
  };

  // For a bitmap `width` x `height`, in tiles of `tileSize` columns and rows; all empty.
  ChangedRectangles(int width, int height, int tileSize);
  ChangedRectangles() = default;  // for no bitmap yet: Reset gives it one
  // Empty again, for a bitmap `width` x `height` in tiles of `tileSize`; keeps its memory.
  void Reset(int width, int height, int tileSize);

  int TileSize() const { return tileSize_; }
  // Columns [left, right) of row y changed; they may reach over several tiles.
  void Add(int y, int left, int right);
  bool Empty() const;

  // Rectangles that together cover every column added, each pixel in one of them only, as
  // x, y, width, height each, into `rectangles` (emptied first; its memory is reused):
  // neighbouring tiles joined where the joined rectangle costs no more than the two apart.
  void Joined(CopyCost cost, std::vector<std::int32_t>& rectangles) const;

 private:
  struct Extent {
    int left = 0;
    int right = 0;  // left >= right: nothing changed in the tile
    int top = 0;
    int bottom = 0;
  };
  // The rectangles of one row of tiles, each joined along the row where that is cheaper.
  void JoinAlongRow(int tileRow, CopyCost cost, std::vector<Extent>& joined) const;

  int width_ = 0;
  int height_ = 0;
  int tileSize_ = 1;
  int columns_ = 0;
  std::vector<Extent> tiles_;  // row of tiles by row of tiles
  // Joined's working lists, kept so that a step allocates nothing.
  mutable std::vector<Extent> row_;
  mutable std::vector<Extent> joined_;
};
