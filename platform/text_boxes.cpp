#include "platform/text_boxes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

Typeface TypefaceFor(const TFontStyles& style) {
  // No bold italic face is shipped; no view asks for one, and bold reads better.
  if (style.Bold) return Typeface::SansBold;
  if (style.Italic) return Typeface::SansItalic;
  return Typeface::SansRegular;
}

// The word of a pixel `coverage`/255 of the way from the brush colour to the font colour.
std::uint32_t Blend(TColor brush, TColor ink, int coverage) {
  const auto mix = [coverage](int from, int to) {
    return (from * (255 - coverage) + to * coverage + 127) / 255;
  };
  return PixelFromColor(RGBColor(mix(RedOf(brush), RedOf(ink)), mix(GreenOf(brush), GreenOf(ink)),
                                 mix(BlueOf(brush), BlueOf(ink))));
}

}  // namespace

int FontPixelSize(int points) {
  return static_cast<int>(std::nearbyint(points * 96.0 / 72.0));
}

GlyphRun LayOutText(const TFont& font, std::string_view text) {
  return LayOutRun(TypefaceFor(font.Style), FontPixelSize(font.Size), 1.0, text);
}

TPoint MeasureTextBox(const TFont& font, std::string_view text) {
  const GlyphRun run = LayOutText(font, text);
  return {run.advance, run.ascent + run.descent};
}

BitmapPixels RenderTextBox(const TFont& font, TColor brushColor, std::string_view text,
                           double scale) {
  const GlyphRun run = LayOutText(font, text);
  BitmapPixels box;
  SizeToLayout(box, run.advance, run.ascent + run.descent, scale);
  if (box.Width() == 0 || box.Height() == 0) return box;

  CoverageMask coverage;
  coverage.Reset(0, 0, box.Width(), box.Height());
  AddRunCoverage(run, scale, 0.0, run.ascent * scale, coverage);

  const TColor brush = ResolveColor(brushColor);
  const TColor ink = ResolveColor(font.Color);
  // At 1x the glyphs carry no anti-aliasing, as the views' labels always had.
  const bool twoColours = scale == 1.0;
  std::uint32_t* pixels = box.Bits();
  for (std::size_t i = 0; i < coverage.values.size(); ++i) {
    const int value = coverage.values[i];
    pixels[i] =
        twoColours ? PixelFromColor(value >= kInkCoverage ? ink : brush) : Blend(brush, ink, value);
  }
  return box;
}
