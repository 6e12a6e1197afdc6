// The typefaces compiled into the program (platform/fonts) and the glyph coverage they
// give, computed by stb_truetype in every edition, so the views' text does not depend on
// the fonts, the font configuration or the graphics library of a machine.
#pragma once

#include <cstdint>
#include <vector>

enum class Typeface { SansRegular, SansBold, SansItalic, SerifRegular };

// Coverage of device pixels, 0 (none) to 255 (full), in a rectangle of the device.
struct CoverageMask {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> values;  // rows of width

  void Reset(int newLeft, int newTop, int newWidth, int newHeight);
  std::uint8_t At(int x, int y) const {
    return values[static_cast<std::size_t>(y - top) * width + (x - left)];
  }
};

class EmbeddedFace {
 public:
  static const EmbeddedFace& Of(Typeface typeface);

  // The face's glyph for a Unicode code point; 0, the face's "missing" glyph, where it has none.
  int GlyphFor(char32_t codepoint) const;
  // In font units; the face has UnitsPerEm() of them to the em.
  int UnitsPerEm() const { return unitsPerEm_; }
  int AdvanceUnits(int glyph) const;
  int AscentUnits() const { return ascent_; }
  int DescentUnits() const { return descent_; }  // below the baseline, positive
  // The top of the lower-case letters ("x"), in font units above the baseline.
  int XHeightUnits() const { return xHeight_; }

  // The glyph's coverage, scaled by scaleX and scaleY device pixels per font unit, with
  // its origin (the left end of its baseline) at device (originX, originY).
  void Render(int glyph, double scaleX, double scaleY, double originX, double originY,
              CoverageMask& coverage) const;

  EmbeddedFace(const unsigned char* file, std::size_t size);
  ~EmbeddedFace();
  EmbeddedFace(const EmbeddedFace&) = delete;
  EmbeddedFace& operator=(const EmbeddedFace&) = delete;

 private:
  struct Outlines;
  Outlines* outlines_;
  int unitsPerEm_ = 0;
  int ascent_ = 0;
  int descent_ = 0;
  int xHeight_ = 0;
};
