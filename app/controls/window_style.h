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
