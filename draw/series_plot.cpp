/*
 * Turns a measurement series into a picture on a bitmap that it sizes and clears itself, so
 * nothing of an earlier plot remains. ColumnOf and RowOf map model values to layout positions;
 * Pixel rounds them for grid, ticks and points, while the fit line keeps the fractions. Axes go
 * down first, then the points, then the fit line or a message. Pen, brush and font stay on the
 * canvas from one helper to the next, so they must be set before whatever draws or measures with
 * them.
 */
#include "draw/series_plot.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "draw/wu_line.h"
#include "model/physics/number_format.h"
#include "platform/canvas.h"
#include "platform/scale.h"

namespace {

// The plot area inside the bitmap: room on the left for the pm ticks and their title, at
// the top for the slope's two lines, at the bottom for the (1 - cos theta) ticks.
constexpr int AreaLeft = 64;
constexpr int AreaTop = 56;
constexpr int AreaRight = SeriesPlotWidth - 24;
constexpr int AreaBottom = SeriesPlotHeight - 48;
// Fixed ranges hold every position: 1 - cos 170° is 1,985 and delta lambda below 4,82 pm.
constexpr int XMax = 2;
constexpr int YMaxPm = 5;
constexpr int TickLength = 5;
constexpr int PointRadius = 3;

constexpr TColor AxisColor = clBlack;
constexpr TColor GridColor = RGBColor(220, 220, 220);
constexpr TColor PointColor = RGBColor(0, 70, 200);
constexpr TColor LineColor = RGBColor(200, 0, 0);
constexpr TColor MessageColor = RGBColor(90, 90, 90);

const TFont LabelFont{.Name = "MS Sans Serif", .Size = 8, .Style = {}, .Color = clBlack};
const TFont TitleFont{.Name = "MS Sans Serif",
                      .Size = 10,
                      .Style = {.Bold = true, .Italic = false},
                      .Color = clBlack};

// The area's 472 columns span 0 to 2, so 0 lands on 64, 1 on 300 and 2 on 536.
Extended ColumnOf(Extended x) {
  return AreaLeft + (x / XMax) * (AreaRight - AreaLeft);
}
// Rows grow downwards, hence the subtraction. One pm takes 47.2 rows: 0 lands on 292, 1 on 244.8,
// which Pixel makes 245, and 5 on 56.
Extended RowOf(Extended yPm) {
  return AreaBottom - (yPm / YMaxPm) * (AreaBottom - AreaTop);
}
int Pixel(Extended v) {
  return static_cast<int>(RoundToEvenInt64(v));
}

void Line(TCanvas& canvas, int x0, int y0, int x1, int y1) {
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x1, y1);
}

void Text(TCanvas& canvas, const TFont& font, int x, int y, std::string_view text) {
  canvas.Font = font;
  // DrawPoints leaves the brush in the point colour; without this reset the slope or message text
  // drawn after it would get a blue box.
  canvas.Brush.Color = clWhite;
  canvas.TextOut(x, y, text);
}

void CentredText(TCanvas& canvas, const TFont& font, int centreX, int y, std::string_view text) {
  // TextExtent measures in the canvas's current font, so the font has to be in place before Text
  // sets it again.
  canvas.Font = font;
  Text(canvas, font, centreX - canvas.TextExtent(text).X / 2, y, text);
}

// Splits the text at spaces into lines no wider than `width`.
std::vector<std::string> WrapWords(TCanvas& canvas, std::string_view text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  // The last word sets start to size + 1, which ends the loop. Empty text gives no lines, and a
  // single word wider than the limit gets a line of its own, unsplit. Widths are in the font the
  // caller has set.
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    std::string longer = line;
    if (!longer.empty()) longer += ' ';
    longer.append(word);
    if (!line.empty() && canvas.TextExtent(longer).X > width) {
      lines.push_back(line);
      line.assign(word);
    } else {
      line = longer;
    }
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void DrawAxes(TCanvas& canvas, std::string_view separator) {
  canvas.Pen.Width = 1;
  // Starts at 1 because the axis itself covers position 0; the halves up to 2 fall on columns 182,
  // 300, 418 and 536.
  for (int step = 1; step <= 2 * XMax; ++step) {
    const int x = Pixel(ColumnOf(Extended(step) / 2));
    canvas.Pen.Color = GridColor;
    Line(canvas, x, AreaTop, x, AreaBottom);
  }
  for (int pm = 1; pm <= YMaxPm; ++pm) {
    const int y = Pixel(RowOf(pm));
    canvas.Pen.Color = GridColor;
    Line(canvas, AreaLeft, y, AreaRight, y);
  }
  canvas.Pen.Color = AxisColor;
  Line(canvas, AreaLeft, AreaTop, AreaLeft, AreaBottom);
  // The extra column carries the axis under the last tick at 536, as a GDI-style line stops short
  // of its end point.
  Line(canvas, AreaLeft, AreaBottom, AreaRight + 1, AreaBottom);

  canvas.Font = LabelFont;
  const int labelHeight = canvas.TextExtent("0").Y;
  for (int step = 0; step <= 2 * XMax; ++step) {
    const int x = Pixel(ColumnOf(Extended(step) / 2));
    Line(canvas, x, AreaBottom, x, AreaBottom + TickLength);
    std::string label = std::to_string(step / 2);
    // Odd steps are the halves: step 3 gives 3 / 2 = 1, then the separator and 5, so "1,5" with a
    // comma.
    if (step % 2 != 0) label.append(separator).append("5");
    CentredText(canvas, LabelFont, x, AreaBottom + TickLength + 2, label);
  }
  for (int pm = 0; pm <= YMaxPm; ++pm) {
    const int y = Pixel(RowOf(pm));
    Line(canvas, AreaLeft - TickLength, y, AreaLeft, y);
    const std::string label = std::to_string(pm);
    canvas.Font = LabelFont;
    Text(canvas, LabelFont, AreaLeft - TickLength - 3 - canvas.TextExtent(label).X,
         y - labelHeight / 2, label);
  }
  CentredText(canvas, LabelFont, (AreaLeft + AreaRight) / 2, SeriesPlotHeight - labelHeight - 6,
              "1 \u2212 cos \u03B8");
  Text(canvas, LabelFont, 6, AreaTop - labelHeight - 8, "\u0394\u03BB in pm");
}

void DrawPoints(TCanvas& canvas, const MeasurementSeries& series) {
  canvas.Pen.Color = PointColor;
  canvas.Pen.Width = 1;
  canvas.Brush.Color = PointColor;
  for (const MeasurementRow& row : series.Rows()) {
    const int x = Pixel(ColumnOf(row.OneMinusCos));
    const int y = Pixel(RowOf(row.ShiftPm));
    // The + 1 makes the box 7 pixels wide, with the point's own pixel in the middle.
    canvas.Ellipse(x - PointRadius, y - PointRadius, x + PointRadius + 1, y + PointRadius + 1);
  }
}

// From the origin to the right edge, or to the top where the line leaves there first.
void DrawFitLine(TCanvas& canvas, Extended slopePm) {
  Extended xEnd = XMax;
  // Reached only for slopes above 2.5, so a zero slope is never divided by. A slope of 4 ends at x
  // = 1.25, where the line meets 5 pm.
  if (slopePm * XMax > YMaxPm) xEnd = YMaxPm / slopePm;
  WuLine(canvas, LineColor, static_cast<double>(ColumnOf(0)), static_cast<double>(RowOf(0)),
         static_cast<double>(ColumnOf(xEnd)), static_cast<double>(RowOf(slopePm * xEnd)));
}

void DrawMessage(TCanvas& canvas, std::string_view message) {
  canvas.Font = TitleFont;
  const int lineHeight = canvas.TextExtent("M").Y;
  TFont font = TitleFont;
  font.Color = MessageColor;
  int y = 8;
  for (const std::string& line : WrapWords(canvas, message, SeriesPlotWidth - 16)) {
    Text(canvas, font, 8, y, line);
    y += lineHeight;
  }
}

}  // namespace

void DrawSeriesPlot(TBitmap& bitmap, const MeasurementSeries& series,
                    std::string_view decimalSeparator, double scale) {
  bitmap.SetScale(scale);
  bitmap.SetWidth(DeviceLength(SeriesPlotWidth, scale));
  bitmap.SetHeight(DeviceLength(SeriesPlotHeight, scale));
  std::uint32_t* pixels = bitmap.Bits();
  // Runs after both size calls so that it covers the final device size; the cast keeps the product
  // out of int.
  std::fill(pixels, pixels + static_cast<std::size_t>(bitmap.Width()) * bitmap.Height(),
            PixelFromColor(clWhite));
  TCanvas& canvas = bitmap.Canvas();

  DrawAxes(canvas, decimalSeparator);
  DrawPoints(canvas, series);

  const SeriesFit fit = FitThroughOrigin(series);
  switch (fit.Status) {
    case SeriesFit::State::NoPoints:
      DrawMessage(canvas, NoPointsMessage());
      break;
    case SeriesFit::State::OneAngle:
      DrawMessage(canvas, OneAngleMessage());
      break;
    case SeriesFit::State::Slope: {
      DrawFitLine(canvas, fit.SlopePm);
      Text(canvas, TitleFont, 8, 8, SlopeText(fit, decimalSeparator));
      canvas.Font = TitleFont;
      const int below = 8 + canvas.TextExtent("M").Y + 2;
      Text(canvas, LabelFont, 8, below, AcceptedValueText(fit, decimalSeparator));
      break;
    }
  }
}
