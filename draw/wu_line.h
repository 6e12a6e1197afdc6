// Anti-aliased line between real-valued points, made only of pixel reads and writes that
// blend the line colour into what the bitmap already holds.
#pragma once

#include <span>

#include "platform/canvas.h"

// 1 - frac(v), rounded to a double.
double RFPart(double v);

// Coordinates are 0 or more. Uses neither the pen, the brush, the font nor the pen position.
void WuLine(TCanvas& canvas, TColor color, double x0, double y0, double x1, double y1);

// WuLine over each pair of consecutive points in turn, with the same pixels as a result.
// Segments between whole pixels one column apart, as the spectrum curve's, take a shorter
// path with the same arithmetic.
void WuPolyline(TCanvas& canvas, TColor color, std::span<const TPoint> points);
