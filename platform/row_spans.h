// An area of a bitmap as a few runs of columns per row: what a drawing touched, or what has
// changed since the bitmap was last shown. A run may cover more than was touched (the
// columns between two touched places of a row that lie close, or the nearest two runs once a
// row has as many as it keeps), never less.
//
// Several runs a row, not one, in the web edition: two arrows leaving one point, or a curve
// that crosses a row twice, touch a few pixels at each end of a long row, and one run from
// the first to the last would have every step restore and put on the page's canvas the
// unchanged pixels between them. The desktop keeps one run a row: its screen updates take
// the rows' whole spans anyway, and at its scales restoring the pixels between costs less
// than recording the runs of every pixel a drawing writes.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#ifndef GAMMASTREU_ROW_RUNS
#define GAMMASTREU_ROW_RUNS 1
#endif

template <int Runs>
class BasicRowSpans {
 public:
  // The runs a row keeps, and the gap up to which two runs become one: a gap that short
  // costs less to restore and copy along than a run of its own costs to walk.
  static constexpr int MaxRuns = Runs;
  static_assert(MaxRuns >= 1);
  static constexpr int JoinedGap = 32;

  struct Run {
    int left = 0;
    int right = 0;
  };

  // Sized once, with the bitmap; every row starts empty.
  void Resize(int height) {
    rows_.assign(static_cast<std::size_t>(height), Row{});
    firstRow_ = height;
    endRow_ = 0;
  }
  int Height() const { return static_cast<int>(rows_.size()); }

  // Columns [left, right) of row y, which lies inside the bitmap.
  // Called for every run of pixels a drawing writes, often one pixel: the common case, a
  // run that starts inside the row's last run or just after it, as a drawing from left to
  // right writes them, stays a few instructions.
  void Add(int y, int left, int right) {
    if (left >= right) return;
    Row& row = rows_[static_cast<std::size_t>(y)];
    if constexpr (MaxRuns == 1) {
      Run& run = row.runs[0];
      if (row.count == 0) {
        run = {left, right};
        row.count = 1;
      } else {
        run.left = std::min(run.left, left);
        run.right = std::max(run.right, right);
      }
    } else if (row.count > 0 && left >= row.runs[row.count - 1].left &&
               left <= row.runs[row.count - 1].right + JoinedGap) {
      row.runs[row.count - 1].right = std::max(row.runs[row.count - 1].right, right);
    } else {
      AddToRow(row, left, right);
    }
    firstRow_ = std::min(firstRow_, y);
    endRow_ = std::max(endRow_, y + 1);
  }
  void Clear() {
    for (int y = firstRow_; y < endRow_; ++y) rows_[static_cast<std::size_t>(y)].count = 0;
    firstRow_ = Height();
    endRow_ = 0;
  }

  bool Empty() const { return firstRow_ >= endRow_; }
  // Rows outside [FirstRow(), EndRow()) are empty.
  int FirstRow() const { return firstRow_; }
  int EndRow() const { return endRow_; }
  bool RowEmpty(int y) const { return RunCount(y) == 0; }
  // The row's runs, left to right, apart from each other by more than JoinedGap columns.
  int RunCount(int y) const { return rows_[static_cast<std::size_t>(y)].count; }
  const Run& RunAt(int y, int index) const {
    return rows_[static_cast<std::size_t>(y)].runs[static_cast<std::size_t>(index)];
  }
  // Calls run(left, right) for each of the row's runs, left to right.
  template <class Visit>
  void ForEachRun(int y, Visit&& run) const {
    const Row& row = rows_[static_cast<std::size_t>(y)];
    for (int index = 0; index < row.count; ++index) {
      run(row.runs[static_cast<std::size_t>(index)].left,
          row.runs[static_cast<std::size_t>(index)].right);
    }
  }
  // From the first run's left to the last run's right; Left >= Right for an empty row.
  int Left(int y) const { return RowEmpty(y) ? 0 : RunAt(y, 0).left; }
  int Right(int y) const { return RowEmpty(y) ? 0 : RunAt(y, RunCount(y) - 1).right; }
  // Whether column x of row y lies in one of its runs.
  bool Covers(int y, int x) const {
    for (int index = 0; index < RunCount(y); ++index) {
      if (x >= RunAt(y, index).left && x < RunAt(y, index).right) return true;
    }
    return false;
  }

  // Pixels covered, for the benchmarks and tests.
  long long PixelCount() const {
    long long count = 0;
    for (int y = firstRow_; y < endRow_; ++y) {
      for (int index = 0; index < RunCount(y); ++index) {
        count += RunAt(y, index).right - RunAt(y, index).left;
      }
    }
    return count;
  }

 private:
  struct Row {
    // Where a row keeps several runs, one more while a new run is being placed; one run a
    // row needs only itself (AddToRow is not made for it).
    std::array<Run, MaxRuns == 1 ? 1 : MaxRuns + 1> runs{};
    int count = 0;
  };

  static void AddToRow(Row& row, int left, int right) {
    auto& runs = row.runs;
    // The first run that reaches to within JoinedGap of the new columns or beyond them.
    int first = 0;
    while (first < row.count && runs[first].right + JoinedGap < left) ++first;
    if (first < row.count && runs[first].left <= right + JoinedGap) {
      // It touches the new columns: it takes them, and every later run it then touches.
      Run& joined = runs[first];
      joined.left = std::min(joined.left, left);
      joined.right = std::max(joined.right, right);
      int last = first + 1;
      while (last < row.count && runs[last].left <= joined.right + JoinedGap) {
        joined.right = std::max(joined.right, runs[last].right);
        ++last;
      }
      RemoveRuns(row, first + 1, last);
      return;
    }
    // A run of its own, in its place among the others. The loops run a fixed number of
    // times, so that the compiler unrolls them instead of calling the C library's memmove
    // for a few bytes.
    for (int index = MaxRuns; index > 0; --index) {
      if (index > first) runs[index] = runs[index - 1];
    }
    runs[first] = {left, right};
    if (++row.count <= MaxRuns) return;
    // One run too many: the two nearest become one.
    int nearest = 0;
    for (int index = 1; index + 1 < row.count; ++index) {
      if (runs[index + 1].left - runs[index].right < runs[nearest + 1].left - runs[nearest].right) {
        nearest = index;
      }
    }
    runs[nearest].right = runs[nearest + 1].right;
    RemoveRuns(row, nearest + 1, nearest + 2);
  }
  // Runs [from, to) of the row taken out, the later ones moved up.
  static void RemoveRuns(Row& row, int from, int to) {
    const int removed = to - from;
    for (int index = 1; index < MaxRuns; ++index) {
      if (index >= from && index + removed < row.count) row.runs[index] = row.runs[index + removed];
    }
    row.count -= removed;
  }

  std::vector<Row> rows_;
  int firstRow_ = 0;
  int endRow_ = 0;
};

// The runs a row keeps in this build (GAMMASTREU_ROW_RUNS: 4 in the web edition).
using RowSpans = BasicRowSpans<GAMMASTREU_ROW_RUNS>;
