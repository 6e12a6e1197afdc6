// The application icon: a gamma photon ball meets an electron disc on a dark ground and
// leaves as a deflected ray. Drawn without smoothing so it keeps to a 16-colour palette.
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <stdexcept>

#include "pictures/maker/picture_makers.h"

namespace {

const QColor kGround(24, 28, 48);
const QColor kGroundLight(40, 46, 76);
const QColor kRayBlue(80, 150, 255);
const QColor kRayRed(230, 40, 40);
const QColor kPhotonSilver(200, 200, 200);
const QColor kPhotonRim(40, 90, 230);
const QColor kElectronGrey(150, 150, 150);
const QColor kElectronRim(245, 245, 245);
const QColor kElectronTrail(255, 215, 0);

}  // namespace

QImage MakeIconPicture() {
  QImage icon(32, 32, QImage::Format_RGB32);
  icon.fill(kGround);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing, false);

  // A lighter frame so the icon stands out on dark task bars.
  painter.setPen(kGroundLight);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(0, 0, 31, 31);

  // The incoming ray from the left and its arrowhead pointing at the electron.
  painter.setPen(QPen(kRayBlue, 2, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(2, 19, 15, 19);
  // The scattered ray, leaving up and to the right with its arrowhead.
  painter.setPen(QPen(kRayRed, 2, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(19, 15, 28, 4);
  painter.drawLine(28, 4, 22, 5);
  painter.drawLine(28, 4, 28, 10);
  // The recoil electron's track, down and to the right.
  painter.setPen(QPen(kElectronTrail, 1));
  painter.drawLine(22, 22, 28, 28);

  // The electron disc at the collision point.
  painter.setPen(QPen(kElectronRim, 1));
  painter.setBrush(kElectronGrey);
  painter.drawEllipse(QRect(14, 14, 9, 9));
  // The photon ball on the incoming ray.
  painter.setPen(QPen(kPhotonRim, 1));
  painter.setBrush(kPhotonSilver);
  painter.drawEllipse(QRect(3, 15, 8, 8));
  painter.end();

  QSet<QRgb> colours;
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) colours.insert(icon.pixel(x, y));
  }
  if (colours.size() > 16) throw std::logic_error("icon uses more than 16 colours");
  // Stored with a palette, as a 16-colour icon.
  return icon.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}
