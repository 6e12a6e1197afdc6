// Running text for the pictures: pieces of one look (face, size, raised or lowered, colour)
// set after each other, words wrapped into lines of a width and justified, and drawn
// anti-aliased from the embedded faces at the scale of the bitmap. Positions are layout
// pixels; the glyphs keep their whole-pixel advances at every scale, so a line breaks and
// fills the same at every scale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap_pixels.h"
#include "platform/colors.h"
#include "platform/glyph_run.h"

struct TextLook {
  Typeface face = Typeface::SansRegular;
  int size = 16;  // the em, layout pixels
  TColor colour = clBlack;
  int rise = 0;  // layout pixels the baseline is raised (lowered where negative)
};

// A piece of one look, laid out.
struct TextPiece {
  std::string text;
  GlyphRun run;
  TColor colour = clBlack;
  int rise = 0;
  double x = 0;  // from the line's left end, layout pixels
};

struct TextLine {
  std::vector<TextPiece> pieces;
  double width = 0;
};

// Appends the text in the look to the line, after what it holds.
void AppendPiece(TextLine& line, std::string_view text, const TextLook& look);

// Words of a text marked up with <b>...</b> for bold, split at spaces; `regular` gives the
// look, `bold` the face of the marked words.
using TextWord = TextLine;
std::vector<TextWord> MarkedWords(std::string_view marked, const TextLook& regular, Typeface bold);

// The words in lines of at most `width`, a space of the look's face between them; every
// line but the last stretched to the full width where `justify`. A word wider than the
// width stands on a line of its own.
std::vector<TextLine> WrapWords(const std::vector<TextWord>& words, const TextLook& look,
                                double width, bool justify);

// Draws the line with its left end at x and its baseline at y, layout pixels.
void PutTextLine(BitmapPixels& target, const TextLine& line, double x, double baseline);

// Layout pixels above and below the baseline that a line of the look takes.
int LineAscent(const TextLook& look);
int LineDescent(const TextLook& look);
