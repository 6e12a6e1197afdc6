#include "platform/glyph_run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// The next code point of a UTF-8 text, advancing `at`; U+FFFD for a byte that starts no
// well-formed sequence.
char32_t NextCodepoint(std::string_view text, std::size_t& at) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  int length = 0;
  char32_t value = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 1, value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 2, value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 3, value = lead & 0x07;
  } else {
    return kReplacement;
  }
  for (int i = 0; i < length; ++i) {
    if (at >= text.size()) return kReplacement;
    const auto next = static_cast<unsigned char>(text[at]);
    if ((next & 0xC0) != 0x80) return kReplacement;
    value = value << 6 | (next & 0x3F);
    ++at;
  }
  return value;
}

// The part of a glyph's coverage that is neither empty nor full: the grey a shape shows
// where its edges fall between pixels.
long long Greyness(const CoverageMask& coverage) {
  long long grey = 0;
  for (const std::uint8_t value : coverage.values) grey += std::min<int>(value, 255 - value);
  return grey;
}

// The text's stems and bars stay on the layout pixels' grid at every scale only by luck;
// shifting each glyph by up to a quarter of a device pixel to where its edges meet pixel
// borders best keeps the stems crisp (an even stroke at 1x, where the glyphs carry no
// anti-aliasing) without moving any letter visibly. Zero is tried first and wins ties.
constexpr std::array<double, 5> kAlignmentShifts = {0.0, -0.125, 0.125, -0.25, 0.25};

void RenderAligned(const EmbeddedFace& face, int glyph, double scaleX, double scaleY,
                   double originX, double originY, CoverageMask& best, CoverageMask& trial) {
  face.Render(glyph, scaleX, scaleY, originX, originY, best);
  long long bestGrey = Greyness(best);
  for (std::size_t i = 1; i < kAlignmentShifts.size() && bestGrey > 0; ++i) {
    face.Render(glyph, scaleX, scaleY, originX + kAlignmentShifts[i], originY, trial);
    const long long grey = Greyness(trial);
    if (grey < bestGrey) {
      bestGrey = grey;
      std::swap(best, trial);
    }
  }
}

}  // namespace

GlyphRun LayOutRun(Typeface typeface, int pixelSize, double stretch, std::string_view text) {
  const EmbeddedFace& face = EmbeddedFace::Of(typeface);
  GlyphRun run;
  run.typeface = typeface;
  run.pixelSize = pixelSize;
  run.stretch = stretch;
  if (pixelSize <= 0) return run;
  const double unitsToPixels = static_cast<double>(pixelSize) / face.UnitsPerEm();
  run.ascent = static_cast<int>(std::nearbyint(face.AscentUnits() * unitsToPixels));
  run.descent = static_cast<int>(std::nearbyint(face.DescentUnits() * unitsToPixels));
  for (std::size_t at = 0; at < text.size();) {
    const int glyph = face.GlyphFor(NextCodepoint(text, at));
    run.glyphs.push_back({glyph, run.advance});
    run.advance +=
        static_cast<int>(std::nearbyint(face.AdvanceUnits(glyph) * unitsToPixels * stretch));
  }
  return run;
}

void AddRunCoverage(const GlyphRun& run, double scale, double originX, double originY,
                    CoverageMask& mask) {
  if (run.pixelSize <= 0 || mask.width <= 0 || mask.height <= 0) return;
  const EmbeddedFace& face = EmbeddedFace::Of(run.typeface);
  // The lower-case letters' top on a pixel border at every size, as a font's hints put it:
  // the one horizontal edge most letters share, so it decides how even a line of small
  // text looks. The heights change by less than half a pixel; the widths stay.
  const double emScale = run.pixelSize * scale / face.UnitsPerEm();
  const double xHeight = std::max(1.0, std::nearbyint(face.XHeightUnits() * emScale));
  const double scaleY = xHeight / face.XHeightUnits();
  const double scaleX = emScale * run.stretch;
  CoverageMask glyph, trial;
  for (const PlacedGlyph& placed : run.glyphs) {
    RenderAligned(face, placed.glyph, scaleX, scaleY, originX + placed.penX * scale, originY, glyph,
                  trial);
    const int left = std::max(glyph.left, mask.left);
    const int right = std::min(glyph.left + glyph.width, mask.left + mask.width);
    const int top = std::max(glyph.top, mask.top);
    const int bottom = std::min(glyph.top + glyph.height, mask.top + mask.height);
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        std::uint8_t& value =
            mask.values[static_cast<std::size_t>(y - mask.top) * mask.width + (x - mask.left)];
        value = std::max(value, glyph.At(x, y));
      }
    }
  }
}
