// The drawing surface of a bitmap: pen, brush, font and pen position persist between
// calls, as the views rely on.
#pragma once

#include <string>

#include "platform/bitmap.h"
#include "platform/colors.h"

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TPen {
  TColor Color = clBlack;
  int Width = 1;  // pixels
};

struct TBrush {
  TColor Color = clWhite;
};

struct TFontStyles {
  bool Bold = false;
  bool Italic = false;
  friend bool operator==(const TFontStyles&, const TFontStyles&) = default;
};

struct TFont {
  std::string Name = "MS Sans Serif";
  int Size = 8;  // points at 96 dpi
  TFontStyles Style;
  TColor Color = clWindowText;
  friend bool operator==(const TFont&, const TFont&) = default;
};

enum class TFillStyle { fsBorder, fsSurface };

class TCanvas {
 public:
  explicit TCanvas(TBitmap& owner) : bitmap_(owner) {}
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;
  TFont Font;

  // Copies picture 1:1 with its top-left corner at (x, y), clipped to this bitmap.
  void Draw(int x, int y, const TBitmap& picture);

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
  void TextOut(int x, int y, const std::string& text);
  // Size of the box TextOut paints for text in the current font.
  TPoint TextExtent(const std::string& text) const;

  // Exact colour; outside the bitmap a read gives 0xFFFFFFFF and a write does nothing.
  // Inline: the anti-aliased line reads and writes every pixel it blends through these.
  TColor Pixel(int x, int y) const {
    // Outside the bitmap a read gives all bits set, as the anti-aliased line relies on.
    if (!bitmap_.Contains(x, y)) return 0xFFFFFFFFu;
    return ColorFromPixel(bitmap_.ScanLine(y)[x]);
  }
  void SetPixel(int x, int y, TColor color) {
    if (bitmap_.Contains(x, y)) bitmap_.ScanLine(y)[x] = PixelFromColor(color);
  }

  TBitmap& Bitmap() { return bitmap_; }
  const TBitmap& Bitmap() const { return bitmap_; }

 private:
  TBitmap& bitmap_;
  TPoint penPos_;
};
