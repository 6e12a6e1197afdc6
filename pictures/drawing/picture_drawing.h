// The three view pictures drawn at any scale: the same shapes, places and captions as the
// stored pictures, as smooth device-resolution shapes on a white bitmap of
// DeviceLength(layout size) with its scale set.
#pragma once

#include "model/lesson/catalog.h"
#include "model/lesson/colour_profile.h"
#include "platform/bitmap.h"
#include "platform/colors.h"

// The pictures' colours. The standard set is the stored pictures' own; the projector's
// darkens the strokes that a washed-out projector loses (the unscattered direction, the
// grey shapes), so that each reaches at least 3:1 against white.
struct PicturePalette {
  TColor TitleInk;     // the views' titles
  TColor Ink;          // captions, the axis and its ticks, the source's frame
  TColor SourceBlue;   // the source and the chevron on the beam
  TColor BeamBlue;     // the beam
  TColor BodyGrey;     // the scattering body
  TColor Unscattered;  // the direction the beam would take without the body
  TColor DiscRim;      // the electron disc's rim
  TColor DiscInside;   // the electron disc's inside
};

inline constexpr PicturePalette StandardPicturePalette{
    .TitleInk = RGBColor(0, 0, 0),
    .Ink = RGBColor(1, 1, 1),
    .SourceBlue = RGBColor(1, 1, 255),
    .BeamBlue = RGBColor(1, 1, 254),
    .BodyGrey = RGBColor(121, 121, 121),
    .Unscattered = RGBColor(192, 192, 192),
    .DiscRim = RGBColor(0, 0, 0),
    .DiscInside = RGBColor(150, 150, 150),
};

inline constexpr PicturePalette ProjectorPicturePalette{
    .TitleInk = RGBColor(0, 0, 0),
    .Ink = RGBColor(0, 0, 0),
    .SourceBlue = RGBColor(0, 0, 220),
    .BeamBlue = RGBColor(0, 0, 220),
    .BodyGrey = RGBColor(96, 96, 96),
    .Unscattered = RGBColor(96, 96, 96),
    .DiscRim = RGBColor(0, 0, 0),
    .DiscInside = RGBColor(150, 150, 150),
};

inline const PicturePalette& PicturePaletteFor(ColourProfile profile) {
  return profile == ColourProfile::Projector ? ProjectorPicturePalette : StandardPicturePalette;
}

// The German caption of a picture's box, which sets the size and baseline of the caption in
// every other language (PutInkText).
inline const char* GermanCaption(const char* english) {
  return TrInLanguage("de", "picture caption", english);
}

TBitmap DrawSetupPicture(double scale, const PicturePalette& palette = StandardPicturePalette);
TBitmap DrawSpectrumPicture(double scale, const PicturePalette& palette = StandardPicturePalette);
TBitmap DrawDiagramPicture(double scale, const PicturePalette& palette = StandardPicturePalette);
