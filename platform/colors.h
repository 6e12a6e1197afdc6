// Colours as 0x00BBGGRR values (red in the low byte) and their conversion to the
// bitmaps' pixel words: 0xFFRRGGBB on the desktop (QImage::Format_RGB32), so that a view
// is painted from its bitmap as it is; 0xFFBBGGRR in the web edition (GAMMASTREU_RGBA_PIXELS),
// whose little-endian bytes R, G, B, A are what a canvas's image data holds, so that the
// page puts a view's rows on its canvas straight from the bitmap. Everything that takes a
// word apart goes through the channel positions here.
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

// Where each channel's byte lies in a pixel word; the top byte is always 0xFF.
#ifdef GAMMASTREU_RGBA_PIXELS
inline constexpr int kRedShift = 0;
inline constexpr int kBlueShift = 16;
#else
inline constexpr int kRedShift = 16;
inline constexpr int kBlueShift = 0;
#endif
inline constexpr int kGreenShift = 8;

constexpr std::uint32_t PixelFromColor(TColor c) {
  const TColor r = ResolveColor(c);
  return 0xFF000000u | (static_cast<std::uint32_t>(RedOf(r)) << kRedShift) |
         (static_cast<std::uint32_t>(GreenOf(r)) << kGreenShift) |
         (static_cast<std::uint32_t>(BlueOf(r)) << kBlueShift);
}
constexpr TColor ColorFromPixel(std::uint32_t p) {
  return RGBColor(static_cast<int>((p >> kRedShift) & 0xFF),
                  static_cast<int>((p >> kGreenShift) & 0xFF),
                  static_cast<int>((p >> kBlueShift) & 0xFF));
}
