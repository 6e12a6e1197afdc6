// The application icon at 48 pixels and more, drawn smoothly for each size from one design
// on a 256-unit grid. Line widths are chosen in whole or half pixels per size rather than
// scaled, so thin parts stay visible at 48 pixels and do not turn heavy at 256, and the
// smaller sizes leave out the finer parts.
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cmath>
#include <stdexcept>

#include "pictures/maker/icon_design.h"

namespace {

// Turns one set of shapes in grid units into a bitmap or an SVG document. StyleFor picks the line
// widths and optional parts for a size, and Along, ArrowHead and Ray supply the same geometry to
// both outputs. MakeLargeIconPicture scales its painter by size / 256, while MakeIconSvg writes
// grid units directly. Both draw back to front: tile, angle mark, rays, arrowhead, recoil track,
// then the balls. A change to the drawing steps of one has to be repeated in the other.
constexpr double kGrid = 256.0;
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;

// The design, in grid units.
const QRectF kTile(8, 8, 240, 240);
constexpr double kTileRadius = 36;
const QPointF kIncomingFrom(24, 152);
// Lies 2 units inside the electron disc, whose left edge is at 144 - 34 = 110, so the disc drawn
// later hides the ray's flat end.
const QPointF kIncomingTo(112, 152);
const QPointF kPhotonCentre(64, 152);
constexpr double kPhotonRadius = 26;
const QPointF kElectronCentre(144, 152);
constexpr double kElectronRadius = 34;
constexpr double kScatterAngle = 50 * kDegree;  // above the forward direction
constexpr double kRecoilAngle = 35 * kDegree;   // below it
constexpr double kArrowLength = 34;
constexpr double kArrowHalfWidth = 16;
constexpr double kAngleMarkRadius = 64;

// The point at this distance from the electron's centre, the angle in radians from the forward
// direction: Along(0, 100) is (244, 152).
QPointF Along(double angle, double distance) {
  // Screen rows grow downwards: a positive angle points up.
  return kElectronCentre + QPointF(std::cos(angle), -std::sin(angle)) * distance;
}

// Starts 40 units from the centre, just beyond the largest disc radius in kStyles, 34 * 1.15 =
// 39.1.
const QPointF kScatteredFrom = Along(kScatterAngle, kElectronRadius + 6);
// About (227.6, 52.4). This tip and kRecoilTo must stay inside the tile, which ends at 248.
const QPointF kScatteredTip = Along(kScatterAngle, 130);
const QPointF kRecoilFrom = Along(-kRecoilAngle, kElectronRadius + 8);
const QPointF kRecoilTo = Along(-kRecoilAngle, 104);

// What one size shows and how strong its lines are, in pixels of that size.
struct LargeStyle {
  int size;
  double rayWidth;
  double rimWidth;
  double frameWidth;
  double recoilWidth;
  bool highlights;   // light spots that make the balls round
  bool angleMark;    // the forward direction and the arc of the scattering angle
  bool waves;        // the photons as waves, the scattered one with the longer wavelength
  // Bounded by the gap between the balls: at 1.15 their edges lie at 93.9 and 104.9, 11 units or
  // about 2 pixels at size 48, and the outer halves of the two rims take 1 of these.
  double ballScale;  // the balls a little larger where the icon is small
};

// One row for each size that can be drawn. MakeIconSvg looks up the 256 row too, so that row has
// to remain.
const LargeStyle kStyles[] = {
    {48, 3, 1, 1, 1.5, false, false, false, 1.15},
    {64, 4, 1.5, 1.5, 2, true, false, false, 1.1},
    {128, 7, 2.5, 3, 3, true, true, false, 1.0},
    {256, 14, 4, 6, 5, true, true, true, 1.0},
};

// Matches the size exactly, without falling back to the nearest row: 96 throws just as 32 does.
const LargeStyle& StyleFor(int size) {
  for (const LargeStyle& style : kStyles) {
    if (style.size == size) return style;
  }
  throw std::invalid_argument("no large icon style for this size");
}

// A triangle 34 units long and 32 wide, pointing along the scattering angle. The tip comes first,
// then the two base corners; across is along turned by a right angle.
QPolygonF ArrowHead() {
  const QPointF along(std::cos(kScatterAngle), -std::sin(kScatterAngle));
  const QPointF across(-along.y(), along.x());
  const QPointF base = kScatteredTip - along * kArrowLength;
  return QPolygonF(
      {kScatteredTip, base + across * kArrowHalfWidth, base - across * kArrowHalfWidth});
}

constexpr double kScatteredWavelength = 24;
constexpr double kWaveAmplitude = 10;
constexpr double kWaveWidthShare = 0.45;  // of the straight ray's width

// A ray from one point to another, straight or as a wave packet along that line that
// starts and ends on the line.
QPolygonF Ray(const QPointF& from, const QPointF& to, bool wave, double wavelength) {
  // A straight ray needs just its two ends and ignores the wavelength. A wave needs two different
  // points and a wavelength other than zero, since both are divisors below.
  if (!wave) return QPolygonF({from, to});
  const QPointF step = to - from;
  const double length = std::hypot(step.x(), step.y());
  const QPointF across(-step.y() / length, step.x() / length);
  QPolygonF points;
  // Samples the sine once per grid unit, 24 points to a wavelength of 24, which is dense enough
  // for the joined segments to look curved at 256 pixels.
  for (double travelled = 0; travelled <= length; travelled += 1.0) {
    const double offset =
        kWaveAmplitude * std::sin(2 * 3.14159265358979323846 * travelled / wavelength);
    points << from + step * (travelled / length) + across * offset;
  }
  return points;
}

// Straight at every size: the style's waves flag reaches only the scattered ray, so the wavelength
// of 0 is not read.
QPolygonF IncomingRay() {
  return Ray(kIncomingFrom, kIncomingTo, false, 0);
}

// A straight ray ends inside the arrowhead, so that its flat end does not show; a wave
// ends at the arrowhead's base.
QPolygonF ScatteredRay(bool wave) {
  const QPointF along =
      (kScatteredTip - kScatteredFrom) /
      std::hypot(kScatteredTip.x() - kScatteredFrom.x(), kScatteredTip.y() - kScatteredFrom.y());
  // Measured from the electron's centre, the wave stops at 130 - 34 = 96 units and the straight
  // ray at about 118.7.
  const double intoTheHead = wave ? kArrowLength : kArrowLength / 3;
  return Ray(kScatteredFrom, kScatteredTip - along * intoTheHead, wave, kScatteredWavelength);
}

QColor Highlight() {
  return QColor(255, 255, 255, 150);
}

// Gives #rrggbb without alpha, so a translucent colour needs its opacity written separately in the
// SVG.
QString Hex(const QColor& colour) {
  return colour.name(QColor::HexRgb);
}

}  // namespace

QImage MakeLargeIconPicture(int size) {
  const LargeStyle& style = StyleFor(size);
  // Converts pixel widths to grid units, which the painter's scale then undoes: a 3 pixel ray at
  // size 48 is 3 * 5.33 = 16 units and comes out 3 pixels wide again.
  const double unitsPerPixel = kGrid / size;
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.scale(size / kGrid, size / kGrid);
  const auto pen = [&](const QColor& colour, double pixels) {
    return QPen(colour, pixels * unitsPerPixel, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
  };

  // The frame's stroke lies inside the tile's outline.
  const double frame = style.frameWidth * unitsPerPixel;
  painter.setPen(pen(IconColours::Frame, style.frameWidth));
  painter.setBrush(IconColours::Ground);
  // Inset by half the stroke, because a pen is centred on its path. At 256 the frame is 6, so the
  // path runs from 11 to 245 with radius 33, and the stroke's outer edge returns to 8, 248 and
  // radius 36.
  painter.drawRoundedRect(kTile.adjusted(frame / 2, frame / 2, -frame / 2, -frame / 2),
                          kTileRadius - frame / 2, kTileRadius - frame / 2);

  if (style.angleMark) {
    painter.setPen(QPen(IconColours::AngleMark, style.rimWidth * unitsPerPixel / 1.5, Qt::DashLine,
                        Qt::FlatCap));
    painter.drawLine(Along(0, kElectronRadius + 6), Along(0, 100));
    painter.setPen(pen(IconColours::AngleMark, style.rimWidth / 1.5));
    painter.setBrush(Qt::NoBrush);
    const QRectF arcBox(kElectronCentre - QPointF(kAngleMarkRadius, kAngleMarkRadius),
                        QSizeF(2 * kAngleMarkRadius, 2 * kAngleMarkRadius));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from the right: 50 degrees are 800.
    // Rounding keeps a quotient just below 800 from being cut to 799.
    painter.drawArc(arcBox, 0, static_cast<int>(std::lround(kScatterAngle / kDegree * 16)));
  }

  painter.setPen(pen(IconColours::IncomingRay, style.rayWidth));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolyline(IncomingRay());
  // The wave is drawn thinner than a straight ray, 14 * 0.45 = 6.3 pixels at 256, so that its
  // turns stay apart.
  painter.setPen(pen(IconColours::ScatteredRay,
                     style.waves ? style.rayWidth * kWaveWidthShare : style.rayWidth));
  painter.drawPolyline(ScatteredRay(style.waves));
  painter.setPen(Qt::NoPen);
  painter.setBrush(IconColours::ScatteredRay);
  painter.drawPolygon(ArrowHead());
  painter.setPen(pen(IconColours::RecoilTrack, style.recoilWidth));
  painter.drawLine(kRecoilFrom, kRecoilTo);

  for (const auto& [centre, radius, fill, rim] :
       {std::tuple{kElectronCentre, kElectronRadius * style.ballScale, IconColours::Electron,
                   IconColours::ElectronRim},
        std::tuple{kPhotonCentre, kPhotonRadius * style.ballScale, IconColours::Photon,
                   IconColours::PhotonRim}}) {
    // Set for each ball, since the highlight of the one before leaves no pen and a white brush.
    painter.setPen(pen(rim, style.rimWidth));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
    if (style.highlights) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(Highlight());
      // Shifted up and left. Its far edge is 0.35 * 1.414 + 0.28 = 0.775 radii from the centre, so
      // it stays inside the ball.
      painter.drawEllipse(centre - QPointF(radius, radius) * 0.35, radius * 0.28, radius * 0.28);
    }
  }
  painter.end();
  // Painting used premultiplied alpha; the result carries plain alpha.
  return icon.convertToFormat(QImage::Format_ARGB32);
}

QByteArray MakeIconSvg() {
  // At 256 one pixel is one grid unit, so the style's widths go into the SVG unconverted. Of the
  // flags only waves is read here: the angle mark and highlights are written regardless, and
  // ballScale is left out, being 1 in this row.
  const LargeStyle& style = StyleFor(static_cast<int>(kGrid));
  const auto point = [](const QPointF& p) {
    return QStringLiteral("%1,%2").arg(p.x(), 0, 'f', 1).arg(p.y(), 0, 'f', 1);
  };
  // Each arg fills the lowest marker left, so the order of the calls is the order of the numbers.
  // Numbers get a decimal point in any locale.
  const auto line = [&](const QPointF& from, const QPointF& to, const QColor& colour, double width,
                        const QString& extra = {}) {
    return QStringLiteral(
               "  <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" "
               "stroke-width=\"%6\"%7/>\n")
        .arg(from.x(), 0, 'f', 1)
        .arg(from.y(), 0, 'f', 1)
        .arg(to.x(), 0, 'f', 1)
        .arg(to.y(), 0, 'f', 1)
        .arg(Hex(colour))
        .arg(width)
        .arg(extra);
  };
  const auto ball = [&](const QPointF& centre, double radius, const QColor& fill,
                        const QColor& rim) {
    // The same shift and size as the bitmap's highlight; the opacity 0.59 is Highlight's alpha,
    // 150 / 255.
    const QPointF spot = centre - QPointF(radius, radius) * 0.35;
    return QStringLiteral(
               "  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\" stroke=\"%5\" "
               "stroke-width=\"%6\"/>\n"
               "  <circle cx=\"%7\" cy=\"%8\" r=\"%9\" fill=\"#ffffff\" fill-opacity=\"0.59\"/>\n")
        .arg(centre.x())
        .arg(centre.y())
        .arg(radius)
        .arg(Hex(fill), Hex(rim))
        .arg(style.rimWidth)
        .arg(spot.x(), 0, 'f', 1)
        .arg(spot.y(), 0, 'f', 1)
        .arg(radius * 0.28, 0, 'f', 2);
  };

  const double frame = style.frameWidth;
  const double markWidth = style.rimWidth / 1.5;
  const QPointF arcStart = Along(0, kAngleMarkRadius);
  const QPointF arcEnd = Along(kScatterAngle, kAngleMarkRadius);
  const QPolygonF arrow = ArrowHead();
  QString svg = QStringLiteral(
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                    "viewBox=\"0 0 256 256\">\n"
                    "  <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" rx=\"%3\" fill=\"%4\" "
                    "stroke=\"%5\" stroke-width=\"%6\"/>\n")
                    .arg(kTile.x() + frame / 2)
                    .arg(kTile.width() - frame)
                    .arg(kTileRadius - frame / 2)
                    .arg(Hex(IconColours::Ground), Hex(IconColours::Frame))
                    .arg(frame);
  // Dashes and gaps are both two line widths long: 4 / 1.5 * 2 = 5.33 units.
  svg += line(Along(0, kElectronRadius + 6), Along(0, 100), IconColours::AngleMark, markWidth,
              QStringLiteral(" stroke-dasharray=\"%1\"").arg(markWidth * 2, 0, 'f', 2));
  // The flags 0 0 pick the short arc, anticlockwise on screen, from (208, 152) up to about (185.1,
  // 103.0). A scattering angle above 180 degrees would need the first flag set.
  svg += QStringLiteral(
             "  <path d=\"M %1 A %2 %2 0 0 0 %3\" fill=\"none\" stroke=\"%4\" "
             "stroke-width=\"%5\"/>\n")
             .arg(point(arcStart))
             .arg(kAngleMarkRadius)
             .arg(point(arcEnd), Hex(IconColours::AngleMark))
             .arg(markWidth, 0, 'f', 2);
  // Without fill="none" an SVG viewer would fill the area enclosed by the wave in black.
  const auto ray = [&](const QPolygonF& points, const QColor& colour, double width) {
    QString list;
    for (const QPointF& p : points) list += point(p) + QLatin1Char(' ');
    return QStringLiteral(
               "  <polyline points=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"%3\" "
               "stroke-linejoin=\"round\"/>\n")
        .arg(list.trimmed(), Hex(colour))
        .arg(width);
  };
  svg += ray(IncomingRay(), IconColours::IncomingRay, style.rayWidth);
  svg += ray(ScatteredRay(style.waves), IconColours::ScatteredRay,
             style.waves ? style.rayWidth * kWaveWidthShare : style.rayWidth);
  svg +=
      QStringLiteral("  <polygon points=\"%1 %2 %3\" fill=\"%4\"/>\n")
          .arg(point(arrow[0]), point(arrow[1]), point(arrow[2]), Hex(IconColours::ScatteredRay));
  svg += line(kRecoilFrom, kRecoilTo, IconColours::RecoilTrack, style.recoilWidth);
  // Written after the lines, as SVG paints in document order and the discs must cover the incoming
  // ray.
  svg += ball(kElectronCentre, kElectronRadius, IconColours::Electron, IconColours::ElectronRim);
  svg += ball(kPhotonCentre, kPhotonRadius, IconColours::Photon, IconColours::PhotonRim);
  svg += QStringLiteral("</svg>\n");
  return svg.toUtf8();
}
