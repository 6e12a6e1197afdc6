// The fit is found in layout pixels, where the glyphs carry no anti-aliasing, so a caption has the
// same size, stretch and place at every scale; only its rasterization follows the scale. At scale 1
// the text is drawn in that one colour, as the stored pictures' texts are.
#include "platform/ink_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/glyph_run.h"

namespace {

Typeface TypefaceFor(InkLook look) {
  // The pictures' serif texts are all upright and regular; only that serif face is shipped.
  if (look.face == InkFace::Serif) return Typeface::SerifRegular;
  if (look.bold) return Typeface::SansBold;
  if (look.italic) return Typeface::SansItalic;
  return Typeface::SansRegular;
}

// Ink rectangle relative to the run's origin (the left end of its baseline), both ends
// included; empty (right < left) for a text without ink.
struct InkRect {
  int left = 0, top = 0, right = -1, bottom = -1;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
  bool Empty() const { return right < left || bottom < top; }
};

InkRect InkOf(const GlyphRun& run) {
  CoverageMask mask;
  const int margin = 2 * run.pixelSize;
  mask.Reset(-margin, -run.ascent - margin, run.advance + 2 * margin,
             run.ascent + run.descent + 2 * margin);
  AddRunCoverage(run, 1.0, 0.0, 0.0, mask);
  InkRect ink{mask.left + mask.width, mask.top + mask.height, mask.left - 1, mask.top - 1};
  for (int y = mask.top; y < mask.top + mask.height; ++y) {
    for (int x = mask.left; x < mask.left + mask.width; ++x) {
      if (mask.At(x, y) < kInkCoverage) continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}

struct Fit {
  GlyphRun run;
  InkRect ink;
  // The ink's top as the fit counts it: marks above the top of an "l" (the accents of
  // capitals) may rise over the box, as they rise over the line in print.
  int top = 0;
  int Height() const { return ink.bottom - top + 1; }
  int lineFillingSize = 0;  // see LineFillingSize
};

// The top of an "l" in the run's face and size: the letters' ascender line.
int AscenderTop(const GlyphRun& run) {
  return InkOf(LayOutRun(run.typeface, run.pixelSize, run.stretch, "l")).top;
}

Fit Measured(GlyphRun run) {
  Fit fit{std::move(run), {}, 0, 0};
  fit.ink = InkOf(fit.run);
  fit.top = std::max(fit.ink.top, AscenderTop(fit.run));
  return fit;
}

// The largest size at which a line's letters, from an ascender's top to a descender's foot,
// fit the box's height: the size a caption of the box stays near in every language.
// Every caption asks for it twice, and many share a face and a box height: each answer is
// kept.
int LineFillingSize(Typeface typeface, int boxHeight) {
  struct Answer {
    Typeface typeface;
    int boxHeight;
    int size;
  };
  static std::vector<Answer> answers;
  for (const Answer& answer : answers) {
    if (answer.typeface == typeface && answer.boxHeight == boxHeight) return answer.size;
  }
  int size = 2 * boxHeight;
  while (size > 4 && InkOf(LayOutRun(typeface, size, 1.0, "lp")).Height() > boxHeight) --size;
  answers.push_back({typeface, boxHeight, std::max(size, 4)});
  return answers.back().size;
}

bool FitsBox(const Fit& fit, int boxWidth, int boxHeight) {
  return !fit.ink.Empty() && fit.ink.Width() <= boxWidth && fit.Height() <= boxHeight;
}

// The largest size whose ink fits the box's height, at the widest stretch that lets it
// fit the width too; squeezing keeps the height when a face runs wide, widening is kept
// small so the letters keep their shape. The ink widens with the stretch, so the widest
// fitting stretch is found by halving the range of percents. A text too long for the box
// (another language's word in the German word's box) is made smaller only down to three
// quarters of the size at which a line's letters fill the box's height; there it keeps the
// narrowest stretch and its ink grows wider than the box, up to twice its width (a text
// wider still is a fault of the picture's description, refused as before).
// With a size cap (another language's text sized like the German caption of the box), the
// search starts at the cap and keeps the letters' own width or narrower, never wider.
Fit FitWithinBox(std::string_view text, Typeface typeface, int boxWidth, int boxHeight,
                 int largest = 0) {
  // Sized like the German caption, a text keeps its letters' own width: smaller, not narrower,
  // where it does not fit.
  const int kNarrowest = largest > 0 ? 100 : 75;
  const int kWidest = largest > 0 ? 100 : 115;
  const auto at = [&](int size, int stretch) {
    return Measured(LayOutRun(typeface, size, stretch / 100.0, text));
  };
  const int smallest = std::max(4, (LineFillingSize(typeface, boxHeight) * 3 + 3) / 4);
  for (int size = largest > 0 ? std::max(largest, smallest) : 2 * boxHeight; size >= smallest;
       --size) {
    const Fit upright = at(size, 100);
    if (upright.ink.Empty() || upright.Height() > boxHeight) continue;
    Fit narrowest = at(size, kNarrowest);
    if (!FitsBox(narrowest, boxWidth, boxHeight)) {
      if (size == smallest && narrowest.ink.Width() <= 2 * boxWidth) return narrowest;
      continue;
    }
    Fit widest = at(size, kWidest);
    if (FitsBox(widest, boxWidth, boxHeight)) return widest;
    // narrowest fits, kWidest does not: keep it so while the range shrinks.
    int fits = kNarrowest, fails = kWidest;
    while (fails - fits > 1) {
      const int middle = (fits + fails) / 2;
      Fit trial = at(size, middle);
      if (FitsBox(trial, boxWidth, boxHeight)) {
        fits = middle;
        narrowest = std::move(trial);
      } else {
        fails = middle;
      }
    }
    return narrowest;
  }
  throw std::runtime_error("no size of the face fits the box of \"" + std::string(text) + "\"");
}

// How a caption's size is found: filling its box (German), no larger than the German
// caption's size, or exactly that size whatever the width (a title in a corner).
struct Sizing {
  enum class Rule { FillBox, AtMost, Exactly } rule = Rule::FillBox;
  int size = 0;
  bool operator==(const Sizing&) const = default;
};

Fit FitToBox(std::string_view text, Typeface typeface, int boxWidth, int boxHeight, Sizing sizing) {
  Fit fit = sizing.rule == Sizing::Rule::Exactly
                ? Measured(LayOutRun(typeface, sizing.size, 1.0, text))
                : FitWithinBox(text, typeface, boxWidth, boxHeight,
                               sizing.rule == Sizing::Rule::AtMost ? sizing.size : 0);
  fit.lineFillingSize = LineFillingSize(typeface, boxHeight);
  return fit;
}

// Fitting tries many sizes; a picture drawn at several scales asks for the same fits.
struct Known {
  std::string text;
  Typeface typeface;
  int width, height;
  Sizing sizing;
  Fit fit;
};
std::vector<Known>& KnownFits() {
  static std::vector<Known> known;
  return known;
}

const Fit& CachedFit(std::string_view text, Typeface typeface, int boxWidth, int boxHeight,
                     Sizing sizing = {}) {
  std::vector<Known>& known = KnownFits();
  for (const Known& k : known) {
    if (k.text == text && k.typeface == typeface && k.width == boxWidth && k.height == boxHeight &&
        k.sizing == sizing) {
      return k.fit;
    }
  }
  known.push_back({std::string(text), typeface, boxWidth, boxHeight, sizing,
                   FitToBox(text, typeface, boxWidth, boxHeight, sizing)});
  return known.back().fit;
}

// The ink's top in layout pixels for a fit centred in the box as the pictures' descriptions
// ask.
int CentredInkTop(const Fit& fit, const InkBox& box, int boxHeight) {
  return box.top + (boxHeight - fit.Height()) / 2 - (fit.top - fit.ink.top);
}

std::uint32_t Mix(std::uint32_t under, std::uint32_t over, int coverage) {
  std::uint32_t result = 0xFF000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int from = static_cast<int>((under >> shift) & 0xFFu);
    const int to = static_cast<int>((over >> shift) & 0xFFu);
    result |= static_cast<std::uint32_t>((from * (255 - coverage) + to * coverage + 127) / 255)
              << shift;
  }
  return result;
}

}  // namespace

void PutInkText(BitmapPixels& target, std::string_view text, InkLook look, InkBox box,
                TColor colour, std::string_view sizedLike) {
  const int boxWidth = box.right - box.left + 1, boxHeight = box.bottom - box.top + 1;
  if (boxWidth <= 0 || boxHeight <= 0) throw std::invalid_argument("an ink box is empty");
  const Typeface typeface = TypefaceFor(look);
  // Another language's text takes the German caption's size and baseline, not a fill of its
  // own: a short word is not blown up, nor a word without ascenders stretched to the box.
  // A copy: the fit below may move the kept fits.
  std::optional<Fit> reference;
  if (!sizedLike.empty() && sizedLike != text) {
    reference = CachedFit(sizedLike, typeface, boxWidth, boxHeight);
  }
  // A title anchored in a corner keeps the German size and grows into the room beside it.
  Sizing sizing;
  if (reference) {
    sizing = {box.anchor == InkAnchor::Left ? Sizing::Rule::Exactly : Sizing::Rule::AtMost,
              reference->run.pixelSize};
  }
  const Fit& fit = CachedFit(text, typeface, boxWidth, boxHeight, sizing);
  // The ink's top-left pixel in layout pixels, centred as the pictures' descriptions ask;
  // ink wider than its box grows from the box's left edge where the box is anchored there,
  // and another language's text starts there in any case.
  const bool grows = fit.ink.Width() > boxWidth;
  const int inkLeft = (grows || reference) && box.anchor == InkAnchor::Left
                          ? box.left
                          : box.left + (boxWidth - fit.ink.Width()) / 2;
  if (grows) {
    box.left = std::min(box.left, inkLeft);
    box.right = std::max(box.right, inkLeft + fit.ink.Width() - 1);
  }
  // On the German caption's baseline, where there is one.
  const int inkTop =
      !reference ? CentredInkTop(fit, box, boxHeight)
                 : CentredInkTop(*reference, box, boxHeight) - reference->ink.top + fit.ink.top;
  box.bottom = std::max(box.bottom, inkTop + fit.ink.Height() - 1);
  // An accent over a capital may rise above the box.
  box.top = std::min(box.top, inkTop);
  const double scale = target.Scale();
  const double originX = (inkLeft - fit.ink.left) * scale;
  const double originY = (inkTop - fit.ink.top) * scale;

  // The box's device pixels with room for the anti-aliased fringe, within the target.
  const int left = std::max(0, static_cast<int>(std::floor(box.left * scale)) - 2);
  const int top = std::max(0, static_cast<int>(std::floor(box.top * scale)) - 2);
  const int right =
      std::min(target.Width(), static_cast<int>(std::ceil((box.right + 1) * scale)) + 2);
  const int bottom =
      std::min(target.Height(), static_cast<int>(std::ceil((box.bottom + 1) * scale)) + 2);
  if (left >= right || top >= bottom) return;
  CoverageMask coverage;
  coverage.Reset(left, top, right - left, bottom - top);
  AddRunCoverage(fit.run, scale, originX, originY, coverage);

  const std::uint32_t ink = PixelFromColor(colour);
  const bool oneColour = scale == 1.0;
  for (int y = top; y < bottom; ++y) {
    int first = right, last = left - 1;
    for (int x = left; x < right; ++x) {
      if (coverage.At(x, y) == 0 || (oneColour && coverage.At(x, y) < kInkCoverage)) continue;
      first = std::min(first, x);
      last = x;
    }
    if (first > last) continue;
    std::uint32_t* row = target.WriteRow(y, first, last + 1);
    for (int x = first; x <= last; ++x) {
      const int value = coverage.At(x, y);
      if (oneColour) {
        if (value >= kInkCoverage) row[x] = ink;
      } else {
        row[x] = Mix(row[x], ink, value);
      }
    }
  }
}

std::vector<InkFit> InkFitsMade() {
  std::vector<InkFit> fits;
  for (const Known& k : KnownFits()) {
    fits.push_back({k.text, k.width, k.height, k.fit.run.pixelSize, k.fit.lineFillingSize});
  }
  return fits;
}

std::vector<SavedInkFit> SavedInkFitsMade() {
  std::vector<SavedInkFit> saved;
  for (const Known& k : KnownFits()) {
    const Fit& fit = k.fit;
    saved.push_back({k.text, static_cast<int>(k.typeface), k.width, k.height,
                     static_cast<int>(k.sizing.rule), k.sizing.size, fit.run.pixelSize,
                     static_cast<int>(std::lround(fit.run.stretch * 100)), fit.ink.left,
                     fit.ink.top, fit.ink.right, fit.ink.bottom, fit.top, fit.lineFillingSize});
  }
  return saved;
}

void TakeSavedInkFits(std::span<const SavedInkFit> fits) {
  std::vector<Known>& known = KnownFits();
  for (const SavedInkFit& saved : fits) {
    const auto typeface = static_cast<Typeface>(saved.typeface);
    const Sizing sizing{static_cast<Sizing::Rule>(saved.rule), saved.ruleSize};
    Fit fit{LayOutRun(typeface, saved.pixelSize, saved.stretchPercent / 100.0, saved.text),
            {saved.inkLeft, saved.inkTop, saved.inkRight, saved.inkBottom},
            saved.countedTop,
            saved.lineFillingSize};
    known.push_back({std::string(saved.text), typeface, saved.boxWidth, saved.boxHeight, sizing,
                     std::move(fit)});
  }
}

void ForgetInkFits() {
  KnownFits().clear();
}
