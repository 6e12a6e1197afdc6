#include "draw/setup_view.h"

#include <cassert>
#include <cmath>

#include "draw/view_labels.h"
#include "draw/view_palette.h"
#include "model/physics/constants.h"
#include "model/physics/extended.h"

namespace {

constexpr int Pivot = 209;  // column and row of the arm's pivot, on the beam axis
constexpr Extended ArmLength = 160;
constexpr Extended ArcRadius = 60;
constexpr Extended ArcAngleStep = Extended(0xa.3d70a3d70a3d70ap-10L);  // 0.01
constexpr int SpectrometerHalfBox = 5;
constexpr int LabelLeftOfArmEnd = 47;
constexpr int LabelAboveArmEnd = 22;

int Round(Extended v) {
  return static_cast<int>(RoundToEvenInt64(v));
}

}  // namespace

SetupGeometry ComputeSetupGeometry(int anglePosition) {
  assert(anglePosition >= AnglePositionMin && anglePosition <= AnglePositionMax);
  SetupGeometry g;
  // The slider's top is its minimum, so the arm turns upwards (counterclockwise) for
  // negative positions.
  g.a = static_cast<double>((-anglePosition * Pi) / 180);
  g.f = g.a >= 0 ? 1 : -1;
  const Extended a = g.a;
  g.X = Pivot + Round(Cos(a) * ArmLength);
  g.Y = Pivot - Round(Sin(a) * ArmLength);
  return g;
}

namespace {

// The arc's angles g run 0, 0.01, 0.02, ... whatever the arm's angle, which only decides
// where they stop; so their offsets from the pivot are computed once for the widest arc.
// Each extended sine and cosine beyond a quarter turn costs a slow argument reduction,
// which made the arc the dearest part of the view.
struct ArcOffset {
  double g;
  int dx;  // Round(cos g · 60)
  int dy;  // Round(sin g · 60), upwards
};

std::vector<ArcOffset> ComputeArcOffsets() {
  const double widest = std::fabs(ComputeSetupGeometry(AnglePositionMax).a);
  std::vector<ArcOffset> steps;
  double g = 0;
  for (;;) {
    const Extended angle = g;
    steps.push_back({g, Round(Cos(angle) * ArcRadius), Round(Sin(angle) * ArcRadius)});
    // The first step beyond the widest arc ends every arc, so it stays in the table.
    if (!(widest >= g)) break;
    // Summed in extended precision, stored back as a double: the count of points depends
    // on exactly this rounding.
    g = static_cast<double>(Extended(g) + ArcAngleStep);
  }
  return steps;
}

const std::vector<ArcOffset>& ArcOffsets() {
  static const std::vector<ArcOffset> steps = ComputeArcOffsets();
  return steps;
}

}  // namespace

namespace {

// Visits the arc's pixels in the order they are set, without building a list.
template <typename Visit>
void ForEachArcPoint(const SetupGeometry& geometry, Visit visit) {
  const std::vector<ArcOffset>& steps = ArcOffsets();
  const double magnitude = std::fabs(geometry.a);
  assert(magnitude < steps.back().g);
  std::size_t k = 0;
  do {
    visit(TPoint{Pivot + steps[k].dx, Pivot - geometry.f * steps[k].dy});
    ++k;
  } while (magnitude >= steps[k].g);
}

}  // namespace

std::vector<TPoint> SetupArcPoints(const SetupGeometry& geometry) {
  std::vector<TPoint> points;
  ForEachArcPoint(geometry, [&points](TPoint p) { points.push_back(p); });
  return points;
}

namespace {

// The same view at a scale other than 1: the same parts in the same order, placed from the
// unrounded arm angle, as smooth shapes. Pixel (i, j) of the view at scale 1 has its centre
// at (i + 0.5, j + 0.5) in the canvas's continuous layout coordinates.
void DrawSetupViewSmooth(TBitmap& setup, const PackedPicture& background, int anglePosition) {
  const SetupGeometry g = ComputeSetupGeometry(anglePosition);
  TCanvas& canvas = setup.Canvas();
  setup.RestoreBackground(background);

  const Extended a = g.a;
  const double armEndX = static_cast<double>(Pivot + Cos(a) * ArmLength);
  const double armEndY = static_cast<double>(Pivot - Sin(a) * ArmLength);
  const double centre = Pivot + 0.5;

  // The spectrometer: a white disc in a 2-pixel black ring about the arm's end.
  const ViewPalette& colours = CurrentViewPalette();
  canvas.FillDisc(armEndX + 0.5, armEndY + 0.5, SpectrometerHalfBox - 1, clWhite);
  canvas.StrokeCircle(armEndX + 0.5, armEndY + 0.5, SpectrometerHalfBox, 2,
                      colours.SpectrometerRing);
  canvas.StrokeSegment(centre, centre, armEndX + 0.5, armEndY + 0.5, 1, colours.Arm);

  canvas.Brush.Color = SpectrometerLabel.BrushColor;
  canvas.Font = FittedLabelFont(SpectrometerLabel);
  canvas.TextOutAt(armEndX - LabelLeftOfArmEnd, armEndY - LabelAboveArmEnd,
                   ShownText(SpectrometerLabel));

  const Extended magnitude = g.a >= 0 ? a : -a;
  canvas.StrokeArc(centre, centre, static_cast<double>(ArcRadius), 1,
                   static_cast<double>(magnitude), static_cast<double>(Cos(magnitude)),
                   static_cast<double>(Sin(magnitude)), g.f, colours.Arm);
}

}  // namespace

void DrawSetupView(TBitmap& setup, const PackedPicture& background, int anglePosition) {
  if (setup.Scale() != 1) {
    DrawSetupViewSmooth(setup, background, anglePosition);
    return;
  }
  const SetupGeometry g = ComputeSetupGeometry(anglePosition);
  TCanvas& canvas = setup.Canvas();
  const ViewPalette& colours = CurrentViewPalette();

  canvas.Pen.Color = colours.SpectrometerRing;
  canvas.Pen.Width = 2;
  // Only where the previous view touched it: the rest still shows the background.
  setup.RestoreBackground(background);

  // The spectrometer; its inside takes the brush, which is white on this canvas always.
  canvas.Ellipse(g.X - SpectrometerHalfBox, g.Y - SpectrometerHalfBox, g.X + SpectrometerHalfBox,
                 g.Y + SpectrometerHalfBox);

  canvas.Pen.Color = colours.Arm;
  canvas.Pen.Width = 1;
  canvas.MoveTo(Pivot, Pivot);
  canvas.LineTo(g.X, g.Y);

  canvas.Brush.Color = SpectrometerLabel.BrushColor;
  canvas.Font = FittedLabelFont(SpectrometerLabel);
  canvas.TextOut(g.X - LabelLeftOfArmEnd, g.Y - LabelAboveArmEnd, ShownText(SpectrometerLabel));

  // Set last, so the arc lies over the arm, the label's box and the background alike.
  const TColor arc = colours.Arm;
  ForEachArcPoint(g, [&canvas, arc](TPoint p) { canvas.SetPixel(p.X, p.Y, arc); });
}
