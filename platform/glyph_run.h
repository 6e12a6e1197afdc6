// One line of text in one embedded face: laid out at whole layout pixels, so that it
// keeps its width and letter spacing at every scale, and rasterized at any scale.
#pragma once

#include <string_view>
#include <vector>

#include "platform/embedded_faces.h"

// Where glyphs carry no anti-aliasing (at scale 1), a pixel with at least this coverage
// (of 255) is ink. A little under half keeps the thin round strokes of small letters
// closed without thickening the stems, which the alignment puts on whole pixels.
inline constexpr int kInkCoverage = 112;

struct PlacedGlyph {
  int glyph;
  int penX;  // layout pixels from the run's left end
};

struct GlyphRun {
  Typeface typeface = Typeface::SansRegular;
  int pixelSize = 0;     // the em in layout pixels
  double stretch = 1.0;  // horizontal factor on the face's own shapes and advances
  std::vector<PlacedGlyph> glyphs;
  int advance = 0;  // layout pixels, the sum of the glyphs' whole-pixel advances
  int ascent = 0;   // layout pixels above the baseline
  int descent = 0;  // layout pixels below it
};

// The run of a UTF-8 text (bytes that are no UTF-8 stand for U+FFFD), without kerning.
GlyphRun LayOutRun(Typeface typeface, int pixelSize, double stretch, std::string_view text);

// Adds the run's coverage at `scale` device pixels per layout pixel, its baseline's left
// end at device (originX, originY), to the mask (the larger coverage wins where glyphs
// overlap); the mask's rectangle clips it.
void AddRunCoverage(const GlyphRun& run, double scale, double originX, double originY,
                    CoverageMask& mask);
