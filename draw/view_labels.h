// The labels that the views draw with TextOut, each with the font and the brush it is
// drawn in. The views draw exactly these, and the web edition's text boxes are rendered
// ahead of time from this same list, so the two cannot drift apart.
#pragma once

#include <array>

#include "platform/canvas.h"
#include "platform/colors.h"

struct ViewLabel {
  TFont Font;
  TColor BrushColor;
  const char* Text;
};

// Over the arm's end in the setup view.
inline const ViewLabel SpectrometerLabel{TFont{.Name = "MS Sans Serif",
                                               .Size = 10,
                                               .Style = TFontStyles{.Bold = true, .Italic = false},
                                               .Color = clWindowText},
                                         clWhite, "Spektrometer"};

// Over the incoming photon ball in the momentum diagram, in the canvas's first font.
inline const ViewLabel PhotonLabel{TFont{}, clWhite, "Photon"};

inline const std::array<const ViewLabel*, 2> AllViewLabels{&SpectrometerLabel, &PhotonLabel};
