#include "platform/coverage_raster.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>

namespace {

// Coverage below this is rounding noise of the sums, far below what a channel can show.
constexpr double kNoCoverage = 1e-9;

int FloorInt(double v) {
  return static_cast<int>(std::floor(v));
}

// The row floor(y), kept to 0..height so that a shape far outside the bitmap converts.
int RowAtOrAbove(double y, int height) {
  return FloorInt(std::clamp(y, 0.0, static_cast<double>(height)));
}

}  // namespace

inline void CoverageRaster::Touch(int first, int last) {
  touchedFirst_ = std::min(touchedFirst_, first);
  touchedLast_ = std::max(touchedLast_, last);
  // Consecutive edges of a path meet, so their pieces in a row mostly overlap or adjoin:
  // joined at once, a circle's row keeps a few runs rather than one for each of its edges.
  // MergeRuns would join them alike.
  if (!runs_.empty()) {
    Run& previous = runs_.back();
    if (first <= previous.last + 1 && last + 1 >= previous.first) {
      previous.first = std::min(previous.first, first);
      previous.last = std::max(previous.last, last);
      return;
    }
  }
  runs_.push_back(Run{first, last, 0.0});
}

void CoverageRaster::Prepare(int bitmapWidth, std::size_t maxEdges, int bitmapHeight) {
  cells_.assign(static_cast<std::size_t>(std::max(bitmapWidth, 0)) + 2, 0.0);
  edges_.clear();
  edges_.reserve(maxEdges);
  // Each edge leaves at most one piece, and so one run, in a row.
  runs_.clear();
  runs_.reserve(maxEdges);
  for (std::vector<int>* indices : {&byFirstRow_, &active_, &merged_}) {
    indices->clear();
    indices->reserve(maxEdges);
  }
  bucketEnds_.clear();
  bucketEnds_.reserve(static_cast<std::size_t>(std::max(bitmapHeight, 0)) + 1);
}

void CoverageRaster::AddPolygon(std::span<const DevicePoint> points) {
  if (points.size() < 3) return;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) AddEdge(points[i], points[i + 1]);
  AddEdge(points.back(), points.front());
}

// The piece of an edge inside one row band, from (xa, ya) to (xb, yb). Each column it
// crosses gets, in its own cell, the area of that column right of the piece, and the
// rest of the piece's height in the next cell, so that the row's running sum is the
// covered area of each pixel.
void CoverageRaster::AddPiece(double xa, double ya, double xb, double yb, double direction,
                              int width) {
  const double dy = (yb - ya) * direction;
  double xl = std::min(xa, xb);
  const double xr = std::max(xa, xb);
  if (xr <= 0) {
    cells_[0] += dy;
    Touch(0, 0);
    return;
  }
  if (xl >= width) {
    // Adds nothing to the bitmap's cells, but the shape reaches to its right edge.
    Touch(width, width);
    return;
  }
  // Compared as doubles: a piece far outside the bitmap has no int column.
  const double firstEdge = std::floor(xl);
  if (xl >= 0 && xr < firstEdge + 1) {
    const int firstColumn = static_cast<int>(firstEdge);
    Touch(firstColumn, firstColumn + 1);
    const double middle = (xl + xr) * 0.5;
    const double right = firstColumn + 1 - middle;
    cells_[static_cast<std::size_t>(firstColumn)] += dy * right;
    cells_[static_cast<std::size_t>(firstColumn) + 1] += dy * (1.0 - right);
    return;
  }
  const double perColumn = dy / (xr - xl);
  if (xl < 0) {
    cells_[0] += (0 - xl) * perColumn;
    xl = 0;
  }
  const double end = std::min(xr, static_cast<double>(width));
  int column = FloorInt(xl);
  Touch(xl == 0 ? 0 : column, FloorInt(end) + 1);
  // The piece's share of column [column, column + 1) from x = from to x = to.
  const auto addColumn = [this, perColumn](int column, double from, double to) {
    const double height = (to - from) * perColumn;
    const double right = column + 1 - (from + to) * 0.5;
    cells_[static_cast<std::size_t>(column)] += height * right;
    cells_[static_cast<std::size_t>(column) + 1] += height * (1.0 - right);
  };
  if (!(xl < end)) return;
  const double firstTo = std::min(static_cast<double>(column + 1), end);
  addColumn(column, xl, firstTo);
  if (!(firstTo < end)) return;
  ++column;
  // The columns the piece crosses whole: there the height is perColumn times exactly 1 and
  // the middle lies exactly halfway, so each cell takes perColumn * 0.5, the same bits as
  // addColumn gives; the cell right of the column is carried to the next step.
  const double half = perColumn * 0.5;
  double next = cells_[static_cast<std::size_t>(column)];
  for (; static_cast<double>(column + 1) <= end; ++column) {
    cells_[static_cast<std::size_t>(column)] = next + half;
    next = cells_[static_cast<std::size_t>(column) + 1] + half;
  }
  cells_[static_cast<std::size_t>(column)] = next;
  if (static_cast<double>(column) < end) addColumn(column, column, end);
}

void CoverageRaster::AccumulateRow(int y, int width, std::span<const int> edges, int& first,
                                   int& end) {
  touchedFirst_ = width + 2;
  touchedLast_ = -1;
  runs_.clear();
  const double bandTop = y;
  const double bandBottom = y + 1.0;
  for (const int index : edges) {
    const Edge& edge = edges_[static_cast<std::size_t>(index)];
    if (edge.y1 <= bandTop || edge.y0 >= bandBottom) continue;
    const double perRow = edge.perRow;
    const double ya = std::max(edge.y0, bandTop);
    const double yb = std::min(edge.y1, bandBottom);
    const double xa = ya == edge.y0 ? edge.x0 : edge.x0 + (ya - edge.y0) * perRow;
    const double xb = yb == edge.y1 ? edge.x1 : edge.x0 + (yb - edge.y0) * perRow;
    // Most pieces lie inside one column of the bitmap: AddPiece's sums for them, taken here
    // without the call and its other cases.
    const double xl = std::min(xa, xb);
    const double xr = std::max(xa, xb);
    if (xl >= 0 && xl < width && xr > 0) {
      const int column = static_cast<int>(xl);  // the floor of a value not below zero
      if (xr < column + 1.0) {
        const double dy = (yb - ya) * edge.direction;
        Touch(column, column + 1);
        const double right = column + 1 - (xl + xr) * 0.5;
        cells_[static_cast<std::size_t>(column)] += dy * right;
        cells_[static_cast<std::size_t>(column) + 1] += dy * (1.0 - right);
        continue;
      }
    }
    AddPiece(xa, ya, xb, yb, edge.direction, width);
  }
  // The row's pixels run from its leftmost piece to its rightmost one; cells right of
  // that sum to nothing for a closed path.
  first = std::min(touchedFirst_, width);
  end = std::min(touchedLast_ + 1, width);
}

// A counting sort: the edges of each row's bucket stay in the order they were added, with
// every edge that starts above the first row in the first bucket.
void CoverageRaster::SortByFirstRow(int firstRow, int endRow) {
  const int rows = endRow - firstRow;
  const auto bucketOf = [&](const Edge& edge) {
    return static_cast<std::size_t>(std::clamp(edge.firstRow - firstRow, 0, rows));
  };
  bucketEnds_.assign(static_cast<std::size_t>(rows) + 1, 0);
  for (const Edge& edge : edges_) ++bucketEnds_[bucketOf(edge)];
  int start = 0;
  for (int& end : bucketEnds_) {
    start += end;
    end = start - end;  // for now the bucket's start, where its next edge goes
  }
  byFirstRow_.resize(edges_.size());
  for (std::size_t i = 0; i < edges_.size(); ++i) {
    byFirstRow_[static_cast<std::size_t>(bucketEnds_[bucketOf(edges_[i])]++)] = static_cast<int>(i);
  }
}

void CoverageRaster::UpdateActiveEdges(int y, int bucket) {
  std::erase_if(active_,
                [this, y](int index) { return edges_[static_cast<std::size_t>(index)].y1 <= y; });
  const int begin = bucket == 0 ? 0 : bucketEnds_[static_cast<std::size_t>(bucket) - 1];
  const int end = bucketEnds_[static_cast<std::size_t>(bucket)];
  if (begin == end) return;
  merged_.clear();
  std::merge(active_.begin(), active_.end(), byFirstRow_.begin() + begin, byFirstRow_.begin() + end,
             std::back_inserter(merged_));
  active_.swap(merged_);
}

void CoverageRaster::ClearTouched() {
  for (const Run& run : runs_) {
    std::fill(cells_.begin() + run.first, cells_.begin() + run.last + 1, 0.0);
  }
}

void CoverageRaster::MergeRuns() {
  // A row holds few runs, mostly in order already: an insertion sort suits them.
  for (std::size_t i = 1; i < runs_.size(); ++i) {
    const Run run = runs_[i];
    std::size_t j = i;
    for (; j > 0 && runs_[j - 1].first > run.first; --j) runs_[j] = runs_[j - 1];
    runs_[j] = run;
  }
  std::size_t kept = 0;
  for (std::size_t i = 1; i < runs_.size(); ++i) {
    if (runs_[i].first <= runs_[kept].last + 1) {
      runs_[kept].last = std::max(runs_[kept].last, runs_[i].last);
    } else {
      runs_[++kept] = runs_[i];
    }
  }
  if (!runs_.empty()) runs_.resize(kept + 1);
}

namespace {

void BlendPixel(std::uint32_t& pixel, double c, const BlendInk& ink) {
  if (c <= kNoCoverage) return;
  pixel = c >= 1.0 ? ink.word : ink.Blend(pixel, c);
}

void BlendLevel(std::uint32_t* row, int from, int to, double c, const BlendInk& ink) {
  if (c <= kNoCoverage || from >= to) return;
  if (c >= 1.0) {
    std::fill(row + from, row + to, ink.word);
    return;
  }
  // A level run mostly crosses pixels of one colour (the background): each colour is
  // blended once and its result reused while it repeats.
  std::uint32_t old = row[from];
  std::uint32_t blended = ink.Blend(old, c);
  for (int x = from; x < to; ++x) {
    if (row[x] != old) {
      old = row[x];
      blended = ink.Blend(old, c);
    }
    row[x] = blended;
  }
}

}  // namespace

// The running sum visits the columns [first, end) in order, as a sum over every cell would;
// cells between the runs hold zero and leave it level, so a gap takes the level it has.
void CoverageRaster::FillRow(BitmapPixels& bitmap, int y, int first, int end, const BlendInk& ink) {
  double sum = 0;
  // A row that no piece reaches has first past end and writes nothing.
  int covered = end;
  int coveredEnd = std::min(first, end);
  int x = first;
  const auto widen = [&](int from, int to) {
    covered = std::min(covered, from);
    coveredEnd = std::max(coveredEnd, to);
  };
  for (Run& run : runs_) {
    const int gapEnd = std::min(run.first, end);
    run.levelBefore = std::min(std::fabs(sum), 1.0);
    if (x < gapEnd && run.levelBefore > kNoCoverage) widen(x, gapEnd);
    const int runEnd = std::min(run.last + 1, end);
    for (int column = run.first; column < runEnd; ++column) {
      sum += cells_[static_cast<std::size_t>(column)];
      const double c = std::min(std::fabs(sum), 1.0);
      cells_[static_cast<std::size_t>(column)] = c;
      if (c > kNoCoverage) widen(column, column + 1);
    }
    x = std::max(gapEnd, runEnd);
  }
  const double trailingLevel = std::min(std::fabs(sum), 1.0);
  if (x < end && trailingLevel > kNoCoverage) widen(x, end);
  if (covered >= coveredEnd) return;

  std::uint32_t* row = bitmap.WriteRow(y, covered, coveredEnd);
  x = first;
  for (const Run& run : runs_) {
    const int gapEnd = std::min(run.first, end);
    BlendLevel(row, x, gapEnd, run.levelBefore, ink);
    const int runEnd = std::min(run.last + 1, end);
    for (int column = run.first; column < runEnd; ++column) {
      BlendPixel(row[column], cells_[static_cast<std::size_t>(column)], ink);
    }
    x = std::max(gapEnd, runEnd);
  }
  BlendLevel(row, x, end, trailingLevel, ink);
}

void CoverageRaster::CoverageOfRow(int y, int width, std::vector<double>& coverage) {
  coverage.assign(static_cast<std::size_t>(width), 0.0);
  if (static_cast<int>(cells_.size()) < width + 2)
    cells_.assign(static_cast<std::size_t>(width) + 2, 0.0);
  if (edges_.empty() || y + 1.0 <= top_ || y >= bottom_) return;
  active_.resize(edges_.size());
  std::iota(active_.begin(), active_.end(), 0);
  int first = 0, end = 0;
  AccumulateRow(y, width, active_, first, end);
  double sum = 0;
  for (int x = first; x < end; ++x) {
    sum += cells_[static_cast<std::size_t>(x)];
    coverage[static_cast<std::size_t>(x)] = std::min(std::fabs(sum), 1.0);
  }
  ClearTouched();
}

void CoverageRaster::Fill(BitmapPixels& bitmap, TColor color) {
  const int width = bitmap.Width();
  if (edges_.empty() || width == 0 || static_cast<int>(cells_.size()) < width + 2) {
    edges_.clear();
    return;
  }
  const BlendInk ink(color);
  const int firstRow = RowAtOrAbove(top_, bitmap.Height());
  const int endRow = RowAtOrAbove(std::ceil(bottom_), bitmap.Height());
  SortByFirstRow(firstRow, endRow);
  active_.clear();
  for (int y = firstRow; y < endRow; ++y) {
    UpdateActiveEdges(y, y - firstRow);
    int first = 0, end = 0;
    AccumulateRow(y, width, active_, first, end);
    MergeRuns();
    FillRow(bitmap, y, first, end, ink);
    ClearTouched();
  }
  edges_.clear();
}

namespace {

// One straight edge across a column, from row y0 at its left side to y1 at its right.
struct BandEdge {
  double low, high, rise;
  bool level;
  BandEdge(double y0, double y1)
      : low(std::min(y0, y1)),
        high(std::max(y0, y1)),
        rise(high - low),
        // A nearly level edge: its middle stands for it, where the quotient of
        // ShareAboveCrossing would lose its digits.
        level(rise < 1e-6) {}
};

// The mean over the column of clamp(y(t) - row, 0, 1) for the edge: how much of the pixel
// in that row lies above the edge, for a row the edge passes through, that is with
// low < row + 1 and row < high.
double ShareAboveCrossing(const BandEdge& edge, double row) {
  if (edge.level) return std::clamp((edge.low + edge.high) * 0.5 - row, 0.0, 1.0);
  const auto ramp = [row](double y) {  // integral of clamp(u - row, 0, 1) du up to y
    const double u = y - row;
    if (u <= 0) return 0.0;
    if (u >= 1) return u - 0.5;
    return u * u * 0.5;
  };
  return (ramp(edge.high) - ramp(edge.low)) / edge.rise;
}

// floor(v) and ceil(v) of v kept to 0..height: the first row at or below v, and the first
// row wholly below it. Truncation is the floor of a value that is not negative.
int RowsBefore(double v, double height) {
  return static_cast<int>(std::clamp(v, 0.0, height));
}
int RowsUpTo(double v, double height) {
  const double kept = std::clamp(v, 0.0, height);
  const int below = static_cast<int>(kept);
  return below < kept ? below + 1 : below;
}

}  // namespace

ColumnBands::ColumnBands(BitmapPixels& bitmap, TColor color) : bitmap_(bitmap), ink_(color) {}

inline void ColumnBands::Blend(int x, int y, double c) {
  if (c <= kNoCoverage) return;
  std::uint32_t& pixel = bitmap_.WriteRow(y, x, x + 1)[x];
  pixel = c >= 1.0 ? ink_.word : ink_.Blend(pixel, c);
}

// Each row's coverage is the share of its pixel above the bottom edge less the share above
// the top edge, clamped to [0, 1]. An edge's share is 1 in the rows wholly above it and 0
// in those wholly below it, so the rows fall into runs: the top edge's rows, the rows
// between the edges (covered fully, without arithmetic) and the bottom edge's rows; a
// quotient is taken only where an edge crosses a row. x lies in the bitmap, and the edges'
// ends are finite.
inline void ColumnBands::FillColumn(int x, double top0, double top1, double bottom0,
                                    double bottom1) {
  const double height = bitmap_.Height();
  const BandEdge top(top0, top1);
  const BandEdge bottom(bottom0, bottom1);
  const int firstRow = RowsBefore(top.low, height);
  const int endRow = RowsUpTo(bottom.high, height);
  // Rows before topEnd lie (partly) above the top edge: at or after it the top's share is
  // 0. Rows before bottomStart lie wholly above the bottom edge: its share is 1 there.
  const int topEnd = std::max(RowsUpTo(top.high, height), firstRow);
  const int bottomStart = std::max(RowsBefore(bottom.low, height), firstRow);

  int y = firstRow;
  for (const int end = std::min(topEnd, endRow); y < end; ++y) {
    const double shareAboveBottom = y < bottomStart ? 1.0 : ShareAboveCrossing(bottom, y);
    Blend(x, y, std::clamp(shareAboveBottom - ShareAboveCrossing(top, y), 0.0, 1.0));
  }
  for (const int end = std::min(bottomStart, endRow); y < end; ++y) {
    bitmap_.WriteRow(y, x, x + 1)[x] = ink_.word;
  }
  for (; y < endRow; ++y) Blend(x, y, std::clamp(ShareAboveCrossing(bottom, y), 0.0, 1.0));
}

void ColumnBands::Fill(int x, double top0, double top1, double bottom0, double bottom1) {
  if (x < 0 || x >= bitmap_.Width()) return;
  if (!std::isfinite(top0) || !std::isfinite(top1) || !std::isfinite(bottom0) ||
      !std::isfinite(bottom1)) {
    return;
  }
  FillColumn(x, top0, top1, bottom0, bottom1);
}

void ColumnBands::FillColumns(int first, int end, std::span<const double> tops,
                              std::span<const double> bottoms) {
  const int from = std::max(first, 0);
  const int to = std::min(end, bitmap_.Width());
  if (from >= to) return;
  const auto finiteAt = [&](int b) {
    return std::isfinite(tops[static_cast<std::size_t>(b)]) &&
           std::isfinite(bottoms[static_cast<std::size_t>(b)]);
  };
  bool leftFinite = finiteAt(from);
  for (int x = from; x < to; ++x) {
    const bool rightFinite = finiteAt(x + 1);
    if (leftFinite && rightFinite) {
      const auto left = static_cast<std::size_t>(x);
      FillColumn(x, tops[left], tops[left + 1], bottoms[left], bottoms[left + 1]);
    }
    leftFinite = rightFinite;
  }
}

void FillColumnBand(BitmapPixels& bitmap, int x, double top0, double top1, double bottom0,
                    double bottom1, TColor color) {
  ColumnBands(bitmap, color).Fill(x, top0, top1, bottom0, bottom1);
}
