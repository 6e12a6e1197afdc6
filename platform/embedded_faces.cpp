/*
 * Parses the compiled-in font files with stb_truetype and turns their glyph outlines into 8-bit
 * coverage masks. Of hands out one shared face per typeface, whose constructor reads the vertical
 * measures once, in font units. Callers map a code point to a glyph index with GlyphFor, then pass
 * that index to AdvanceUnits for layout and to Render for pixels.
 */
#include "platform/embedded_faces.h"

#include <cmath>
#include <stdexcept>

#include "stb_truetype.h"

// Written by the build from platform/fonts (see platform/CMakeLists.txt).
extern const unsigned char LiberationSansRegularTtf[];
extern const std::size_t LiberationSansRegularTtfSize;
extern const unsigned char LiberationSansBoldTtf[];
extern const std::size_t LiberationSansBoldTtfSize;
extern const unsigned char LiberationSansItalicTtf[];
extern const std::size_t LiberationSansItalicTtfSize;
extern const unsigned char LiberationSerifRegularTtf[];
extern const std::size_t LiberationSerifRegularTtfSize;

struct EmbeddedFace::Outlines {
  stbtt_fontinfo info;
};

void CoverageMask::Reset(int newLeft, int newTop, int newWidth, int newHeight) {
  left = newLeft;
  top = newTop;
  width = newWidth;
  height = newHeight;
  values.assign(static_cast<std::size_t>(width) * height, 0);
}

// The first call constructs all four faces, whichever is asked for, so a damaged file throws here
// even when another typeface was wanted.
const EmbeddedFace& EmbeddedFace::Of(Typeface typeface) {
  static const EmbeddedFace sansRegular(LiberationSansRegularTtf, LiberationSansRegularTtfSize);
  static const EmbeddedFace sansBold(LiberationSansBoldTtf, LiberationSansBoldTtfSize);
  static const EmbeddedFace sansItalic(LiberationSansItalicTtf, LiberationSansItalicTtfSize);
  static const EmbeddedFace serifRegular(LiberationSerifRegularTtf, LiberationSerifRegularTtfSize);
  switch (typeface) {
    case Typeface::SansBold:
      return sansBold;
    case Typeface::SansItalic:
      return sansItalic;
    case Typeface::SerifRegular:
      return serifRegular;
    case Typeface::SansRegular:
      break;
  }
  return sansRegular;
}

// stb_truetype keeps the file pointer rather than a copy, so the bytes must outlive the face.
EmbeddedFace::EmbeddedFace(const unsigned char* file, std::size_t size)
    : outlines_(new Outlines{}) {
  if (size < 12 || stbtt_InitFont(&outlines_->info, file, 0) == 0) {
    // The destructor does not run for a constructor that throws, so the outlines are freed here.
    delete outlines_;
    throw std::runtime_error("an embedded font file is damaged");
  }
  // The head table's unitsPerEm, big-endian at offset 18.
  const unsigned char* head = file + outlines_->info.head;
  // Bytes 0x08 0x00, for example, give 2048.
  unitsPerEm_ = head[18] << 8 | head[19];
  int lineGap = 0;
  stbtt_GetFontVMetrics(&outlines_->info, &ascent_, &descent_, &lineGap);
  // stb_truetype reports the descent as negative below the baseline; DescentUnits promises it
  // positive.
  descent_ = -descent_;
  int x0 = 0, y0 = 0, x1 = 0;
  if (stbtt_GetCodepointBox(&outlines_->info, 'x', &x0, &y0, &x1, &xHeight_) == 0) {
    // AddRunCoverage divides by this height, so a face without an "x" must not leave it at zero.
    xHeight_ = unitsPerEm_ / 2;
  }
}

EmbeddedFace::~EmbeddedFace() {
  delete outlines_;
}

int EmbeddedFace::GlyphFor(char32_t codepoint) const {
  return stbtt_FindGlyphIndex(&outlines_->info, static_cast<int>(codepoint));
}

int EmbeddedFace::AdvanceUnits(int glyph) const {
  int advance = 0, leftSideBearing = 0;
  stbtt_GetGlyphHMetrics(&outlines_->info, glyph, &advance, &leftSideBearing);
  return advance;
}

void EmbeddedFace::Render(int glyph, double scaleX, double scaleY, double originX, double originY,
                          CoverageMask& coverage) const {
  // floor, not truncation, keeps the shift from going negative: an origin of -0.25 splits into
  // pixel -1 and shift 0.75.
  const double wholeX = std::floor(originX), wholeY = std::floor(originY);
  const auto shiftX = static_cast<float>(originX - wholeX);
  const auto shiftY = static_cast<float>(originY - wholeY);
  const auto sx = static_cast<float>(scaleX), sy = static_cast<float>(scaleY);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBoxSubpixel(&outlines_->info, glyph, sx, sy, shiftX, shiftY, &x0, &y0, &x1,
                                  &y1);
  const int width = x1 > x0 ? x1 - x0 : 0, height = y1 > y0 ? y1 - y0 : 0;
  // Reset comes before the early return, so a reused mask holds nothing of the previous glyph when
  // this one is blank, such as a space.
  coverage.Reset(static_cast<int>(wholeX) + x0, static_cast<int>(wholeY) + y0, width, height);
  if (width == 0 || height == 0) return;
  // Scales and shifts must equal those given for the box above, or the shape would not match the
  // mask's rectangle.
  stbtt_MakeGlyphBitmapSubpixel(&outlines_->info, coverage.values.data(), width, height, width, sx,
                                sy, shiftX, shiftY, glyph);
}
