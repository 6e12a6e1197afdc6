// Colours as 0x00BBGGRR values (red in the low byte) and their conversion to the
// bitmaps' 0xFFRRGGBB pixel words.
#pragma once

#include <cstdint>

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
// A system colour: the high byte marks it; it resolves to the window-text colour when drawn.
inline constexpr TColor clWindowText = 0x80000008;

constexpr TColor RGBColor(int red, int green, int blue) {
  return static_cast<TColor>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(TColor c) {
  return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(TColor c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(TColor c) {
  return static_cast<int>((c >> 16) & 0xFF);
}

// System colours become their concrete colour; plain colours stay as they are.
constexpr TColor ResolveColor(TColor c) {
  return c == clWindowText ? clBlack : c;
}

// Pixel words are laid out as QImage::Format_RGB32.
constexpr std::uint32_t PixelFromColor(TColor c) {
  const TColor r = ResolveColor(c);
  return 0xFF000000u | (static_cast<std::uint32_t>(RedOf(r)) << 16) |
         (static_cast<std::uint32_t>(GreenOf(r)) << 8) | static_cast<std::uint32_t>(BlueOf(r));
}
constexpr TColor ColorFromPixel(std::uint32_t p) {
  return RGBColor(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                  static_cast<int>(p & 0xFF));
}
