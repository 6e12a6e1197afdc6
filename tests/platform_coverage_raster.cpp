// The anti-aliasing rasterizer on small fixtures whose coverage is known exactly.
#include "platform/coverage_raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <span>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "tests/support/bitmap_fixture.h"

namespace {

double RowSum(CoverageRaster& raster, int y, int width) {
  std::vector<double> coverage;
  raster.CoverageOfRow(y, width, coverage);
  return std::accumulate(coverage.begin(), coverage.end(), 0.0);
}

double TotalInk(CoverageRaster& raster, int width, int height) {
  double total = 0;
  for (int y = 0; y < height; ++y) total += RowSum(raster, y, width);
  return total;
}

TBitmap WhiteBitmap(int width, int height) {
  TBitmap bitmap = SizedBitmap(width, height);
  return bitmap;
}

struct CoverageCase {
  const char* name;
  std::vector<DevicePoint> polygon;
  int x, y;
  double coverage;
};

void PrintTo(const CoverageCase& c, std::ostream* os) {
  *os << c.name;
}

class PixelCoverage : public testing::TestWithParam<CoverageCase> {};

TEST_P(PixelCoverage, IsTheCoveredShareOfThePixel) {
  const CoverageCase& c = GetParam();
  CoverageRaster raster;
  raster.Prepare(8, 16);
  raster.AddPolygon(c.polygon);
  std::vector<double> coverage;
  raster.CoverageOfRow(c.y, 8, coverage);
  EXPECT_NEAR(coverage[static_cast<std::size_t>(c.x)], c.coverage, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, PixelCoverage,
    testing::Values(
        CoverageCase{"left half", {{2, 1}, {2.5, 1}, {2.5, 2}, {2, 2}}, 2, 1, 0.5},
        CoverageCase{"lower half", {{2, 1.5}, {3, 1.5}, {3, 2}, {2, 2}}, 2, 1, 0.5},
        // The diagonal through the pixel cuts it into two triangles.
        CoverageCase{"diagonal", {{2, 1}, {3, 2}, {2, 2}}, 2, 1, 0.5},
        CoverageCase{"quarter", {{2.5, 1.5}, {3.5, 1.5}, {3.5, 2.5}, {2.5, 2.5}}, 2, 1, 0.25},
        // Drawn either way round, a shape covers the same.
        CoverageCase{"clockwise", {{2, 2}, {2.5, 2}, {2.5, 1}, {2, 1}}, 2, 1, 0.5},
        // Reaching far beyond the left edge: what lies inside counts, what lies outside not.
        CoverageCase{
            "beyond the left edge", {{-50, 0}, {1.25, 0}, {1.25, 1}, {-50, 1}}, 1, 0, 0.25},
        CoverageCase{
            "full beside the left edge", {{-50, 0}, {1.25, 0}, {1.25, 1}, {-50, 1}}, 0, 0, 1.0},
        CoverageCase{"beyond the right edge", {{7.75, 0}, {90, 0}, {90, 1}, {7.75, 1}}, 7, 0, 0.25},
        // Coordinates no int can hold, on both sides: the row is simply full.
        CoverageCase{
            "far beyond both edges", {{-1e12, 0}, {1e12, 0}, {1e12, 1}, {-1e12, 1}}, 3, 0, 1.0},
        // A triangle with its tip in the pixel: x from 4 to 5 and y spread over two rows.
        CoverageCase{"slanted edge", {{4, 0}, {5, 2}, {4, 2}}, 4, 1, 0.75}));

TEST(CoverageRaster, AThinLinesInkEqualsItsArea) {
  // A segment 0.3 px wide at an awkward angle: no pixel is full, yet the ink adds up.
  TBitmap bitmap = WhiteBitmap(20, 12);
  const DevicePoint a{1.2, 2.7}, b{13.9, 7.4};
  const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
  const double nx = -dy / length * 0.15, ny = dx / length * 0.15;
  const std::vector<DevicePoint> quad{
      {a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
  CoverageRaster raster;
  raster.Prepare(20, 8);
  raster.AddPolygon(quad);
  EXPECT_NEAR(TotalInk(raster, 20, 12), length * 0.3, 1e-9);
}

TEST(CoverageRaster, ARingLeavesItsHoleUncovered) {
  TBitmap bitmap = WhiteBitmap(40, 40);
  bitmap.SetScale(2);
  bitmap.Canvas().StrokeCircle(10, 10, 8, 2, clBlack);
  // Centre and a point just inside the inner radius stay white; the rim is black.
  EXPECT_EQ(bitmap.Canvas().Pixel(20, 20), clWhite);
  EXPECT_EQ(bitmap.Canvas().Pixel(20, 9), clWhite);
  EXPECT_EQ(bitmap.Canvas().Pixel(20, 5), clBlack);
  EXPECT_EQ(bitmap.Canvas().Pixel(5, 20), clBlack);
}

TEST(CoverageRaster, ADiscsInkIsItsArea) {
  TBitmap bitmap = WhiteBitmap(60, 60);
  bitmap.SetScale(3);
  bitmap.Canvas().FillDisc(10.1, 9.7, 7.3, clBlack);
  double ink = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 60; ++x) ink += (255 - RedOf(bitmap.Canvas().Pixel(x, y))) / 255.0;
  }
  const double r = 7.3 * 3;
  // The polygon strays at most 0.01 px inside the circle, and rounding each edge pixel to 8
  // bits moves it by at most half a level.
  EXPECT_NEAR(ink, M_PI * r * r, 2 * M_PI * r * (0.01 + 0.5 / 255));
}

TEST(CoverageRaster, AHalfCoveredPixelBlendsHalfway) {
  TBitmap bitmap = WhiteBitmap(4, 4);
  bitmap.SetScale(2);
  // Layout 0.25 is device 0.5: the left half of column 0 and column 0 alone.
  bitmap.Canvas().FillRect(0, 0, 0.25, 2, clBlack);
  EXPECT_EQ(bitmap.Canvas().Pixel(0, 0), RGBColor(128, 128, 128));  // 127.5 to even
  EXPECT_EQ(bitmap.Canvas().Pixel(1, 0), clWhite);
  EXPECT_EQ(bitmap.Canvas().Pixel(0, 3), RGBColor(128, 128, 128));
}

// Fill visits only the cells that edges wrote and gives each gap between them one level;
// every pixel must still get what a sum over the whole row gives it. A path with many
// crossing pieces per row, holes, overlaps and parts beyond both sides of the bitmap.
TEST(CoverageRaster, FillingMatchesTheCoverageOfEveryRow) {
  constexpr int Width = 37, Height = 23;
  const std::vector<std::vector<DevicePoint>> polygons{
      {{-9.5, 2.2}, {14.3, 1.1}, {12.7, 9.9}, {-3.1, 8.4}},               // reaches past the left
      {{30.2, 0.4}, {51.0, 6.6}, {29.8, 12.1}},                           // and past the right
      {{3.3, 4.4}, {33.3, 14.6}, {3.6, 21.7}, {20.1, 3.2}, {9.9, 22.5}},  // crosses itself
      {{18.0, 10.0}, {24.5, 10.0}, {24.5, 16.5}, {18.0, 16.5}},           // overlaps the star
      {{5.25, 15.5}, {5.75, 15.5}, {5.75, 22.9}, {5.25, 22.9}},           // thinner than a pixel
  };
  CoverageRaster reference;
  reference.Prepare(Width, 64);
  for (const auto& polygon : polygons) reference.AddPolygon(polygon);

  TBitmap bitmap = WhiteBitmap(Width, Height);
  CoverageRaster raster;
  raster.Prepare(Width, 64);
  for (const auto& polygon : polygons) raster.AddPolygon(polygon);
  raster.Fill(bitmap, RGBColor(20, 90, 200));

  std::vector<double> coverage;
  for (int y = 0; y < Height; ++y) {
    reference.CoverageOfRow(y, Width, coverage);
    for (int x = 0; x < Width; ++x) {
      const double c = coverage[static_cast<std::size_t>(x)];
      const TColor expected = c <= 1e-9 ? clWhite
                              : c >= 1
                                  ? RGBColor(20, 90, 200)
                                  : RGBColor(BlendChannel(255, 20, c), BlendChannel(255, 90, c),
                                             BlendChannel(255, 200, c));
      ASSERT_EQ(bitmap.Canvas().Pixel(x, y), expected) << "at (" << x << ", " << y << ")";
    }
  }
}

struct BandCase {
  const char* name;
  double top0, top1, bottom0, bottom1;
  std::vector<double> rows;  // expected coverage of rows 0, 1, 2, ...
};

void PrintTo(const BandCase& c, std::ostream* os) {
  *os << c.name;
}

class ColumnBand : public testing::TestWithParam<BandCase> {};

TEST_P(ColumnBand, CoversEachRowByTheBandsShare) {
  const BandCase& c = GetParam();
  TBitmap bitmap = WhiteBitmap(3, 6);
  FillColumnBand(bitmap, 1, c.top0, c.top1, c.bottom0, c.bottom1, clBlack);
  for (std::size_t y = 0; y < c.rows.size(); ++y) {
    const double ink = (255 - RedOf(bitmap.Canvas().Pixel(1, static_cast<int>(y)))) / 255.0;
    EXPECT_NEAR(ink, c.rows[y], 0.5 / 255) << "row " << y;
    EXPECT_EQ(bitmap.Canvas().Pixel(0, static_cast<int>(y)), clWhite);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ColumnBand,
    testing::Values(BandCase{"level", 1.25, 1.25, 2.75, 2.75, {0, 0.75, 0.75, 0}},
                    // The top edge falls from row 0 to row 2 across the column: the band takes
                    // a triangle of row 0, three quarters of row 1 and all of row 2.
                    BandCase{"sloped", 0, 2, 3, 3, {0.25, 0.75, 1, 0}},
                    BandCase{"thin", 2.4, 2.4, 2.6, 2.6, {0, 0, 0.2, 0}}));

// The coverage of a row by its definition: every edge's piece in the row band, in the
// order the edges were added, spread over the columns it crosses one column at a time, then
// the running sum from the leftmost cell a piece wrote to the rightmost (beyond them a closed
// path sums to nothing but rounding). The raster takes shortcuts (a piece inside one column, the
// columns a piece crosses whole); its sums must be these to the bit.
std::vector<double> ReferenceRowCoverage(const std::vector<std::vector<DevicePoint>>& polygons,
                                         int y, int width) {
  std::vector<double> cells(static_cast<std::size_t>(width) + 2, 0.0);
  int first = width, last = -1;
  const auto touch = [&](double from, double to) {
    first = std::min(first, static_cast<int>(from));
    last = std::max(last, static_cast<int>(to));
  };
  const auto addPiece = [&](double xa, double ya, double xb, double yb, double direction) {
    const double dy = (yb - ya) * direction;
    double xl = std::min(xa, xb);
    const double xr = std::max(xa, xb);
    if (xr <= 0) {
      cells[0] += dy;
      touch(0, 0);
      return;
    }
    if (xl >= width) {
      touch(width, width);
      return;
    }
    const double firstEdge = std::floor(xl);
    if (xl >= 0 && xr < firstEdge + 1) {
      touch(firstEdge, firstEdge + 1);
      const auto column = static_cast<std::size_t>(firstEdge);
      const double right = firstEdge + 1 - (xl + xr) * 0.5;
      cells[column] += dy * right;
      cells[column + 1] += dy * (1.0 - right);
      return;
    }
    const double perColumn = dy / (xr - xl);
    if (xl < 0) {
      cells[0] += (0 - xl) * perColumn;
      xl = 0;
    }
    const double end = std::min(xr, static_cast<double>(width));
    touch(std::floor(xl), std::floor(end) + 1);
    for (double from = xl, column = std::floor(xl); from < end; column += 1) {
      const double to = std::min(column + 1, end);
      const double height = (to - from) * perColumn;
      const double right = column + 1 - (from + to) * 0.5;
      cells[static_cast<std::size_t>(column)] += height * right;
      cells[static_cast<std::size_t>(column) + 1] += height * (1.0 - right);
      from = to;
    }
  };
  for (const auto& polygon : polygons) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      DevicePoint a = polygon[i];
      DevicePoint b = polygon[(i + 1) % polygon.size()];
      if (a.y == b.y) continue;
      const double direction = a.y < b.y ? 1.0 : -1.0;
      if (a.y > b.y) std::swap(a, b);
      if (b.y <= y || a.y >= y + 1.0) continue;
      const double perRow = (b.x - a.x) / (b.y - a.y);
      const double ya = std::max(a.y, static_cast<double>(y));
      const double yb = std::min(b.y, y + 1.0);
      const double xa = ya == a.y ? a.x : a.x + (ya - a.y) * perRow;
      const double xb = yb == b.y ? b.x : a.x + (yb - a.y) * perRow;
      addPiece(xa, ya, xb, yb, direction);
    }
  }
  std::vector<double> coverage(static_cast<std::size_t>(width));
  double sum = 0;
  for (int x = first; x < std::min(last + 1, width); ++x) {
    sum += cells[static_cast<std::size_t>(x)];
    coverage[static_cast<std::size_t>(x)] = std::min(std::fabs(sum), 1.0);
  }
  return coverage;
}

// A thin stroke from a to b, as the canvas makes one.
std::vector<DevicePoint> Stroke(DevicePoint a, DevicePoint b, double width) {
  const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
  const double nx = -dy / length * width * 0.5, ny = dx / length * width * 0.5;
  return {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
}

TEST(CoverageRaster, EveryRowIsTheSumOfItsPiecesToTheBit) {
  constexpr int Width = 29, Height = 14;
  std::vector<DevicePoint> circle;
  for (int k = 0; k < 64; ++k) {
    const double angle = k * (2 * M_PI / 64);
    circle.push_back({14.37 + 6.21 * std::cos(angle), 7.13 - 6.21 * std::sin(angle)});
  }
  const std::vector<std::vector<std::vector<DevicePoint>>> paths{
      // Nearly level strokes: pieces that cross many columns whole, at sub-pixel places.
      {Stroke({0.3, 3.7}, {27.9, 5.1}, 2)},
      {Stroke({1.5, 9.25}, {26.5, 9.25}, 1.5)},
      // Steep, thin and short: pieces inside one column, some on column edges exactly.
      {Stroke({7.0, 0.2}, {8.0, 13.6}, 0.3)},
      {Stroke({12.5, 4.0}, {12.9, 4.6}, 0.25)},
      {Stroke({3.0, 2.0}, {5.0, 12.0}, 1)},
      // Pieces that end exactly on a column's edge, inside one column or across several.
      {{{4.3, 1.2}, {5.0, 1.9}, {2.0, 5.5}}, {{7.0, 3.1}, {9.7, 3.35}, {13.0, 8.2}, {10.1, 12.9}}},
      {{{1.1, 0.4}, {3.0, 0.7}, {3.0, 13.3}, {16.0, 13.9}, {6.6, 7.7}}},
      // Clipped at the left and right edges of the bitmap, and reaching past both.
      {Stroke({-6.3, 1.1}, {9.7, 12.8}, 2.5)},
      {Stroke({20.2, 12.4}, {35.8, 0.9}, 1.2)},
      {Stroke({-40.0, 6.6}, {70.0, 7.4}, 0.7)},
      // A circle of short edges, and a ring.
      {circle},
      {circle, {{14.37, 3.0}, {10.0, 7.13}, {14.37, 11.2}, {18.6, 7.13}}},
  };
  for (std::size_t p = 0; p < paths.size(); ++p) {
    CoverageRaster raster;
    raster.Prepare(Width, 128);
    for (const auto& polygon : paths[p]) raster.AddPolygon(polygon);
    std::vector<double> coverage;
    for (int y = 0; y < Height; ++y) {
      raster.CoverageOfRow(y, Width, coverage);
      const std::vector<double> expected = ReferenceRowCoverage(paths[p], y, Width);
      for (int x = 0; x < Width; ++x) {
        ASSERT_EQ(coverage[static_cast<std::size_t>(x)], expected[static_cast<std::size_t>(x)])
            << "path " << p << " at (" << x << ", " << y << ")";
      }
    }
  }
}

// The plain definition of a column band's coverage, row by row: the share of each pixel
// above the bottom edge less the share above the top edge. FillColumnBand splits the rows
// into runs to skip the arithmetic where an edge lies wholly above or below a row; its
// pixels must be these to the bit.
double ReferenceShareAbove(double y0, double y1, double row) {
  const double low = std::min(y0, y1);
  const double high = std::max(y0, y1);
  if (high <= row) return 0;
  if (low >= row + 1) return 1;
  const auto ramp = [row](double y) {
    const double u = y - row;
    if (u <= 0) return 0.0;
    if (u >= 1) return u - 0.5;
    return u * u * 0.5;
  };
  if (high - low < 1e-6) return std::clamp((low + high) * 0.5 - row, 0.0, 1.0);
  return (ramp(high) - ramp(low)) / (high - low);
}

TColor ReferenceBandPixel(TColor old, double top0, double top1, double bottom0, double bottom1,
                          int y, TColor line) {
  const double c = std::clamp(
      ReferenceShareAbove(bottom0, bottom1, y) - ReferenceShareAbove(top0, top1, y), 0.0, 1.0);
  if (c <= 1e-9) return old;
  if (c >= 1) return line;
  return RGBColor(BlendChannel(RedOf(old), RedOf(line), c),
                  BlendChannel(GreenOf(old), GreenOf(line), c),
                  BlendChannel(BlueOf(old), BlueOf(line), c));
}

TEST(ColumnBand, EveryPixelIsTheRowByRowDefinition) {
  constexpr int Height = 12;
  const TColor line = RGBColor(200, 30, 90);
  const TColor background = RGBColor(10, 140, 250);
  // Edges on whole rows, a hair off them, nearly level (where the quotient gives way to the
  // middle), crossing each other, thinner than a row, steeper than the column is high, and
  // reaching past the top and the bottom of the bitmap.
  const std::vector<double> places{-3.5,      -0.25, 0,          0.5,  1,   2 - 1e-12, 2,
                                   2 + 1e-12, 3.3,   3.3 + 4e-7, 4.75, 5.5, 6,         7.125,
                                   9.999,     11.5,  12,         12.5, 40};
  for (const double top0 : places) {
    for (const double top1 : places) {
      for (const double bottom0 : places) {
        for (const double bottom1 : places) {
          if (top0 > bottom0 + 1 || top1 > bottom1 + 1) continue;  // mostly upright bands
          TBitmap bitmap = WhiteBitmap(3, Height);
          for (int y = 0; y < Height; ++y) bitmap.Canvas().SetPixel(1, y, background);
          FillColumnBand(bitmap, 1, top0, top1, bottom0, bottom1, line);
          for (int y = 0; y < Height; ++y) {
            ASSERT_EQ(bitmap.Canvas().Pixel(1, y),
                      ReferenceBandPixel(background, top0, top1, bottom0, bottom1, y, line))
                << "row " << y << " of the band " << top0 << ", " << top1 << " to " << bottom0
                << ", " << bottom1;
          }
        }
      }
    }
  }
}

// A band given at the column edges, filled at once, against each column filled on its own:
// a steep stretch, a level one, a gap where an edge is not finite, and columns beyond both
// sides of the bitmap.
TEST(ColumnBand, ColumnsFilledAtOnceEqualEachColumnOnItsOwn) {
  constexpr int Width = 12, Height = 16;
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<double> tops{0.5, 1.25, 7.9, 13.2, 6.0, 6.0, 6.3, inf,
                                 4.4, 2.0,  1.1, 0.2,  3.7, 9.5, 2.25};
  std::vector<double> bottoms;
  for (const double top : tops) bottoms.push_back(top + 1.75);
  TBitmap atOnce = WhiteBitmap(Width, Height);
  TBitmap alone = WhiteBitmap(Width, Height);
  const TColor line = RGBColor(200, 30, 90);
  ColumnBands(atOnce, line)
      .FillColumns(-2, Width + 1, std::span(tops).subspan(2), std::span(bottoms).subspan(2));
  ColumnBands bands(alone, line);
  // Fill leaves out columns outside the bitmap itself; FillColumns above was given more.
  for (int x = -2; x < Width; ++x) {
    const auto left = static_cast<std::size_t>(x + 2);
    bands.Fill(x, tops[left], tops[left + 1], bottoms[left], bottoms[left + 1]);
  }
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      ASSERT_EQ(atOnce.Canvas().Pixel(x, y), alone.Canvas().Pixel(x, y))
          << "at (" << x << ", " << y << ")";
    }
  }
}

}  // namespace
