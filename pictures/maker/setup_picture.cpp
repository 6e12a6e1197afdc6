// The setup view's background: source, beam, scattering body and the unscattered
// direction, with the title and captions.
#include <array>

#include "pictures/maker/picture_makers.h"
#include "pictures/maker/raster.h"
#include "pictures/maker/text_ink.h"

namespace {

const QColor kTitleInk(0, 0, 0);
const QColor kInk(1, 1, 1);
const QColor kSourceBlue(1, 1, 255);
const QColor kBeamBlue(1, 1, 254);
const QColor kBodyGrey(121, 121, 121);
const QColor kSilver(192, 192, 192);

constexpr int kBeamRow = 209;
constexpr int kBodyCentreColumn = 208;
constexpr int kBodyTopRow = 196;
// Widths of the scattering body's rows from top to bottom.
constexpr std::array<int, 27> kBodyRowWidths = {5,  11, 15, 17, 19, 21, 23, 23, 25,
                                                25, 25, 27, 27, 27, 27, 27, 25, 25,
                                                25, 23, 23, 21, 19, 17, 15, 11, 5};

// Bold sans-serif like the window's bold 10-point labels.
constexpr TextLook kCaptionLook{Face::Sans, true, false};

void PutSource(QImage& picture) {
  PutBlock(picture, 12, 205, 38, 213, kInk);
  PutBlock(picture, 13, 206, 37, 212, kSourceBlue);
}

void PutBeam(QImage& picture) {
  // Starts on the block's right border, whose pixel it replaces.
  PutRow(picture, kBeamRow, 38, 194, kBeamBlue);
  // The open chevron pointing right, its tip on the beam near column 85.
  PutPixel(picture, 79, 206, kSourceBlue);
  PutRow(picture, 207, 80, 82, kSourceBlue);
  PutRow(picture, 208, 83, 84, kSourceBlue);
  PutRow(picture, 210, 82, 83, kSourceBlue);
  PutRow(picture, 211, 80, 81, kSourceBlue);
  PutPixel(picture, 79, 212, kSourceBlue);
}

void PutScatteringBody(QImage& picture) {
  for (std::size_t i = 0; i < kBodyRowWidths.size(); ++i) {
    const int half = (kBodyRowWidths[i] - 1) / 2;
    PutRow(picture, kBodyTopRow + static_cast<int>(i), kBodyCentreColumn - half,
           kBodyCentreColumn + half, kBodyGrey);
  }
}

}  // namespace

QImage MakeSetupPicture() {
  QImage picture = WhitePicture(418, 418);
  PutTextInBox(picture, "Versuchsaufbau", {Face::Sans, false, true},
               QRect(QPoint(10, 11), QPoint(102, 21)), kTitleInk);
  PutTextInBox(picture, "Strahlungs-", kCaptionLook, QRect(QPoint(4, 168), QPoint(87, 180)), kInk);
  PutTextInBox(picture, "quelle", kCaptionLook, QRect(QPoint(5, 184), QPoint(46, 196)), kInk);
  PutSource(picture);
  PutBeam(picture);
  PutScatteringBody(picture);
  PutRow(picture, kBeamRow, 222, 417, kSilver);
  PutTextInBox(picture, "Streukörper", kCaptionLook, QRect(QPoint(171, 230), QPoint(255, 242)),
               kInk);
  return picture;
}
