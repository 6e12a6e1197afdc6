#include "draw/spectrum_view.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>

#include "draw/view_palette.h"
#include "draw/wu_line.h"
#include "model/physics/clear_of_half.h"
#include "model/physics/extended.h"
#include "model/physics/number_format.h"
#include "model/physics/spectrum_in_double.h"
#include "platform/bitmap.h"
#include "platform/packed_picture.h"

static_assert(StandardViewPalette.Curve == SpectrumCurveColor,
              "the standard profile draws the curve in its usual colour");

namespace {

// Row of intensity 0 and pixels per peak height; 25 columns per picometre.
constexpr Extended AxisRow = 220;
constexpr Extended PeakHeight = 200;
constexpr Extended ColumnsPerPm = 25;

struct CurvePoint {
  std::int64_t x;
  std::int64_t y;
};

// Multiply before dividing and round ties to even: the peak sample must land exactly on
// row 20 and the flat background exactly on its row.
CurvePoint CurvePointOf(const SpectrumSample& sample, double peak) {
  assert(peak >= 1 && std::isfinite(peak));
  assert(sample.Wavelength >= 0 && std::isfinite(sample.Wavelength));
  assert(sample.Intensity >= 1 && sample.Intensity <= peak);
  // Where Extended is emulated, in double first: 25 w and 200 I / peak are exact or one
  // rounding away in extended precision, and the double products and quotient within a
  // few units of 2^-53 of them (below 1e-12 for the wavelengths and the heights of 0..200
  // here), so away from a half the double's integer is the extended one.
  constexpr double Bound = 1e-9;
  std::int64_t x = 0;
  if (!ExtendedIsEmulated ||
      !NearestClearOfHalf(static_cast<double>(ColumnsPerPm) * sample.Wavelength, Bound, x)) {
    x = RoundToEvenInt64(ColumnsPerPm * Extended(sample.Wavelength));
  }
  std::int64_t height = 0;
  if (!ExtendedIsEmulated ||
      !NearestClearOfHalf(static_cast<double>(PeakHeight) * sample.Intensity / peak, Bound,
                          height)) {
    height = RoundToEvenInt64((PeakHeight * Extended(sample.Intensity)) / Extended(peak));
  }
  return {x, static_cast<std::int64_t>(AxisRow) - height};
}

}  // namespace

TPoint SpectrumPoint(const SpectrumSample& sample, double peak) {
  const CurvePoint point = CurvePointOf(sample, peak);
  assert(point.x <= std::numeric_limits<int>::max());
  return {static_cast<int>(point.x), static_cast<int>(point.y)};
}

namespace {

// The curve's device rows at the edges of the device columns, one more column on either
// side for the slopes; the widest bitmap at the largest scale fits.
constexpr int kMostColumns = 3000;
using EdgeRows = std::array<double, kMostColumns + 4>;

// Layout pixel index (sample number) of the device column edge b.
double LayoutColumnOfEdge(int b, double scale) {
  return b / scale - 0.5;
}

// The wavelength in pm at the device column edge b.
double EdgeWavelength(int b, double scale) {
  return LayoutColumnOfEdge(b, scale) / static_cast<double>(ColumnsPerPm);
}

// What the curve at the column edges is computed from, but for the Compton line.
struct EdgeKey {
  bool valid = false;
  double scale = 0;
  int columns = 0;
  double primaryWavelength = 0;
  double photonEnergy = 0;

  bool Matches(double s, int c, double primary, double energy) const {
    return valid && scale == s && columns == c && primaryWavelength == primary &&
           photonEnergy == energy;
  }
  void Keep(double s, int c, double primary, double energy) {
    valid = true;
    scale = s;
    columns = c;
    primaryWavelength = primary;
    photonEnergy = energy;
  }
};

struct UnshiftedEdgeParts {
  EdgeKey key;
  std::array<double, kMostColumns + 4> parts{};
};

// Device row of a layout intensity height: the 1x row of the point's centre times the scale.
double DeviceRow(double intensity, double peak, double scale) {
  return (static_cast<double>(AxisRow) + 0.5 - static_cast<double>(PeakHeight) * intensity / peak) *
         scale;
}

// The stroke through the rows at the column edges, rows[b + 1] for edge b, as bands one
// column wide whose height is the stroke's width across its slope: its top and bottom at
// each column edge from the curve's first column to its last.
struct CurveBand {
  int firstColumn = 0;
  int columns = 0;
  std::array<double, kMostColumns + 1> tops{};
  std::array<double, kMostColumns + 1> bottoms{};
};

void BandThroughRows(const TCanvas& canvas, const EdgeRows& rows, int columns, CurveBand& band) {
  const double scale = canvas.Scale();
  const double half = canvas.DeviceWidth(1) * 0.5;
  // The curve starts at sample 1, the centre of layout column 1.
  band.firstColumn = static_cast<int>(std::ceil(1.5 * scale - 0.5));
  band.columns = columns;
  // A stroke of width w across a slope m is w * sqrt(1 + m^2) high. At an edge the
  // gentler of its two columns' slopes counts, so that a peak's tip, where a steep side
  // meets a flat top, is not drawn taller than the curve.
  const auto halfHeight = [&](int b) {
    const double before = rows[static_cast<std::size_t>(b + 1)] - rows[static_cast<std::size_t>(b)];
    const double after =
        rows[static_cast<std::size_t>(b + 2)] - rows[static_cast<std::size_t>(b + 1)];
    const double slope = std::min(std::fabs(before), std::fabs(after));
    return half * std::sqrt(1 + slope * slope);
  };
  for (int b = band.firstColumn; b <= columns; ++b) {
    const double h = halfHeight(b);
    const double y = rows[static_cast<std::size_t>(b + 1)];
    band.tops[static_cast<std::size_t>(b)] = y - h;
    band.bottoms[static_cast<std::size_t>(b)] = y + h;
  }
}

void FillBand(TCanvas& canvas, const CurveBand& band, int first, int end) {
  ColumnBands(canvas.Bitmap(), CurrentViewPalette().Curve)
      .FillColumns(first, end, band.tops, band.bottoms);
}

void DrawCurveBands(TCanvas& canvas, const EdgeRows& rows, int columns) {
  static CurveBand band;
  BandThroughRows(canvas, rows, columns, band);
  FillBand(canvas, band, band.firstColumn, columns);
}

int CurveColumns(const TCanvas& canvas) {
  return std::min(canvas.Bitmap().Width(), kMostColumns);
}

// The samples joined by straight lines, at the column edges.
void DrawSampledCurveSmooth(TCanvas& canvas, const SpectrumSampleArray& samples, double peak) {
  static EdgeRows rows;
  const double scale = canvas.Scale();
  const int columns = CurveColumns(canvas);
  for (int b = -1; b <= columns + 1; ++b) {
    const double at =
        std::clamp(LayoutColumnOfEdge(b, scale), 1.0, static_cast<double>(SpectrumSampleCount));
    const int n = std::min(static_cast<int>(at), SpectrumSampleCount - 1);
    const double t = at - n;
    const double intensity = samples[static_cast<std::size_t>(n - 1)].Intensity * (1 - t) +
                             samples[static_cast<std::size_t>(n)].Intensity * t;
    rows[static_cast<std::size_t>(b + 1)] = DeviceRow(intensity, peak, scale);
  }
  DrawCurveBands(canvas, rows, columns);
}

// The curve's device rows at the column edges at a scale other than 1, from the model
// itself; kept while nothing they depend on changes.
const EdgeRows& ScaledCurveRows(const TCanvas& canvas, double primaryWavelength,
                                double scatteredWavelength, double photonEnergy, double peak,
                                ScatteredParts parts) {
  const double scale = canvas.Scale();
  static EdgeRows rows;
  const int columns = CurveColumns(canvas);
  // The rows themselves, kept while the Compton line, the peak and what is hidden stay too: a
  // step of the zoom slider draws the same curve again.
  static struct {
    EdgeKey key;
    double scatteredWavelength = 0;
    double peak = 0;
    ScatteredParts parts = ScatteredParts::Shown;
  } drawn;
  if (drawn.key.Matches(scale, columns, primaryWavelength, photonEnergy) &&
      drawn.scatteredWavelength == scatteredWavelength && drawn.peak == peak &&
      drawn.parts == parts) {
    return rows;
  }
  // The unshifted line's part at every edge, kept while the scale, the width, the primary
  // wavelength and the energy stay: a step of the angle slider reuses it.
  // In double: no pixel at these scales is fixed to the extended model's bits.
  static UnshiftedEdgeParts unshifted;
  const LineHeightsInDouble heights = LineHeightsInDoubleAt(photonEnergy);
  if (!unshifted.key.Matches(scale, columns, primaryWavelength, photonEnergy)) {
    for (int b = -1; b <= columns + 1; ++b) {
      unshifted.parts[static_cast<std::size_t>(b + 1)] =
          UnshiftedLinePartInDouble(EdgeWavelength(b, scale), primaryWavelength, heights);
    }
    unshifted.key.Keep(scale, columns, primaryWavelength, photonEnergy);
  }
  // Between the samples a line's top can rise up to a hundredth above the highest sample;
  // the curve is scaled to its own highest point, so that, as at scale 1, the top of the
  // highest line touches the peak row.
  double highest = peak;
  for (int b = -1; b <= columns + 1; ++b) {
    const double part = unshifted.parts[static_cast<std::size_t>(b + 1)];
    const double intensity = parts == ScatteredParts::Hidden
                                 ? part
                                 : IntensityWithComptonLineInDouble(part, EdgeWavelength(b, scale),
                                                                    scatteredWavelength, heights);
    rows[static_cast<std::size_t>(b + 1)] = intensity;
    highest = std::max(highest, intensity);
  }
  for (int b = -1; b <= columns + 1; ++b) {
    double& row = rows[static_cast<std::size_t>(b + 1)];
    row = DeviceRow(row, highest, scale);
  }
  drawn.key.Keep(scale, columns, primaryWavelength, photonEnergy);
  drawn.scatteredWavelength = scatteredWavelength;
  drawn.peak = peak;
  drawn.parts = parts;
  return rows;
}

}  // namespace

void DrawSpectrumCurveAt(TCanvas& canvas, const SpectrumSampleArray& samples,
                         double primaryWavelength, double scatteredWavelength, double photonEnergy,
                         double peak, ScatteredParts parts) {
  if (canvas.Scale() == 1) {
    DrawSpectrumCurve(canvas, samples, peak);
    return;
  }
  DrawCurveBands(
      canvas,
      ScaledCurveRows(canvas, primaryWavelength, scatteredWavelength, photonEnergy, peak, parts),
      CurveColumns(canvas));
}

void DrawSpectrumStep(TBitmap& spectrum, const PackedPicture& background,
                      const SpectrumSampleArray& samples, double primaryWavelength,
                      double scatteredWavelength, double photonEnergy, double peak,
                      ScatteredParts parts) {
  TCanvas& canvas = spectrum.Canvas();
  if (canvas.Scale() == 1) {
    spectrum.RestoreBackground(background);
    DrawSpectrumCurve(canvas, samples, peak);
    return;
  }
  const int columns = CurveColumns(canvas);
  static CurveBand band;
  BandThroughRows(
      canvas,
      ScaledCurveRows(canvas, primaryWavelength, scatteredWavelength, photonEnergy, peak, parts),
      columns, band);
  // The bands this function last drew on two bitmaps (a view's present scale and the one
  // before, or a view and its full copy), each with its bitmap's serial after the drawing:
  // while a bitmap's pixels are as it left them, a column whose edges stay keeps its pixels.
  struct LastBand {
    std::uint64_t serial = 0;
    std::uint64_t background = 0;
    TColor colour = 0;
    CurveBand band;
  };
  static std::array<LastBand, 2> lastBands;
  static std::size_t older = 0;
  const TColor colour = CurrentViewPalette().Curve;
  LastBand* found = nullptr;
  for (LastBand& candidate : lastBands) {
    if (candidate.serial != 0 && candidate.serial == spectrum.WriteSerial()) found = &candidate;
  }
  const bool inPlace = found != nullptr && found->background == background.Id() &&
                       found->colour == colour && found->band.firstColumn == band.firstColumn &&
                       found->band.columns == columns;
  if (found == nullptr) found = &lastBands[older];
  older = found == &lastBands[0] ? 1 : 0;
  LastBand& last = *found;
  if (!inPlace) {
    spectrum.RestoreBackground(background);
    FillBand(canvas, band, band.firstColumn, columns);
  } else {
    const auto edgeMoved = [&](int b) {
      const auto n = static_cast<std::size_t>(b);
      return __builtin_bit_cast(std::uint64_t, band.tops[n]) !=
                 __builtin_bit_cast(std::uint64_t, last.band.tops[n]) ||
             __builtin_bit_cast(std::uint64_t, band.bottoms[n]) !=
                 __builtin_bit_cast(std::uint64_t, last.band.bottoms[n]);
    };
    // Runs of columns with a moved edge, joined across short gaps: each run is restored and
    // drawn again, the same pixels as the whole curve restored and drawn.
    constexpr int JoinedGap = 8;
    int x = band.firstColumn;
    while (x < columns) {
      if (!edgeMoved(x) && !edgeMoved(x + 1)) {
        ++x;
        continue;
      }
      const int first = x;
      int end = x + 1;
      for (int next = end; next < columns && next < end + JoinedGap; ++next) {
        if (edgeMoved(next) || edgeMoved(next + 1)) end = next + 1;
      }
      spectrum.RestoreBackgroundColumns(background, first, end);
      FillBand(canvas, band, first, end);
      x = end;
    }
  }
  last.band = band;
  last.colour = colour;
  last.background = background.Id();
  last.serial = spectrum.WriteSerial();
}

void DrawSpectrumCurve(TCanvas& canvas, const SpectrumSampleArray& samples, double peak) {
  if (canvas.Scale() != 1) {
    DrawSampledCurveSmooth(canvas, samples, peak);
    return;
  }
  std::array<TPoint, SpectrumSampleCount> points;
  for (std::size_t n = 0; n < samples.size(); ++n) points[n] = SpectrumPoint(samples[n], peak);
  WuPolyline(canvas, CurrentViewPalette().Curve, points);
}

double UnshiftedLineSamples(const SpectrumSampleArray& whole, UnshiftedLineSums& sums,
                            SpectrumSampleArray& samples) {
  assert(sums.Valid);
  CompleteUnshiftedSums(sums);
  double peak = 0;
  for (std::size_t n = 0; n < samples.size(); ++n) {
    const double intensity = static_cast<double>(sums.Sums[n]);
    samples[n] = SpectrumSample{whole[n].Wavelength, intensity};
    peak = std::max(peak, intensity);
  }
  return peak;
}

std::string SpectrumCursorReadOut(int x, std::string_view decimalSeparator) {
  return FormatGeneral(Extended(x) / ColumnsPerPm, decimalSeparator);
}
