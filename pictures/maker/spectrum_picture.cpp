// The spectrum's background: the wavelength axis with its arrowhead, ticks and labels,
// the unit and the title. There is no vertical axis and no grid.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

#include "pictures/maker/picture_makers.h"
#include "pictures/maker/raster.h"
#include "pictures/maker/text_ink.h"
#include "pictures/spectrum_tick_labels.h"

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

void PutAxis(QImage& picture) {
  PutBlock(picture, 0, 219, 733, 220, kInk);
  for (const Stroke& stroke : kArrowheadStrokes) {
    PutRow(picture, stroke.row, stroke.first, stroke.last, kInk);
  }
  for (const Tick& tick : kTicks) PutBlock(picture, tick.first, 215, tick.last, 223, kInk);
  for (const SpectrumTickLabel& label : kSpectrumTickLabels) {
    PutTextInBox(picture, label.text, kSerif,
                 QRect(QPoint(label.first, 226), QPoint(label.last, 237)), kInk);
  }
}

// How far apart two inks on white lie, counted in pixels between them (0: they touch
// or overlap), up to a cap that is enough for a readable gap.
int Gap(const QImage& first, const QImage& second) {
  constexpr int kEnough = 3;
  int gap = kEnough;
  for (int y = 0; y < first.height(); ++y) {
    for (int x = 0; x < first.width(); ++x) {
      if (first.pixel(x, y) == QColor(Qt::white).rgb()) continue;
      for (int dy = -gap; dy <= gap; ++dy) {
        for (int dx = -gap; dx <= gap; ++dx) {
          if (!second.rect().contains(x + dx, y + dy)) continue;
          if (second.pixel(x + dx, y + dy) == QColor(Qt::white).rgb()) continue;
          gap = std::min(gap, std::max(std::abs(dx), std::abs(dy)) - 1);
        }
      }
    }
  }
  return gap;
}

struct UnitLayout {
  QFont letters, slashFont;
  QPoint lambdaAt, pmAt, slashAt;  // top-left pixels of the inks
  int gap = -1;                    // between the slash and the letters
};

// The letters at a given height in the corners, and the slash where it keeps the widest
// gap to both; of equal places the middle one.
UnitLayout LayOutUnit(const QRect& box, int letterHeight) {
  UnitLayout layout;
  layout.letters = FittingFont("λ", kSerif, QSize(letterHeight, letterHeight));
  const QRect pm = InkBounds("pm", layout.letters);
  layout.lambdaAt = box.topLeft();
  layout.pmAt = QPoint(box.right() + 1 - pm.width(), box.bottom() + 1 - pm.height());
  QImage letters = WhitePicture(box.right() + 8, box.bottom() + 8);
  PutInk(letters, "λ", layout.letters, layout.lambdaAt, kInk);
  PutInk(letters, "pm", layout.letters, layout.pmAt, kInk);

  layout.slashFont = FittingFont("/", kSerif, QSize(10, box.height()));
  const QRect slash = InkBounds("/", layout.slashFont);
  const int top = box.top() + (box.height() - slash.height()) / 2;
  const int middle = box.left() + (box.width() - slash.width()) / 2;
  for (int left = box.left(); left + slash.width() - 1 <= box.right(); ++left) {
    QImage alone = WhitePicture(letters.width(), letters.height());
    PutInk(alone, "/", layout.slashFont, QPoint(left, top), kInk);
    const int gap = Gap(alone, letters);
    if (gap > layout.gap ||
        (gap == layout.gap && std::abs(left - middle) < std::abs(layout.slashAt.x() - middle))) {
      layout.gap = gap;
      layout.slashAt = QPoint(left, top);
    }
  }
  return layout;
}

// "λ/pm" in the box x 631-667, y 186-208: the lambda at the upper left, a long slash
// over the full height, and "pm" at the lower right, as in a fraction. The letters are
// as large as a clear gap to the slash allows.
void PutUnit(QImage& picture) {
  const QRect box(QPoint(631, 186), QPoint(667, 208));
  for (int letterHeight = 13; letterHeight >= 8; --letterHeight) {
    const UnitLayout layout = LayOutUnit(box, letterHeight);
    if (layout.gap < 1) continue;
    PutInk(picture, "λ", layout.letters, layout.lambdaAt, kInk);
    PutInk(picture, "pm", layout.letters, layout.pmAt, kInk);
    PutInk(picture, "/", layout.slashFont, layout.slashAt, kInk);
    return;
  }
  throw std::runtime_error("the unit does not fit its box");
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
