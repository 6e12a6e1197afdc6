// The spectrum's background: the wavelength axis with its arrowhead, ticks and labels,
// the unit and the title. There is no vertical axis and no grid.
#include <array>

#include "pictures/maker/picture_makers.h"
#include "pictures/maker/raster.h"
#include "pictures/maker/text_ink.h"

namespace {

const QColor kInk(1, 1, 1);
constexpr TextLook kSerif{Face::Serif, false, false};

struct Stroke {
  int row, first, last;
};
constexpr std::array<Stroke, 12> kArrowheadStrokes = {{
    {213, 721, 723},
    {214, 721, 725},
    {215, 723, 727},
    {216, 725, 729},  // upper arm
    {217, 727, 731},
    {218, 729, 733},  //
    {221, 729, 732},
    {222, 727, 730},
    {223, 726, 729},
    {224, 724, 727},  // lower arm
    {225, 723, 726},
    {226, 723, 724},  //
}};

struct Tick {
  int first, last;  // columns; the two-pixel ticks mark every fifth picometre
};
constexpr std::array<Tick, 28> kTicks = {{
    {25, 25},   {50, 50},   {75, 75},   {100, 100}, {124, 125}, {150, 150}, {175, 175},
    {200, 200}, {225, 225}, {250, 251}, {275, 275}, {300, 300}, {325, 325}, {350, 350},
    {374, 375}, {400, 400}, {425, 425}, {451, 451}, {475, 475}, {499, 500}, {525, 525},
    {550, 550}, {575, 575}, {600, 600}, {624, 625}, {650, 650}, {675, 675}, {701, 701},
}};

struct Label {
  const char* text;
  int first, last;  // columns of its ink, on rows 226-237
};
constexpr std::array<Label, 6> kTickLabels = {{
    {"1", 22, 27},
    {"5", 120, 126},
    {"10", 243, 258},
    {"15", 368, 382},
    {"20", 489, 505},
    {"25", 616, 631},
}};

void PutAxis(QImage& picture) {
  PutBlock(picture, 0, 219, 733, 220, kInk);
  for (const Stroke& stroke : kArrowheadStrokes) {
    PutRow(picture, stroke.row, stroke.first, stroke.last, kInk);
  }
  for (const Tick& tick : kTicks) PutBlock(picture, tick.first, 215, tick.last, 223, kInk);
  for (const Label& label : kTickLabels) {
    PutTextInBox(picture, label.text, kSerif,
                 QRect(QPoint(label.first, 226), QPoint(label.last, 237)), kInk);
  }
}

// "λ/pm" in the box x 631-667, y 186-208: the lambda at the upper left, a long slash
// over the full height, and "pm" at the lower right, in one serif size.
void PutUnit(QImage& picture) {
  const QRect box(QPoint(631, 186), QPoint(667, 208));
  const QFont letters = FittingFont("λ", kSerif, QSize(14, 14));
  const QRect lambda = InkBounds("λ", letters);
  const QRect pm = InkBounds("pm", letters);
  const QFont slashFont = FittingFont("/", kSerif, QSize(12, box.height()));
  const QRect slash = InkBounds("/", slashFont);
  PutInk(picture, "λ", letters, box.topLeft(), kInk);
  PutInk(picture, "pm", letters,
         QPoint(box.right() + 1 - pm.width(), box.bottom() + 1 - pm.height()), kInk);
  // The slash stands between the two, its foot under the lambda's right end.
  const int slashLeft = box.left() + lambda.width() - 2;
  PutInk(picture, "/", slashFont,
         QPoint(slashLeft, box.top() + (box.height() - slash.height()) / 2), kInk);
}

}  // namespace

QImage MakeSpectrumPicture() {
  QImage picture = WhitePicture(735, 241);
  PutAxis(picture);
  PutUnit(picture);
  PutTextInBox(picture, "Spektrum", {Face::Sans, false, true}, QRect(QPoint(17, 4), QPoint(71, 17)),
               kInk);
  return picture;
}
