// The application icon at 16, 24 and 32 pixels: drawn pixel by pixel, without smoothing,
// so that every edge stays sharp, and with fewer parts the smaller it gets. Each keeps to
// a palette of at most 16 colours, one of them the transparent corners.
#include <QList>
#include <QPainter>
#include <stdexcept>

#include "pictures/maker/icon_design.h"

namespace {

// Where the parts lie at one small size, in whole pixels.
struct SmallLayout {
  int size;
  int cornerCut;  // transparent pixels cut from each corner along both edges
  bool frame;
  int rayWidth;
  QLine incoming;
  QRect photonBall;  // empty: too small to show
  QRect electron;
  QLine scattered;
  int arrowLength;  // the two arrowhead strokes back from the scattered ray's tip
  QLine recoil;     // null: too small to show
};

const SmallLayout kLayouts[] = {
    {16, 1, false, 2, QLine(1, 9, 6, 9), QRect(), QRect(5, 6, 6, 6), QLine(10, 6, 13, 3), 3,
     QLine()},
    {24, 2, true, 2, QLine(2, 14, 10, 14), QRect(3, 11, 6, 6), QRect(9, 10, 8, 8),
     QLine(15, 10, 21, 3), 4, QLine(16, 17, 20, 21)},
    {32, 2, true, 2, QLine(2, 19, 15, 19), QRect(3, 15, 8, 8), QRect(14, 14, 9, 9),
     QLine(19, 15, 28, 4), 6, QLine(22, 22, 28, 28)},
};

// Transparent corners in steps, the rounded tile of the larger sizes in whole pixels.
void CutCorners(QImage& icon, int cut) {
  const int last = icon.width() - 1;
  for (int step = 0; step < cut; ++step) {
    for (int along = 0; along < cut - step; ++along) {
      for (const QPoint corner :
           {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
        const int x = corner.x() == 0 ? along : last - along;
        const int y = corner.y() == 0 ? step : last - step;
        icon.setPixel(x, y, qRgba(0, 0, 0, 0));
      }
    }
  }
}

}  // namespace

QImage MakeSmallIconPicture(int size) {
  const SmallLayout* layout = nullptr;
  for (const SmallLayout& candidate : kLayouts) {
    if (candidate.size == size) layout = &candidate;
  }
  if (layout == nullptr) throw std::invalid_argument("no small icon layout for this size");

  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(IconColours::Ground);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing, false);

  if (layout->frame) {
    // A lighter frame so the icon stands out on dark task bars.
    painter.setPen(IconColours::Frame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, size - 1, size - 1);
  }
  painter.setPen(QPen(IconColours::IncomingRay, layout->rayWidth, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(layout->incoming);
  painter.setPen(QPen(IconColours::ScatteredRay, layout->rayWidth, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(layout->scattered);
  const QPoint tip = layout->scattered.p2();
  painter.setPen(QPen(IconColours::ScatteredRay, 1));
  painter.drawLine(tip, tip - QPoint(layout->arrowLength, -1));
  painter.drawLine(tip, tip + QPoint(0, layout->arrowLength));
  if (!layout->recoil.isNull()) {
    painter.setPen(QPen(IconColours::RecoilTrack, 1));
    painter.drawLine(layout->recoil);
  }
  painter.setPen(QPen(IconColours::ElectronRim, 1));
  painter.setBrush(IconColours::Electron);
  painter.drawEllipse(layout->electron);
  if (!layout->photonBall.isEmpty()) {
    painter.setPen(QPen(IconColours::PhotonRim, 1));
    painter.setBrush(IconColours::Photon);
    painter.drawEllipse(layout->photonBall);
  }
  painter.end();
  CutCorners(icon, layout->cornerCut);

  // Stored with a palette, as a 16-colour icon; built here, since Qt's own conversion
  // of a picture with transparency maps to a fixed colour cube.
  QList<QRgb> palette;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (!palette.contains(icon.pixel(x, y))) palette.append(icon.pixel(x, y));
    }
  }
  if (palette.size() > 16) throw std::logic_error("a small icon uses more than 16 colours");
  QImage indexed(size, size, QImage::Format_Indexed8);
  indexed.setColorTable(palette);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      indexed.setPixel(x, y, static_cast<uint>(palette.indexOf(icon.pixel(x, y))));
    }
  }
  return indexed;
}
