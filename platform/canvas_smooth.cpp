// The canvas's smooth shapes: each one a polygon in device coordinates, filled by area
// coverage. Circles are polygons fine enough that no edge strays a hundredth of a pixel.
#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/unit_circle.h"

namespace {

// The largest circle polygon has every step of the table; rings add it twice, arcs add
// their two sides and end caps.
constexpr std::size_t kMaxEdges = 2 * kUnitCircleSteps + 16;

// Steps of the table between the circle's polygon points: as coarse as keeps the largest
// gap between polygon and circle (r (1 - cos(pi / n)), about r pi^2 / 2n^2) below 0.01 px.
int CircleStride(double radius) {
  int stride = kUnitCircleSteps / 32;
  while (stride > 1) {
    const double n = static_cast<double>(kUnitCircleSteps / stride);
    if (radius * 4.934802200544679 / (n * n) < 0.01) break;  // pi^2 / 2
    stride /= 2;
  }
  return stride;
}

}  // namespace

void TCanvas::PrepareForBitmap() {
  raster_.Prepare(bitmap_.Width(), kMaxEdges, bitmap_.Height());
}

double TCanvas::DeviceWidth(double layoutWidth) const {
  return std::max(layoutWidth * bitmap_.Scale(), 1.0);
}

void TCanvas::StrokeSegment(double x0, double y0, double x1, double y1, double width,
                            TColor color) {
  const DevicePoint a = ToDevice(x0, y0);
  const DevicePoint b = ToDevice(x1, y1);
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (!(length > 0)) return;
  const double half = DeviceWidth(width) * 0.5;
  const double nx = -dy / length * half;
  const double ny = dx / length * half;
  const DevicePoint quad[4] = {
      {a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
  raster_.Clear();
  raster_.AddPolygon(quad);
  raster_.Fill(bitmap_, color);
}

void TCanvas::AddCircle(DevicePoint c, double r, bool reversed) {
  const int stride = CircleStride(r);
  DevicePoint previous{c.x + r, c.y};
  for (int k = stride; k <= kUnitCircleSteps; k += stride) {
    const DevicePoint u = UnitCirclePoint(reversed ? -k : k);
    const DevicePoint next{c.x + r * u.x, c.y - r * u.y};
    raster_.AddEdge(previous, next);
    previous = next;
  }
}

void TCanvas::FillDisc(double cx, double cy, double radius, TColor color) {
  const double r = radius * bitmap_.Scale();
  if (!(r > 0)) return;
  raster_.Clear();
  AddCircle(ToDevice(cx, cy), r, false);
  raster_.Fill(bitmap_, color);
}

void TCanvas::StrokeCircle(double cx, double cy, double radius, double width, TColor color) {
  const double outer = radius * bitmap_.Scale();
  const double inner = outer - DeviceWidth(width);
  if (!(outer > 0)) return;
  raster_.Clear();
  const DevicePoint c = ToDevice(cx, cy);
  AddCircle(c, outer, false);
  if (inner > 0) AddCircle(c, inner, true);
  raster_.Fill(bitmap_, color);
}

void TCanvas::StrokeArc(double cx, double cy, double radius, double width, double endAngle,
                        double endCos, double endSin, int side, TColor color) {
  const DevicePoint c = ToDevice(cx, cy);
  const double half = DeviceWidth(width) * 0.5;
  const double middle = radius * bitmap_.Scale();
  const double outer = middle + half;
  const double inner = std::max(middle - half, 0.0);
  const int stride = CircleStride(outer);
  // y grows downwards on the screen: a counterclockwise turn there subtracts the sine.
  const double up = side >= 0 ? -1.0 : 1.0;
  const auto at = [&](double r, double cosine, double sine) {
    return DevicePoint{c.x + r * cosine, c.y + up * r * sine};
  };
  raster_.Clear();
  // Out along the outer edge from angle 0 to the end, back along the inner edge.
  DevicePoint previous = at(outer, 1, 0);
  const DevicePoint start = at(inner, 1, 0);
  int last = 0;
  for (int k = stride; UnitCircleAngle(k) < endAngle; k += stride) {
    const DevicePoint u = UnitCirclePoint(k);
    const DevicePoint next = at(outer, u.x, u.y);
    raster_.AddEdge(previous, next);
    previous = next;
    last = k;
  }
  const DevicePoint outerEnd = at(outer, endCos, endSin);
  const DevicePoint innerEnd = at(inner, endCos, endSin);
  raster_.AddEdge(previous, outerEnd);
  raster_.AddEdge(outerEnd, innerEnd);
  previous = innerEnd;
  for (int k = last; k > 0; k -= stride) {
    const DevicePoint u = UnitCirclePoint(k);
    const DevicePoint next = at(inner, u.x, u.y);
    raster_.AddEdge(previous, next);
    previous = next;
  }
  raster_.AddEdge(previous, start);
  raster_.AddEdge(start, at(outer, 1, 0));
  raster_.Fill(bitmap_, color);
}

void TCanvas::FillPolygon(std::span<const DevicePoint> layoutPoints, TColor color) {
  if (layoutPoints.size() < 3) return;
  raster_.Clear();
  DevicePoint previous = ToDevice(layoutPoints.back().x, layoutPoints.back().y);
  for (const DevicePoint& p : layoutPoints) {
    const DevicePoint next = ToDevice(p.x, p.y);
    raster_.AddEdge(previous, next);
    previous = next;
  }
  raster_.Fill(bitmap_, color);
}

void TCanvas::FillRect(double left, double top, double right, double bottom, TColor color) {
  const DevicePoint corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  FillPolygon(corners, color);
}

namespace {

struct Vector {
  double x, y;
};

// Where the line through p along d meets the line through q along e (not parallel).
DevicePoint Meet(DevicePoint p, Vector d, DevicePoint q, Vector e) {
  const double cross = d.x * e.y - d.y * e.x;
  const double t = ((q.x - p.x) * e.y - (q.y - p.y) * e.x) / cross;
  return {p.x + t * d.x, p.y + t * d.y};
}

}  // namespace

void TCanvas::StrokeChevron(DevicePoint tip, DevicePoint end1, DevicePoint end2, double width,
                            TColor color) {
  const double layoutHalf = DeviceWidth(width) * 0.5 / bitmap_.Scale();
  const Vector d1{end1.x - tip.x, end1.y - tip.y};
  const Vector d2{end2.x - tip.x, end2.y - tip.y};
  const double length1 = std::sqrt(d1.x * d1.x + d1.y * d1.y);
  const double length2 = std::sqrt(d2.x * d2.x + d2.y * d2.y);
  const double cross = d1.x * d2.y - d1.y * d2.x;
  if (!(length1 > 0) || !(length2 > 0) || cross == 0) return;
  // Normals of each arm pointing away from the other arm: the outer sides.
  const double side = cross > 0 ? 1.0 : -1.0;
  const Vector n1{side * d1.y / length1 * layoutHalf, -side * d1.x / length1 * layoutHalf};
  const Vector n2{-side * d2.y / length2 * layoutHalf, side * d2.x / length2 * layoutHalf};
  const DevicePoint outer1{tip.x + n1.x, tip.y + n1.y};
  const DevicePoint outer2{tip.x + n2.x, tip.y + n2.y};
  const DevicePoint inner1{tip.x - n1.x, tip.y - n1.y};
  const DevicePoint inner2{tip.x - n2.x, tip.y - n2.y};
  const DevicePoint mitre = Meet(outer1, d1, outer2, d2);
  const DevicePoint notch = Meet(inner1, d1, inner2, d2);
  const DevicePoint outline[6] = {
      {end1.x + n1.x, end1.y + n1.y}, mitre, {end2.x + n2.x, end2.y + n2.y},
      {end2.x - n2.x, end2.y - n2.y}, notch, {end1.x - n1.x, end1.y - n1.y}};
  FillPolygon(outline, color);
}
