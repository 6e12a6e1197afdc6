// Where a bitmap's shown pixels changed, as a few rectangles to copy instead of one around
// all of it. A curve that moves, or an arrow that turns, changes pixels across the whole
// width of a view but only a band of rows in each column; one rectangle around all of that
// is mostly unchanged pixels. The changes are collected in vertical strips of a fixed
// width, and neighbouring strips are joined where one copy costs less than two.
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

  // For a bitmap `width` columns wide, in strips of `stripWidth` columns; all empty.
  ChangedRectangles(int width, int stripWidth);
  ChangedRectangles() = default;  // for no bitmap yet: Reset gives it one
  // Empty again, for a bitmap `width` columns wide in strips of `stripWidth`; keeps its
  // memory.
  void Reset(int width, int stripWidth);

  int StripWidth() const { return stripWidth_; }
  // Columns [left, right) of row y changed; they may reach over several strips.
  void Add(int y, int left, int right);
  bool Empty() const;

  // Rectangles, left to right, that together cover every column added, as x, y, width,
  // height each, into `rectangles` (emptied first; its memory is reused): neighbouring
  // strips joined where the joined rectangle costs no more than the two apart.
  void Joined(CopyCost cost, std::vector<std::int32_t>& rectangles) const;

 private:
  struct Extent {
    int left = 0;
    int right = 0;  // left >= right: nothing changed in the strip
    int top = 0;
    int bottom = 0;
  };
  int width_ = 0;
  int stripWidth_ = 1;
  std::vector<Extent> strips_;
};
