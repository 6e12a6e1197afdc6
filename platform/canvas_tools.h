// The canvas's tools and its point: the pen, the brush and the font a drawing is made with,
// apart from the canvas, so that the text boxes beneath the canvas can take a font.
#pragma once

#include <string>

#include "platform/colors.h"

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TPen {
  TColor Color = clBlack;
  int Width = 1;  // pixels
};

struct TBrush {
  TColor Color = clWhite;
};

struct TFontStyles {
  bool Bold = false;
  bool Italic = false;
  friend bool operator==(const TFontStyles&, const TFontStyles&) = default;
};

struct TFont {
  std::string Name = "MS Sans Serif";
  int Size = 8;  // points at 96 dpi
  TFontStyles Style;
  TColor Color = clWindowText;
  friend bool operator==(const TFont&, const TFont&) = default;
};
