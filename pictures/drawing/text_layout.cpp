/*
 * Text passes through three stages here: AppendPiece measures pieces and sets them side by side,
 * MarkedWords and WrapWords gather them into words and lines, and PutTextLine draws each piece
 * through PutPiece. Measuring is done at scale 1 in layout pixels; the bitmap's scale enters only
 * in PutPiece, which keeps line breaks independent of it.
 */
#include "pictures/drawing/text_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/coverage_raster.h"
#include "platform/embedded_faces.h"

namespace {

GlyphRun Run(const TextLook& look, std::string_view text) {
  return LayOutRun(look.face, look.size, 1.0, text);
}

// The device pixels of a piece with room for overhanging glyphs (italics, accents).
void PutPiece(BitmapPixels& target, const TextPiece& piece, double x, double baseline) {
  const double scale = target.Scale();
  // On whole device pixels, so that stems fall alike in every line.
  const double originX = std::nearbyint((x + piece.x) * scale);
  // Rows grow downwards, so the rise is subtracted: baseline 100 with rise 6 at scale 2 gives row
  // 188.
  const double originY = std::nearbyint((baseline - piece.rise) * scale);
  // Half an em plus two pixels on each side: a 16-pixel run at scale 1.5 gets 14.
  const int room = static_cast<int>(std::ceil(piece.run.pixelSize * scale * 0.5)) + 2;
  const int left = std::max(0, static_cast<int>(originX) - room);
  const int right = std::min(
      target.Width(), static_cast<int>(std::ceil(originX + piece.run.advance * scale)) + room);
  const int top = std::max(0, static_cast<int>(originY - piece.run.ascent * scale) - room);
  const int bottom =
      std::min(target.Height(), static_cast<int>(originY + piece.run.descent * scale) + room);
  if (left >= right || top >= bottom) return;
  CoverageMask coverage;
  coverage.Reset(left, top, right - left, bottom - top);
  AddRunCoverage(piece.run, scale, originX, originY, coverage);
  const BlendInk ink(piece.colour);
  for (int y = top; y < bottom; ++y) {
    // The bounds start crossed, so a row without coverage is skipped and WriteRow is asked only
    // for the span that has ink.
    int first = right, last = left - 1;
    for (int x0 = left; x0 < right; ++x0) {
      if (coverage.At(x0, y) == 0) continue;
      first = std::min(first, x0);
      last = x0;
    }
    if (first > last) continue;
    std::uint32_t* row = target.WriteRow(y, first, last + 1);
    for (int x0 = first; x0 <= last; ++x0) {
      const int value = coverage.At(x0, y);
      if (value == 255) {
        row[x0] = ink.word;
      } else if (value > 0) {
        row[x0] = ink.Blend(row[x0], value / 255.0);
      }
    }
  }
}

}  // namespace

void AppendPiece(TextLine& line, std::string_view text, const TextLook& look) {
  // The piece starts at the width reached so far, which is why the width grows only afterwards.
  TextPiece piece{std::string(text), Run(look, text), look.colour, look.rise, line.width};
  line.width += piece.run.advance;
  line.pieces.push_back(std::move(piece));
}

std::vector<TextWord> MarkedWords(std::string_view marked, const TextLook& regular, Typeface bold) {
  std::vector<TextWord> words;
  TextLook look = regular;
  TextWord word;
  std::string piece;
  const auto endPiece = [&] {
    if (!piece.empty()) AppendPiece(word, piece, look);
    piece.clear();
  };
  // Repeated spaces add no empty words. The reset matters: a move leaves the old width behind, and
  // the next word's pieces would start there.
  const auto endWord = [&] {
    endPiece();
    if (!word.pieces.empty()) words.push_back(std::move(word));
    word = {};
  };
  for (std::size_t at = 0; at < marked.size();) {
    // A tag ends the piece, not the word: "a<b>b</b>" stays one word of two pieces. The piece is
    // closed before the face changes.
    if (marked.substr(at, 3) == "<b>" || marked.substr(at, 4) == "</b>") {
      endPiece();
      const bool opens = marked[at + 1] == 'b';
      look.face = opens ? bold : regular.face;
      at += opens ? 3 : 4;
    } else if (marked[at] == ' ' || marked[at] == '\n') {
      endWord();
      ++at;
    } else {
      piece += marked[at++];
    }
  }
  endWord();
  return words;
}

std::vector<TextLine> WrapWords(const std::vector<TextWord>& words, const TextLook& look,
                                double width, bool justify) {
  const double space = Run(look, " ").advance;
  std::vector<std::vector<const TextWord*>> lines;
  double used = 0;
  for (const TextWord& word : words) {
    // Greedy filling, with an exact fit allowed: at width 100 and space 4, a line of 60 takes a
    // word of 36 but not 37.
    if (!lines.empty() && !lines.back().empty() && used + space + word.width <= width) {
      used += space + word.width;
      lines.back().push_back(&word);
    } else {
      lines.push_back({&word});
      used = word.width;
    }
  }
  std::vector<TextLine> result;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Starting one space below zero makes n words count n - 1 spaces.
    double natural = -space;
    for (const TextWord* word : lines[i]) natural += space + word->width;
    // A line of one word has no gap to stretch, and would divide by zero below.
    const bool stretched = justify && i + 1 < lines.size() && lines[i].size() > 1;
    // With width 100, space 4 and three words measuring 90 naturally, each gap becomes 4 + 10 / 2
    // = 9.
    const double gap =
        stretched ? space + (width - natural) / static_cast<double>(lines[i].size() - 1) : space;
    TextLine line;
    double x = 0;
    for (const TextWord* word : lines[i]) {
      for (TextPiece piece : word->pieces) {
        piece.x += x;
        line.pieces.push_back(std::move(piece));
      }
      x += word->width + gap;
    }
    line.width = stretched ? width : natural;
    result.push_back(std::move(line));
  }
  return result;
}

void PutTextLine(BitmapPixels& target, const TextLine& line, double x, double baseline) {
  for (const TextPiece& piece : line.pieces) PutPiece(target, piece, x, baseline);
}

int LineAscent(const TextLook& look) {
  // An empty run suffices, as only the look's face and size are to count.
  return Run(look, "").ascent;
}

int LineDescent(const TextLook& look) {
  return Run(look, "").descent;
}
