#include "draw/momentum_diagram.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>

#include "draw/view_labels.h"
#include "draw/view_palette.h"
#include "model/physics/constants.h"
#include "model/physics/extended.h"

namespace {

constexpr int AxisRow = 170;
constexpr int OriginX = 240;  // the vectors' common origin, the bitmap's centre
constexpr int DiscCentreX = 158;
constexpr int IncomingBallX = 30;
constexpr int ArrowEndX = 80;
constexpr int ArrowBarbX = 74;
constexpr int LabelX = 12;
constexpr int LabelAboveBall = 40;
// The ball radius grows as the energy ratio to this power.
constexpr Extended BallRadiusExponent = Extended(0xe.147ae147ae147aep-5L);  // 0.44

// Nearest integer with ties to even, as a 32-bit pixel value.
int RoundToPixel(Extended v) {
  const Extended rounded = RoundToEven(v);
  assert(rounded >= std::numeric_limits<std::int32_t>::min() &&
         rounded <= std::numeric_limits<std::int32_t>::max());
  return static_cast<int>(rounded);
}

void Line(TCanvas& canvas, int x0, int y0, int x1, int y1) {
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x1, y1);
}

}  // namespace

DiagramGeometry ComputeDiagramGeometry(const ScatterState& state, int zoom) {
  assert(zoom >= ZoomPositionMin && zoom <= ZoomPositionMax);
  assert(state.MirrorSign == 1 || state.MirrorSign == -1);
  assert(state.RestEnergyPercent > 0);
  assert(state.EnergyPercent > 0);
  assert(state.ElectronAngleSin >= -1 && state.ElectronAngleSin <= 1);

  const Extended z = zoom;
  const Extended s = state.ElectronAngleSin;
  const int M = state.MirrorSign;
  const Extended q = state.EnergyPercent / state.RestEnergyPercent;

  DiagramGeometry g;
  g.A = RoundToPixel(z * state.SourceMomentum);
  const Extended photonLength = z * state.PhotonMomentum;
  g.Bx = RoundToPixel(Cos(state.ScatterAngle) * photonLength);
  g.By = RoundToPixel(Sin(state.ScatterAngle) * photonLength);
  const Extended electronLength = z * state.ElectronMomentum;
  g.Cx = RoundToPixel(Cos(state.ElectronAngle) * electronLength);
  g.Cy = RoundToPixel(s * electronLength);
  // The ball radius grows slower than the energy, so 55 keV and 800 keV balls both fit.
  g.a = static_cast<double>(20 * Power(q, BallRadiusExponent));
  g.R = RoundToPixel(g.a);
  g.H = M * RoundToPixel((20 * q + 20) * s);
  // The contact ball's centre sits 20 + a from the disc's centre: the two touch.
  const Extended contactDistance = 20 + Extended(g.a);
  g.Gx = RoundToPixel(DiscCentreX - Sqrt(1 - s * s) * contactDistance);
  g.Gy = M * RoundToPixel(s * contactDistance);
  return g;
}

void DrawBall(TCanvas& canvas, int X, int Y, int R, int PenWidth, TColor PenColor,
              std::uint8_t Flag) {
  canvas.Pen.Color = PenColor;
  canvas.Pen.Width = PenWidth;
  // Filled with whatever brush is current; the flood fill below then paints the inside.
  canvas.Ellipse(X - R, AxisRow - Y + R, X + R, AxisRow - Y - R);
  canvas.Brush.Color =
      Flag == 1 ? CurrentViewPalette().IncomingFill : CurrentViewPalette().ContactFill;
  canvas.FloodFill(X, AxisRow - Y, PenColor, TFillStyle::fsBorder);
}

namespace {

// The geometry of ComputeDiagramGeometry before any rounding, for the smooth drawing.
struct SmoothDiagramGeometry {
  double A, Bx, By, Cx, Cy, a, H, Gx, Gy;
};

SmoothDiagramGeometry ComputeSmoothDiagramGeometry(const ScatterState& state, int zoom) {
  const Extended z = zoom;
  const Extended s = state.ElectronAngleSin;
  const int M = state.MirrorSign;
  const Extended q = state.EnergyPercent / state.RestEnergyPercent;
  const Extended photonLength = z * state.PhotonMomentum;
  const Extended electronLength = z * state.ElectronMomentum;
  const Extended a = 20 * Power(q, BallRadiusExponent);
  const Extended contactDistance = 20 + a;
  return {static_cast<double>(z * state.SourceMomentum),
          static_cast<double>(Cos(state.ScatterAngle) * photonLength),
          static_cast<double>(Sin(state.ScatterAngle) * photonLength),
          static_cast<double>(Cos(state.ElectronAngle) * electronLength),
          static_cast<double>(s * electronLength),
          static_cast<double>(a),
          static_cast<double>(M * ((20 * q + 20) * s)),
          static_cast<double>(DiscCentreX - Sqrt(1 - s * s) * contactDistance),
          static_cast<double>(M * (s * contactDistance))};
}

// Where the centre of a pen's stroke lies across a line through pixel p at scale 1: a nib
// of width w reaches w / 2 pixels before its pixel and w - 1 - w / 2 after it.
double StrokeCentre(double p, int penWidth) {
  const int before = penWidth / 2;
  const int after = penWidth - 1 - before;
  return p + 0.5 + (after - before) * 0.5;
}

void SmoothLine(TCanvas& canvas, double x0, double y0, double x1, double y1, int penWidth,
                TColor color) {
  canvas.StrokeSegment(StrokeCentre(x0, penWidth), StrokeCentre(y0, penWidth),
                       StrokeCentre(x1, penWidth), StrokeCentre(y1, penWidth), penWidth, color);
}

// The ball of DrawBall as a smooth disc: filled, then its ring over the fill's edge. Its
// box at scale 1 runs from X - R to X + R, so its centre is the corner (X, row).
void SmoothBall(TCanvas& canvas, double X, double Y, double R, int penWidth, TColor penColor,
                TColor fill) {
  canvas.FillDisc(X, AxisRow - Y, R - penWidth * 0.5, fill);
  canvas.StrokeCircle(X, AxisRow - Y, R, penWidth, penColor);
}

// The same diagram at a scale other than 1: the same parts in the same order from the
// unrounded geometry, as smooth shapes.
void DrawMomentumDiagramSmooth(TBitmap& diagram, const PackedPicture& background,
                               const ScatterState& state, int zoom, ScatteredParts parts) {
  const SmoothDiagramGeometry g = ComputeSmoothDiagramGeometry(state, zoom);
  const int M = state.MirrorSign;
  const double sourceTipX = OriginX + g.A;
  const double photonTipX = OriginX + g.Bx;
  const double photonTipY = AxisRow - M * g.By;
  const double electronTipX = OriginX + g.Cx;
  const double electronTipY = AxisRow + M * g.Cy;

  TCanvas& canvas = diagram.Canvas();
  diagram.RestoreBackground(background);

  // A 1-pixel line from column 1 to column 138 at scale 1 covers columns 1..137.
  const ViewPalette& colours = CurrentViewPalette();
  SmoothLine(canvas, 0.5, AxisRow, 137.5, AxisRow, 1, colours.Axis);
  SmoothLine(canvas, 177.5, AxisRow, 479.5, AxisRow, 1, colours.Axis);

  SmoothLine(canvas, OriginX, AxisRow, sourceTipX, AxisRow, 2, colours.SourceVector);
  if (parts == ScatteredParts::Shown) {
    SmoothLine(canvas, OriginX, AxisRow, photonTipX, photonTipY, 2, colours.PhotonVector);
    SmoothLine(canvas, OriginX, AxisRow, electronTipX, electronTipY, 2, colours.ElectronVector);

    SmoothLine(canvas, sourceTipX, AxisRow, electronTipX, electronTipY, 1, colours.Construction);
    SmoothLine(canvas, sourceTipX, AxisRow, photonTipX, photonTipY, 1, colours.Construction);
  }

  SmoothBall(canvas, IncomingBallX, g.H, g.a, 2, colours.SourceVector, colours.IncomingFill);
  SmoothBall(canvas, g.Gx, g.Gy, g.a, 1, colours.Construction, colours.ContactFill);

  // The arrow: its shaft and two barbs meet at the tip.
  const double arrowRow = AxisRow - g.H;
  SmoothLine(canvas, IncomingBallX, arrowRow, ArrowEndX, arrowRow, 1, colours.SourceVector);
  SmoothLine(canvas, ArrowEndX, arrowRow, ArrowBarbX, arrowRow + 6, 1, colours.SourceVector);
  SmoothLine(canvas, ArrowEndX, arrowRow, ArrowBarbX, arrowRow - 6, 1, colours.SourceVector);

  canvas.Brush.Color = PhotonLabel.BrushColor;
  canvas.Font = FittedLabelFont(PhotonLabel);
  canvas.TextOutAt(LabelX, AxisRow - LabelAboveBall - g.H, ShownText(PhotonLabel));
}

}  // namespace

void DrawMomentumDiagram(TBitmap& diagram, const PackedPicture& background,
                         const ScatterState& state, int zoom, ScatteredParts parts) {
  if (diagram.Scale() != 1) {
    DrawMomentumDiagramSmooth(diagram, background, state, zoom, parts);
    return;
  }
  const DiagramGeometry g = ComputeDiagramGeometry(state, zoom);
  const int M = state.MirrorSign;
  const int sourceTipX = OriginX + g.A;
  const int photonTipX = OriginX + g.Bx;
  const int photonTipY = AxisRow - M * g.By;
  const int electronTipX = OriginX + g.Cx;
  const int electronTipY = AxisRow + M * g.Cy;

  TCanvas& canvas = diagram.Canvas();
  // Only where the previous diagram touched it: the rest still shows the background.
  diagram.RestoreBackground(background);

  // The axis stops at the disc's rim on both sides.
  const ViewPalette& colours = CurrentViewPalette();
  canvas.Pen.Width = 1;
  canvas.Pen.Color = colours.Axis;
  Line(canvas, 1, AxisRow, 138, AxisRow);
  Line(canvas, 178, AxisRow, 480, AxisRow);

  canvas.Pen.Width = 2;
  canvas.Pen.Color = colours.SourceVector;
  Line(canvas, OriginX, AxisRow, sourceTipX, AxisRow);
  if (parts == ScatteredParts::Shown) {
    canvas.Pen.Color = colours.PhotonVector;
    Line(canvas, OriginX, AxisRow, photonTipX, photonTipY);
    canvas.Pen.Color = colours.ElectronVector;
    Line(canvas, OriginX, AxisRow, electronTipX, electronTipY);

    // Construction lines closing the vector figure.
    canvas.Pen.Color = colours.Construction;
    canvas.Pen.Width = 1;
    Line(canvas, sourceTipX, AxisRow, electronTipX, electronTipY);
    Line(canvas, sourceTipX, AxisRow, photonTipX, photonTipY);
  }

  // The brush is white here (fresh canvas, or the contact ball of the previous call), so
  // the incoming ball first covers what lies under it before turning silver.
  DrawBall(canvas, IncomingBallX, g.H, g.R, 2, colours.SourceVector, 1);
  canvas.Brush.Color = clWhite;
  DrawBall(canvas, g.Gx, g.Gy, g.R, 1, colours.Construction, 0);

  const int arrowRow = AxisRow - g.H;
  canvas.Pen.Width = 1;
  canvas.Pen.Color = colours.SourceVector;
  canvas.MoveTo(IncomingBallX, arrowRow);
  canvas.LineTo(ArrowEndX, arrowRow);
  canvas.LineTo(ArrowBarbX, arrowRow + 6);
  Line(canvas, ArrowEndX, arrowRow, ArrowBarbX, arrowRow - 6);

  // The brush is white after the contact ball, as the label list says; the font is the
  // canvas's first one unless a language's label needs a smaller one.
  assert(canvas.Brush.Color == PhotonLabel.BrushColor);
  canvas.Font = FittedLabelFont(PhotonLabel);
  canvas.TextOut(LabelX, AxisRow - LabelAboveBall - g.H, ShownText(PhotonLabel));
}
