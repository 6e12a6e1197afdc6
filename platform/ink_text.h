// The background pictures' captions: texts in an embedded face, fitted to the ink box
// that a picture's description gives, at the scale of the bitmap they are drawn on.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap_pixels.h"
#include "platform/colors.h"

enum class InkFace { Sans, Serif };
struct InkLook {
  InkFace face = InkFace::Sans;
  bool bold = false;
  bool italic = false;
};
// Where a text wider than its box (another language's) grows: both ways from the box's
// centre, or to the right of a box anchored at its left edge (a title in a corner).
enum class InkAnchor { Centre, Left };
// Layout rectangle, both ends included, as the pictures' descriptions give ink boxes.
struct InkBox {
  int left, top, right, bottom;
  InkAnchor anchor = InkAnchor::Centre;
};
// Draws text in the embedded face of the look, fitted to the box as the stored pictures
// were (largest size whose ink fits, squeezed or widened a little to fill the width), its ink
// centred in the box (a text too long for the box: no smaller than three quarters of the
// size at which "lp" fills its height, and wider than the box, grown as its anchor says),
// anti-aliased onto `target` (a bitmap of scale target.Scale()). The fit is made in layout pixels,
// so size, stretch and place are the same at every scale; at scale 1 the glyphs are of the one
// colour, as the stored pictures' texts are. Throws std::runtime_error where no size fits the box.
// `sizedLike`, where given and other than `text`, is the German caption of the box: the text
// then takes that caption's size (smaller only where it would not fit) and baseline, at the
// letters' own width, starting at the box's left edge where the box is anchored there.
void PutInkText(BitmapPixels& target, std::string_view text, InkLook look, InkBox box,
                TColor colour, std::string_view sizedLike = {});

// Every caption fitted so far in this run, with the box it was fitted to and the size its
// glyphs came out at: what the tests of the captions' fit in every language read.
struct InkFit {
  std::string text;
  int boxWidth, boxHeight;
  int pixelSize;
  int lineFillingSize;  // the largest size at which "lp" fits the box's height
};
std::vector<InkFit> InkFitsMade();

// A caption's fit as one run of the program found it, for a later run to take without the
// search: the text, face and box it was fitted to and how its size was chosen, and what the
// search came to (size, stretch, ink and the size at which "lp" fills the box). A build
// writes the fits of its pictures in every language (pictures/saved_fits) for its own runs.
struct SavedInkFit {
  std::string_view text;
  int typeface;  // a Typeface
  int boxWidth, boxHeight;
  int rule, ruleSize;  // filling the box, at most ruleSize, or exactly ruleSize
  int pixelSize, stretchPercent;
  int inkLeft, inkTop, inkRight, inkBottom;  // relative to the run's origin
  int countedTop;  // the ink's top as the fit counts it (an accent may rise above it)
  int lineFillingSize;
};
// Every fit made or taken so far in this run; the texts stay valid until the next fit.
std::vector<SavedInkFit> SavedInkFitsMade();
// Takes fits an earlier run saved: a caption whose fit is among them is drawn without
// measuring. The glyphs are laid out again from the saved size and stretch.
void TakeSavedInkFits(std::span<const SavedInkFit> fits);
// Forgets every fit made or taken, so that the next ones are searched again.
void ForgetInkFits();
