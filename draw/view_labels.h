// The labels that the views draw with TextOut, each with the font and the brush it is
// drawn in. The views draw exactly these, and the web edition's text boxes are rendered
// ahead of time from this same list, so the two cannot drift apart.
#pragma once

#include <array>

#include "model/lesson/catalog.h"
#include "platform/canvas.h"
#include "platform/colors.h"

struct ViewLabel {
  TFont Font;
  TColor BrushColor;
  const char* Text;  // the English message id; ShownText gives it in the current language
  int BoxWidth;      // layout pixels its place leaves it, which the German text fits
};

// Where a language's label is too long for its box, it is drawn smaller, one point at a
// time, down to this size; the German and English labels keep their own.
constexpr int ViewLabelSmallestSize = 7;

// The label's text as the views draw it, in the current language.
inline const char* ShownText(const ViewLabel& label) {
  return TrIn("view label", label.Text);
}

// The font the label is drawn in: its own, or the largest smaller one down to
// ViewLabelSmallestSize whose box is no wider than BoxWidth.
TFont FittedLabelFont(const ViewLabel& label);

// Over the arm's end in the setup view; at the angle 0 the arm's end is 98 pixels short of
// the view's right edge.
inline const ViewLabel SpectrometerLabel{TFont{.Name = "MS Sans Serif",
                                               .Size = 10,
                                               .Style = TFontStyles{.Bold = true, .Italic = false},
                                               .Color = clWindowText},
                                         // TRANSLATORS: drawn over the arm's end; about 90
                                         // pixels in bold.
                                         clWhite, TrMarkIn("view label", "Spectrometer"), 98};

// Over the incoming photon ball in the momentum diagram, in the canvas's first font, as
// far as the end of the incoming photon's arrow.
// TRANSLATORS: drawn over the incoming photon in the momentum diagram; about 40 pixels.
inline const ViewLabel PhotonLabel{TFont{}, clWhite, TrMarkIn("view label", "Photon"), 64};

inline const std::array<const ViewLabel*, 2> AllViewLabels{&SpectrometerLabel, &PhotonLabel};
