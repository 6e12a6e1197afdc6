// The view pictures at a scale: the stored ones at 1, drawn by the picture drawing code at
// any other scale.
#include "model/lesson/catalog.h"
#include "pictures/drawing/picture_drawing.h"
#include "pictures/load_picture.h"

namespace {

TBitmap Drawn(PictureId id, double scale, const PicturePalette& palette) {
  switch (id) {
    case PictureId::Setup:
      return DrawSetupPicture(scale, palette);
    case PictureId::Spectrum:
      return DrawSpectrumPicture(scale, palette);
    case PictureId::Diagram:
      return DrawDiagramPicture(scale, palette);
  }
  return {};
}

}  // namespace

// Drawn anew on every call rather than kept: a front end holds each picture once, as its
// view's background, and a second copy at 200 % would cost megabytes for a change of scale
// that happens seldom and takes milliseconds to draw.
// The stored pictures carry the German captions in the standard colours: another language
// or the projector's colours draw their own, at 1 too.
TBitmap LoadPictureAt(PictureId id, double scale) {
  const ColourProfile profile = CurrentColourProfile();
  if (scale == 1 && CurrentLanguage() == "de" && profile == ColourProfile::Standard) {
    return LoadPicture(id);
  }
  return Drawn(id, scale, PicturePaletteFor(profile));
}
