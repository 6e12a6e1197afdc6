// The measurement series' plot: delta lambda in pm over (1 - cos theta), the recorded
// points, the least-squares line through the origin and its slope against the accepted
// value; a message instead of the slope where there is none.
#pragma once

#include <string_view>

#include "model/lesson/measurement_series.h"
#include "platform/bitmap.h"

// The plot's size in layout pixels.
inline constexpr int SeriesPlotWidth = 560;
inline constexpr int SeriesPlotHeight = 340;

// Draws the whole plot into `bitmap`, which it sizes at the scale (device pixels per layout
// pixel); numbers take the decimal separator.
void DrawSeriesPlot(TBitmap& bitmap, const MeasurementSeries& series,
                    std::string_view decimalSeparator, double scale = 1);
