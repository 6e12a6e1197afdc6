// Anti-aliased filling by exact area coverage: the shapes of the views at scales other than
// 1. A path is one or more closed polygons in device coordinates (pixel (x, y) covers
// [x, x + 1) x [y, y + 1)); each pixel gets the share of its area that the path covers
// (non-zero winding, clamped to one), and the colour is blended in by that share.
//
// Plain IEEE double arithmetic throughout, in a fixed order, so that every edition
// computes the same bits. A raster sizes its buffers for its bitmap once (Prepare) and
// allocates nothing while it fills.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/bitmap_pixels.h"
#include "platform/colors.h"

struct DevicePoint {
  double x = 0;
  double y = 0;
};

// Blends colour channel `line` over `old` by coverage c in [0, 1], nearest with ties to even:
// adding and taking away 2^52 rounds a double below 2^51 to an integer in the default
// rounding mode, as every edition computes it, without a library call.
inline int BlendChannel(int old, int line, double c) {
  const double exact = old * (1.0 - c) + line * c;
  return static_cast<int>((exact + 0x1p52) - 0x1p52);
}

// A colour ready to be blended into pixel words: its word for full coverage, and its
// channels converted to doubles once rather than per pixel.
struct BlendInk {
  explicit BlendInk(TColor color)
      : word(PixelFromColor(color)),
        red(RedOf(ResolveColor(color))),
        green(GreenOf(ResolveColor(color))),
        blue(BlueOf(ResolveColor(color))) {}

  // The pixel with the colour blended in by coverage c in (0, 1): BlendChannel of each
  // channel, the same sums. The rounded channel is read from the low bits of exact + 2^52,
  // whose last bit weighs one, rather than converted back from a double.
  std::uint32_t Blend(std::uint32_t pixel, double c) const {
    const double keep = 1.0 - c;
    const auto channel = [&](int shift, double line) {
      const double old = static_cast<int>((pixel >> shift) & 0xFFu);
      const double exact = old * keep + line * c;
      return static_cast<std::uint32_t>(__builtin_bit_cast(std::uint64_t, exact + 0x1p52) & 0xFFu)
             << shift;
    };
    return 0xFF000000u | channel(kRedShift, red) | channel(kGreenShift, green) |
           channel(kBlueShift, blue);
  }

  std::uint32_t word;
  double red, green, blue;
};

class CoverageRaster {
 public:
  // Room for a bitmap this wide (and high) and paths of up to maxEdges edges.
  void Prepare(int bitmapWidth, std::size_t maxEdges, int bitmapHeight = 0);

  void Clear() { edges_.clear(); }
  // One closed polygon of the path; its last point joins its first.
  void AddPolygon(std::span<const DevicePoint> points);
  void AddEdge(DevicePoint from, DevicePoint to);

  // Blends the colour into the bitmap by the path's coverage, records the writes in the
  // bitmap, and clears the path.
  void Fill(BitmapPixels& bitmap, TColor color);

  // The coverage of each pixel of row y in columns [0, width), for tests: the path stays.
  void CoverageOfRow(int y, int width, std::vector<double>& coverage);

 private:
  struct Edge {
    double x0, y0, x1, y1;  // y0 < y1
    double perRow;          // (x1 - x0) / (y1 - y0), once rather than in every row
    double direction;       // +1 downwards in the path, -1 upwards
    int firstRow;           // the row that y0 lies in, -1 for every row above the bitmap
  };

  // Accumulates the row band [y, y + 1) of the given edges, in the order given, into cells_
  // for columns [0, width); returns the columns [first, end) that can have coverage.
  void AccumulateRow(int y, int width, std::span<const int> edges, int& first, int& end);
  // Fills byFirstRow_ with the edge indices by the row they start in, rows firstRow to
  // endRow, and bucketEnds_ with where each row's bucket ends.
  void SortByFirstRow(int firstRow, int endRow);
  // Brings active_ to the edges that reach row y, whose bucket of starting edges is given,
  // in the order they were added, which is the order their pieces are summed in: the same
  // sums as a pass over every edge.
  void UpdateActiveEdges(int y, int bucket);
  void AddPiece(double xa, double ya, double xb, double yb, double direction, int width);
  // Records that this row's piece wrote cells [first, last].
  void Touch(int first, int last);
  // Sorts the row's touched runs and joins those that overlap or meet.
  void MergeRuns();
  // Blends the colour into row y by the coverage of the merged runs and of the gaps between
  // them, where the running sum stays level.
  void FillRow(BitmapPixels& bitmap, int y, int first, int end, const BlendInk& ink);
  // Sets the cells written in this row back to zero, as every row starts.
  void ClearTouched();

  std::vector<Edge> edges_;
  // Edge indices by first row, and those that reach the current row in index order, so
  // that a row visits its own edges only and a circle's rows do not each visit every edge.
  std::vector<int> byFirstRow_;
  std::vector<int> active_;
  std::vector<int> merged_;
  std::vector<int> bucketEnds_;
  // Signed area per cell, prefix-summed into coverage; two more cells than the bitmap's width.
  std::vector<double> cells_;
  // The runs of cells the row's pieces wrote, inclusive; between them the cells stay zero,
  // so a wide ring's inside costs one level instead of a sum per pixel.
  struct Run {
    int first, last;
    double levelBefore;  // the coverage of the gap left of the run
  };
  std::vector<Run> runs_;
  double top_ = 0, bottom_ = 0;
  int touchedFirst_ = 0, touchedLast_ = -1;
};

// In the header, so that a circle's hundreds of edges are added without a call each.
inline void CoverageRaster::AddEdge(DevicePoint from, DevicePoint to) {
  // Horizontal edges cover no height and so add nothing; non-finite ones are a caller's
  // fault and are dropped rather than poisoning the sums.
  if (!(from.y != to.y) || !std::isfinite(from.x) || !std::isfinite(from.y) ||
      !std::isfinite(to.x) || !std::isfinite(to.y)) {
    return;
  }
  const bool down = from.y < to.y;
  Edge edge = down ? Edge{from.x, from.y, to.x, to.y, 0.0, 1.0, 0}
                   : Edge{to.x, to.y, from.x, from.y, 0.0, -1.0, 0};
  edge.perRow = (edge.x1 - edge.x0) / (edge.y1 - edge.y0);
  // Kept to a range an int holds; rows are never below zero.
  edge.firstRow = static_cast<int>(std::floor(std::clamp(edge.y0, -1.0, 1e9)));
  top_ = edges_.empty() ? edge.y0 : std::min(top_, edge.y0);
  bottom_ = edges_.empty() ? edge.y1 : std::max(bottom_, edge.y1);
  edges_.push_back(edge);
}

// Column bands of one colour into one bitmap: column x covered between a top and a bottom
// edge that run straight across it, from (x, top0) to (x + 1, top1) and from (x, bottom0)
// to (x + 1, bottom1), bottom below top (device coordinates): the exact coverage of each
// pixel, blended in. A curve drawn as such bands column by column covers every pixel once,
// without seams or overlaps; one ColumnBands serves all its columns, so the colour is taken
// apart once.
class ColumnBands {
 public:
  ColumnBands(BitmapPixels& bitmap, TColor color);
  void Fill(int x, double top0, double top1, double bottom0, double bottom1);
  // Columns [first, end) of a band given at the columns' edges: column x between tops[x]
  // and tops[x + 1] above, bottoms[x] and bottoms[x + 1] below. The same pixels as Fill for
  // each column in turn, with what neighbouring columns share taken once.
  void FillColumns(int first, int end, std::span<const double> tops,
                   std::span<const double> bottoms);

 private:
  void FillColumn(int x, double top0, double top1, double bottom0, double bottom1);
  void Blend(int x, int y, double c);

  BitmapPixels& bitmap_;
  BlendInk ink_;
};

// One column band on its own.
void FillColumnBand(BitmapPixels& bitmap, int x, double top0, double top1, double bottom0,
                    double bottom1, TColor color);
