// The spectrum's background at any scale: the wavelength axis with its arrowhead, ticks and
// labels, the unit and the title, in the stored picture's places.
#include <array>

#include "model/lesson/catalog.h"
#include "pictures/drawing/picture_drawing.h"
#include "pictures/spectrum_tick_labels.h"
#include "platform/canvas.h"
#include "platform/ink_text.h"

namespace {

constexpr InkLook kSerif{InkFace::Serif, false, false};

// The axis is rows 219-220, from the left edge to the arrowhead's tip.
constexpr double kAxisTop = 219;
constexpr double kAxisBottom = 221;
constexpr double kAxisMiddle = 220;
constexpr double kAxisEnd = 732;  // the arrowhead's tip; its mitre reaches column 734
// Ticks reach from row 215 to row 223, every picometre (25 columns, one wide) and every
// fifth two wide.
constexpr double kTickTop = 215;
constexpr double kTickBottom = 224;
constexpr double kColumnsPerPm = 25;
constexpr int kLastTickPm = 28;

}  // namespace

TBitmap DrawSpectrumPicture(double scale, const PicturePalette& palette) {
  TBitmap picture = WhiteBitmapAt(735, 241, scale);
  TCanvas& canvas = picture.Canvas();
  canvas.FillRect(0, kAxisTop, kAxisEnd, kAxisBottom, palette.Ink);
  // The open arrowhead, its arms two pixels wide, its tip at the axis's end.
  canvas.StrokeChevron({kAxisEnd, kAxisMiddle}, {kAxisEnd - 11.5, kAxisMiddle - 6.5},
                       {kAxisEnd - 11.5, kAxisMiddle + 6.5}, 2, palette.Ink);
  // A tick stands where the curve's column for its wavelength is: the centre of pixel
  // 25 k, as the curve's samples are.
  for (int pm = 1; pm <= kLastTickPm; ++pm) {
    const double centre = pm * kColumnsPerPm + 0.5;
    const double half = pm % 5 == 0 ? 1 : 0.5;
    canvas.FillRect(centre - half, kTickTop, centre + half, kTickBottom, palette.Ink);
  }
  for (const SpectrumTickLabel& label : kSpectrumTickLabels) {
    PutInkText(picture, label.text, kSerif, {label.first, 226, label.last, 237}, palette.Ink);
  }
  // The unit as a fraction: lambda at the upper left, a long slash, "pm" at the lower right.
  PutInkText(picture, "λ", kSerif, {631, 186, 639, 197}, palette.Ink);
  PutInkText(picture, "/", kSerif, {638, 186, 647, 208}, palette.Ink);
  PutInkText(picture, "pm", kSerif, {645, 197, 667, 208}, palette.Ink);
  PutInkText(picture, TrIn("picture caption", "Spectrum"), {InkFace::Sans, false, true},
             {17, 4, 71, 17, InkAnchor::Left}, palette.Ink, GermanCaption("Spectrum"));
  return picture;
}
