// The drawing surface of a bitmap: pen, brush, font and pen position persist between
// calls, as the views rely on.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/bitmap_pixels.h"
#include "platform/canvas_tools.h"
#include "platform/colors.h"
#include "platform/coverage_raster.h"

enum class TFillStyle { fsBorder, fsSurface };

class TCanvas {
 public:
  explicit TCanvas(BitmapPixels& owner) : bitmap_(owner) {}
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;
  TFont Font;

  // Copies picture 1:1 with its top-left corner at (x, y), clipped to this bitmap.
  void Draw(int x, int y, const BitmapPixels& picture);

  void MoveTo(int x, int y);
  // Line from the pen position to (x, y) in the pen; a 1-pixel line leaves (x, y) unset.
  void LineTo(int x, int y);
  TPoint PenPos() const { return penPos_; }

  // Outline in the pen, inside in the brush; corners in either order; the box's right
  // column and bottom row are excluded.
  void Ellipse(int x1, int y1, int x2, int y2);

  // fsBorder: the brush paints every pixel 4-connected to (x, y) that does not have colour c.
  void FloodFill(int x, int y, TColor color, TFillStyle style);

  // UTF-8 text, glyphs in the font colour on an opaque box in the brush colour, top-left
  // corner at (x, y).
  void TextOut(int x, int y, std::string_view text);
  // Size of the box TextOut paints for text in the current font.
  TPoint TextExtent(std::string_view text) const;

  // Exact colour; outside the bitmap a read gives 0xFFFFFFFF and a write does nothing.
  // Inline: the anti-aliased line reads and writes every pixel it blends through these.
  TColor Pixel(int x, int y) const {
    // Outside the bitmap a read gives all bits set, as the anti-aliased line relies on.
    if (!bitmap_.Contains(x, y)) return 0xFFFFFFFFu;
    return ColorFromPixel(std::as_const(bitmap_).ScanLine(y)[x]);
  }
  void SetPixel(int x, int y, TColor color) {
    if (bitmap_.Contains(x, y)) bitmap_.WriteRow(y, x, x + 1)[x] = PixelFromColor(color);
  }

  BitmapPixels& Bitmap() { return bitmap_; }
  const BitmapPixels& Bitmap() const { return bitmap_; }

  // Smooth drawing at the bitmap's scale, for the views at scales other than 1 (the exact
  // operations above keep their pixels at scale 1). Coordinates are layout pixels and
  // continuous: layout pixel (i, j) covers [i, i + 1) x [j, j + 1), its centre is
  // (i + 0.5, j + 0.5). Widths and radii are layout lengths. Every shape is anti-aliased
  // by its exact area coverage. None of them uses the pen, the brush or the pen position.
  double Scale() const { return bitmap_.Scale(); }
  // The one place where layout coordinates become device coordinates.
  DevicePoint ToDevice(double x, double y) const {
    return {x * bitmap_.Scale(), y * bitmap_.Scale()};
  }
  // A stroke of the given width centred on the segment, its ends cut square at the points.
  void StrokeSegment(double x0, double y0, double x1, double y1, double width, TColor color);
  void FillDisc(double cx, double cy, double radius, TColor color);
  // The ring between radius - width and radius.
  void StrokeCircle(double cx, double cy, double radius, double width, TColor color);
  // The arc of the circle from angle 0 (towards +x) to the angle whose cosine and sine
  // are endCos and endSin, endAngle (0..pi) radians away, turning counterclockwise on the
  // screen for side 1 and clockwise for side -1.
  void StrokeArc(double cx, double cy, double radius, double width, double endAngle, double endCos,
                 double endSin, int side, TColor color);
  // TextOut at an unrounded layout place: the box's top-left corner on the device pixel
  // nearest to the place times the scale.
  void TextOutAt(double x, double y, std::string_view text);
  // Two strokes of the width from the tip to each end, joined at the tip with a mitre: an
  // open arrowhead or chevron.
  void StrokeChevron(DevicePoint tip, DevicePoint end1, DevicePoint end2, double width,
                     TColor color);
  // The rectangle [left, right) x [top, bottom), filled.
  void FillRect(double left, double top, double right, double bottom, TColor color);
  // A closed polygon, filled.
  void FillPolygon(std::span<const DevicePoint> layoutPoints, TColor color);
  // Device width of a stroke of a layout width: never thinner than one device pixel, so
  // that a 1-pixel line stays visible at small scales.
  double DeviceWidth(double layoutWidth) const;

  // Sizes the smooth drawing's buffers for the bitmap; the bitmap calls it when its size
  // or scale changes, so that drawing allocates nothing.
  void PrepareForBitmap();

 private:
  // Adds the circle's polygon of radius r (device pixels) about c (device), counterclockwise
  // on the screen, or clockwise when reversed.
  void AddCircle(DevicePoint c, double r, bool reversed);

  BitmapPixels& bitmap_;
  TPoint penPos_;
  CoverageRaster raster_;
  // The flood fill's visited marks (a pixel is visited when its mark equals the stamp of
  // the fill under way) and its stack of seeds, kept so that a fill allocates nothing.
  std::vector<std::uint8_t> fillMarks_;
  std::uint8_t fillStamp_ = 0;
  std::vector<std::pair<int, int>> fillSeeds_;
};
