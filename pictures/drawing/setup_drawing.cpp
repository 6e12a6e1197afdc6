// The setup view's background at any scale: the stored picture's source, beam, scattering
// body, unscattered direction and captions, as smooth shapes in the same places. Pixel
// (i, j) of the stored picture covers [i, i + 1) x [j, j + 1) in layout units.
#include "model/lesson/catalog.h"
#include "pictures/drawing/picture_drawing.h"
#include "platform/canvas.h"
#include "platform/ink_text.h"

namespace {

constexpr double kBeamRow = 209;
constexpr InkLook kCaptionLook{InkFace::Sans, true, false};

}  // namespace

// TRANSLATORS: the pictures' captions are fitted into the German words' boxes: keep them as
// short; "Radiation" and "source" stand on two lines, "source" about half as wide.
TBitmap DrawSetupPicture(double scale, const PicturePalette& palette) {
  TBitmap picture = WhiteBitmapAt(418, 418, scale);
  TCanvas& canvas = picture.Canvas();
  PutInkText(picture, TrIn("picture caption", "Experimental setup"), {InkFace::Sans, false, true},
             {10, 11, 102, 21, InkAnchor::Left}, palette.TitleInk,
             GermanCaption("Experimental setup"));
  PutInkText(picture, TrIn("picture caption", "Radiation"), kCaptionLook,
             {4, 168, 87, 180, InkAnchor::Left}, palette.Ink, GermanCaption("Radiation"));
  PutInkText(picture, TrIn("picture caption", "source"), kCaptionLook,
             {5, 184, 46, 196, InkAnchor::Left}, palette.Ink, GermanCaption("source"));

  // The source: a blue block in a one-pixel dark frame.
  canvas.FillRect(12, 205, 39, 214, palette.Ink);
  canvas.FillRect(13, 206, 38, 213, palette.SourceBlue);

  // The beam from the source's right border to the body, and its open chevron pointing
  // right with the tip on the beam.
  canvas.FillRect(38, kBeamRow, 195, kBeamRow + 1, palette.BeamBlue);
  canvas.StrokeChevron({85.5, kBeamRow + 0.5}, {79.5, 206.5}, {79.5, 212.5}, 1, palette.SourceBlue);

  // The scattering body: 27 pixels across, centred on column 208 and the beam's row.
  canvas.FillDisc(208.5, kBeamRow + 0.5, 13.5, palette.BodyGrey);

  // The unscattered direction beyond the body.
  canvas.FillRect(222, kBeamRow, 418, kBeamRow + 1, palette.Unscattered);
  PutInkText(picture, TrIn("picture caption", "Scatterer"), kCaptionLook, {171, 230, 255, 242},
             palette.Ink, GermanCaption("Scatterer"));
  return picture;
}
