// The momentum diagram's background at any scale: the electron disc, its caption and the
// title, in the stored picture's places.
#include "model/lesson/catalog.h"
#include "pictures/drawing/picture_drawing.h"
#include "platform/canvas.h"
#include "platform/ink_text.h"

namespace {

// The disc fills columns 138-177 and rows 150-189: centre (158, 170), radius 20, and a
// rim two pixels wide.
constexpr double kCentreX = 158;
constexpr double kCentreY = 170;
constexpr double kOuterRadius = 20;
constexpr double kRimWidth = 2;

}  // namespace

TBitmap DrawDiagramPicture(double scale, const PicturePalette& palette) {
  TBitmap picture = WhiteBitmapAt(480, 340, scale);
  TCanvas& canvas = picture.Canvas();
  // The inside reaches under the rim's middle, so the two meet without a seam.
  canvas.FillDisc(kCentreX, kCentreY, kOuterRadius - kRimWidth * 0.5, palette.DiscInside);
  canvas.StrokeCircle(kCentreX, kCentreY, kOuterRadius, kRimWidth, palette.DiscRim);
  PutInkText(picture, TrIn("picture caption", "Electron"), {InkFace::Sans, false, false},
             {139, 197, 176, 205}, palette.TitleInk, GermanCaption("Electron"));
  PutInkText(picture, TrIn("picture caption", "Momentum diagram"), {InkFace::Sans, false, true},
             {9, 11, 103, 24, InkAnchor::Left}, palette.TitleInk,
             GermanCaption("Momentum diagram"));
  return picture;
}
