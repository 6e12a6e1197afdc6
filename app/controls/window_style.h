// Fonts and colours of the window and its controls, shared by every control file.
#pragma once

#include <QColor>
#include <QFont>

#include "platform/colors.h"

// The window's typeface is not on Linux; the canvas draws its text with the same substitutes.
QFont WindowFont(int points, bool bold = false);

// A TColor (0x00BBGGRR) as a Qt colour; system colours resolve as on the canvas.
QColor QColorFromTColor(TColor color);

inline constexpr TColor WindowColor = 0x313131;
inline constexpr TColor PanelColor = 0x555555;

// The window's own colours in each colour profile: the standard dark grey window and panels
// with white captions, or the projector's light ones with black captions (at least 7:1
// against the panel) and a dark focus frame that a light panel does not swallow.
struct WindowColours {
  TColor Window;  // between the panels and around the layout
  TColor Panel;
  TColor Caption;  // the captions on the panels
  TColor FocusMark;
};

inline constexpr WindowColours StandardWindowColours{WindowColor, PanelColor, clWhite,
                                                     RGBColor(255, 255, 0)};
inline constexpr WindowColours ProjectorWindowColours{
    RGBColor(200, 200, 200), RGBColor(240, 240, 240), clBlack, RGBColor(0, 0, 170)};

// The colours of the profile the program shows now (model/lesson/colour_profile.h).
const WindowColours& CurrentWindowColours();
