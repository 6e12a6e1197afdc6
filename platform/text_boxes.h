// Where the glyphs of a text box come from. The desktop renders them with QtGui; an
// edition without QtGui (the web page) takes boxes that the desktop rendered ahead of
// time, so both show the same pixels. The build picks one implementation.
#pragma once

#include <string_view>

#include "platform/bitmap.h"
#include "platform/canvas.h"

// The opaque box that TextOut copies: glyphs in the font colour on the brush colour, as
// wide as the text's advance and as tall as the font's line.
TBitmap RenderTextBox(const TFont& font, TColor brushColor, std::string_view text);
// The same box at device resolution for a bitmap of that scale: DeviceLength of the
// layout advance by DeviceLength of the layout line height.
TBitmap RenderTextBox(const TFont& font, TColor brushColor, std::string_view text, double scale);

// The size of that box, without rendering it.
TPoint MeasureTextBox(const TFont& font, std::string_view text);
