#include "draw/setup_view.h"

#include <cassert>
#include <cmath>

#include "model/constants.h"

namespace {

constexpr int Pivot = 209;  // column and row of the arm's pivot, on the beam axis
constexpr long double ArmLength = 160;
constexpr long double ArcRadius = 60;
constexpr long double ArcStep = 0.01L;
constexpr int SpectrometerHalfBox = 5;
constexpr int LabelLeftOfArmEnd = 47;
constexpr int LabelAboveArmEnd = 22;

int Round(long double v) {
  return static_cast<int>(std::lrint(v));
}

}  // namespace

SetupGeometry ComputeSetupGeometry(int anglePosition) {
  assert(anglePosition >= AnglePositionMin && anglePosition <= AnglePositionMax);
  SetupGeometry g;
  // The slider's top is its minimum, so the arm turns upwards (counterclockwise) for
  // negative positions.
  g.a = static_cast<double>((-anglePosition * Pi) / 180);
  g.f = g.a >= 0 ? 1 : -1;
  const long double a = g.a;
  g.X = Pivot + Round(std::cos(a) * ArmLength);
  g.Y = Pivot - Round(std::sin(a) * ArmLength);
  return g;
}

std::vector<TPoint> SetupArcPoints(const SetupGeometry& geometry) {
  std::vector<TPoint> points;
  const double magnitude = std::fabs(geometry.a);
  points.reserve(static_cast<std::size_t>(magnitude / 0.01) + 2);
  double g = 0;
  do {
    const long double angle = g;
    points.push_back({Pivot + Round(std::cos(angle) * ArcRadius),
                      Pivot - geometry.f * Round(std::sin(angle) * ArcRadius)});
    // Summed in extended precision, stored back as a double: the count of points
    // depends on exactly this rounding.
    g = static_cast<double>(static_cast<long double>(g) + ArcStep);
  } while (magnitude >= g);
  return points;
}

void DrawSetupView(TBitmap& setup, const TBitmap& background, int anglePosition) {
  const SetupGeometry g = ComputeSetupGeometry(anglePosition);
  TCanvas& canvas = setup.Canvas();

  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 2;
  canvas.Draw(0, 0, background);

  // The spectrometer; its inside takes the brush, which is white on this canvas always.
  canvas.Ellipse(g.X - SpectrometerHalfBox, g.Y - SpectrometerHalfBox, g.X + SpectrometerHalfBox,
                 g.Y + SpectrometerHalfBox);

  canvas.Pen.Color = clGray;
  canvas.Pen.Width = 1;
  canvas.MoveTo(Pivot, Pivot);
  canvas.LineTo(g.X, g.Y);

  canvas.Brush.Color = clWhite;
  canvas.Font.Size = 10;
  canvas.Font.Style = TFontStyles{.Bold = true, .Italic = false};
  canvas.TextOut(g.X - LabelLeftOfArmEnd, g.Y - LabelAboveArmEnd, "Spektrometer");

  // Set last, so the arc lies over the arm, the label's box and the background alike.
  for (const TPoint& p : SetupArcPoints(g)) canvas.SetPixel(p.X, p.Y, clGray);
}
