// The text boxes that TextOut copies, drawn from the embedded font by the one rasterizer
// both editions compile, so their pixels are the same on every machine and in every
// edition. The canvas font's name stands for its look only: every name is drawn in
// Liberation Sans ("MS Sans Serif" is metric-compatible with it), bold or italic as asked.
#pragma once

#include <string_view>

#include "platform/bitmap_pixels.h"
#include "platform/canvas_tools.h"
#include "platform/glyph_run.h"

// Pixel size of a font of the given points on a 96 dpi screen, rounded half to even.
int FontPixelSize(int points);

// The face and size the font is drawn in, its text laid out in layout pixels.
GlyphRun LayOutText(const TFont& font, std::string_view text);

// The opaque box: glyphs in the font colour on the brush colour, as wide as the text's
// advance and as tall as the font's line (ascent and descent), both DeviceLength of their
// layout lengths at `scale`. At scale 1 every pixel is one of the two colours; at any
// other scale the glyphs are anti-aliased, blended between them.
BitmapPixels RenderTextBox(const TFont& font, TColor brushColor, std::string_view text,
                           double scale);

// The size of that box in layout pixels, without rendering it.
TPoint MeasureTextBox(const TFont& font, std::string_view text);
