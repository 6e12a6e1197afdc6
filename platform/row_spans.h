// An area of a bitmap as one run of columns per row: what a drawing touched, or what has
// changed since the bitmap was last shown. A run may cover more than was touched (the
// columns between two touched places of a row), never less.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

class RowSpans {
 public:
  // Sized once, with the bitmap; every row starts empty.
  void Resize(int height) {
    spans_.assign(static_cast<std::size_t>(height), Span{});
    firstRow_ = height;
    endRow_ = 0;
  }
  int Height() const { return static_cast<int>(spans_.size()); }

  // Columns [left, right) of row y, which lies inside the bitmap.
  void Add(int y, int left, int right) {
    if (left >= right) return;
    Span& span = spans_[static_cast<std::size_t>(y)];
    if (span.left >= span.right) {
      span = {left, right};
    } else {
      span.left = std::min(span.left, left);
      span.right = std::max(span.right, right);
    }
    firstRow_ = std::min(firstRow_, y);
    endRow_ = std::max(endRow_, y + 1);
  }
  void Clear() {
    for (int y = firstRow_; y < endRow_; ++y) spans_[static_cast<std::size_t>(y)] = Span{};
    firstRow_ = Height();
    endRow_ = 0;
  }

  bool Empty() const { return firstRow_ >= endRow_; }
  // Rows outside [FirstRow(), EndRow()) are empty.
  int FirstRow() const { return firstRow_; }
  int EndRow() const { return endRow_; }
  // Left >= Right for an empty row.
  int Left(int y) const { return spans_[static_cast<std::size_t>(y)].left; }
  int Right(int y) const { return spans_[static_cast<std::size_t>(y)].right; }
  bool RowEmpty(int y) const { return Left(y) >= Right(y); }

  // Pixels covered, for the benchmarks and tests.
  long long PixelCount() const {
    long long count = 0;
    for (int y = firstRow_; y < endRow_; ++y) {
      if (!RowEmpty(y)) count += Right(y) - Left(y);
    }
    return count;
  }

 private:
  struct Span {
    int left = 0;
    int right = 0;
  };
  std::vector<Span> spans_;
  int firstRow_ = 0;
  int endRow_ = 0;
};
