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
};

// The label's text as the views draw it, in the current language.
inline const char* ShownText(const ViewLabel& label) {
  return TrIn("view label", label.Text);
}

// Over the arm's end in the setup view.
inline const ViewLabel SpectrometerLabel{TFont{.Name = "MS Sans Serif",
                                               .Size = 10,
                                               .Style = TFontStyles{.Bold = true, .Italic = false},
                                               .Color = clWindowText},
                                         // TRANSLATORS: drawn over the arm's end; about 90
                                         // pixels in bold.
                                         clWhite, TrMarkIn("view label", "Spectrometer")};

// Over the incoming photon ball in the momentum diagram, in the canvas's first font.
// TRANSLATORS: drawn over the incoming photon in the momentum diagram; about 40 pixels.
inline const ViewLabel PhotonLabel{TFont{}, clWhite, TrMarkIn("view label", "Photon")};

inline const std::array<const ViewLabel*, 2> AllViewLabels{&SpectrometerLabel, &PhotonLabel};
