// The momentum diagram's background: the electron disc, its caption and the title.
#include <cmath>
#include <stdexcept>

#include "pictures/maker/picture_makers.h"
#include "pictures/maker/raster.h"
#include "pictures/maker/text_ink.h"

namespace {

const QColor kRim(0, 0, 0);
const QColor kInside(150, 150, 150);
const QColor kInk(0, 0, 0);

// The disc fills the box that a ball of radius 20 about the axis point (158, 170) gets:
// columns 138-177, rows 150-189.
constexpr int kLeft = 138;
constexpr int kTop = 150;
constexpr int kSize = 40;
constexpr double kOuterRadius = 20.0;
constexpr double kRimWidth = 2.0;

enum class DiscPart { Outside, Rim, Inside };

// Measured from the pixel's centre to the box's centre, so the disc is symmetric in
// both directions and its widest rows and columns touch the box's edges.
DiscPart PartAt(int x, int y) {
  const double dx = x + 0.5 - (kLeft + kSize / 2.0);
  const double dy = y + 0.5 - (kTop + kSize / 2.0);
  const double distance = std::sqrt(dx * dx + dy * dy);
  if (distance > kOuterRadius) return DiscPart::Outside;
  return distance > kOuterRadius - kRimWidth ? DiscPart::Rim : DiscPart::Inside;
}

void PutElectronDisc(QImage& picture) {
  for (int y = kTop; y < kTop + kSize; ++y) {
    for (int x = kLeft; x < kLeft + kSize; ++x) {
      // A flood fill that starts inside must stop at the rim: no inside pixel may touch
      // an outside one, not even at a corner.
      if (PartAt(x, y) == DiscPart::Inside) {
        for (int ny = y - 1; ny <= y + 1; ++ny) {
          for (int nx = x - 1; nx <= x + 1; ++nx) {
            if (PartAt(nx, ny) == DiscPart::Outside) throw std::logic_error("disc rim has a gap");
          }
        }
      }
      switch (PartAt(x, y)) {
        case DiscPart::Rim:
          PutPixel(picture, x, y, kRim);
          break;
        case DiscPart::Inside:
          PutPixel(picture, x, y, kInside);
          break;
        case DiscPart::Outside:
          break;
      }
    }
  }
}

}  // namespace

QImage MakeDiagramPicture() {
  QImage picture = WhitePicture(480, 340);
  PutElectronDisc(picture);
  PutTextInBox(picture, "Elektron", {Face::Sans, false, false},
               QRect(QPoint(139, 197), QPoint(176, 205)), kInk);
  PutTextInBox(picture, "Impulsdiagramm", {Face::Sans, false, true},
               QRect(QPoint(9, 11), QPoint(103, 24)), kInk);
  return picture;
}
