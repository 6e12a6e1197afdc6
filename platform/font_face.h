// The canvas font as a QFont (desktop only): typeface substitution, points to pixels, style.
#pragma once

#include <QFont>

#include "platform/canvas.h"

// Pixel size of a font of the given points on a 96 dpi screen, rounded half to even.
int FontPixelSize(int points);

// The installed family that stands in for the font's name, and the QFont to draw with:
// glyphs without anti-aliasing, so every text pixel is the font or the brush colour.
QString FontFamilyFor(const std::string& name);
QFont QFontFor(const TFont& font);
