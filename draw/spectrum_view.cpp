#include "draw/spectrum_view.h"

#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>

#include "draw/wu_line.h"
#include "model/extended.h"
#include "model/number_format.h"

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
  const std::int64_t x = RoundToEvenInt64(ColumnsPerPm * Extended(sample.Wavelength));
  const std::int64_t height =
      RoundToEvenInt64((PeakHeight * Extended(sample.Intensity)) / Extended(peak));
  return {x, static_cast<std::int64_t>(AxisRow) - height};
}

}  // namespace

TPoint SpectrumPoint(const SpectrumSample& sample, double peak) {
  const CurvePoint point = CurvePointOf(sample, peak);
  assert(point.x <= std::numeric_limits<int>::max());
  return {static_cast<int>(point.x), static_cast<int>(point.y)};
}

void DrawSpectrumCurve(TCanvas& canvas, const SpectrumSampleArray& samples, double peak) {
  std::array<TPoint, SpectrumSampleCount> points;
  for (std::size_t n = 0; n < samples.size(); ++n) points[n] = SpectrumPoint(samples[n], peak);
  WuPolyline(canvas, SpectrumCurveColor, points);
}

std::string SpectrumCursorReadOut(int x, std::string_view decimalSeparator) {
  return FormatGeneral(Extended(x) / ColumnsPerPm, decimalSeparator);
}
