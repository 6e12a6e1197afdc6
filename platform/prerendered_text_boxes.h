// Text boxes rendered ahead of time by the desktop's glyph source, for an edition without
// QtGui. Each is keyed by everything that decides its pixels.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/colors.h"

struct PrerenderedTextBox {
  const char* FontName;
  int FontSize;
  bool Bold;
  bool Italic;
  TColor FontColor;   // resolved
  TColor BrushColor;  // resolved
  const char* Text;   // UTF-8
  int Width;
  int Height;
  const std::uint32_t* Pixels;  // rows of 0xFFRRGGBB words, as in a bitmap
};

// Written by the text box maker (web/tools) into prerendered_text_boxes_web.cpp.
extern const PrerenderedTextBox PrerenderedTextBoxes[];
extern const std::size_t PrerenderedTextBoxCount;
