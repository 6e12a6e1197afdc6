// The application icon's design, shared by its pixel-drawn small sizes, its smoothly drawn
// large sizes and its scalable SVG: a gamma photon ball on the incoming ray meets an
// electron disc on a dark tile; the photon leaves as a deflected ray, the electron recoils.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>

namespace IconColours {
inline const QColor Ground(24, 28, 48);
inline const QColor Frame(40, 46, 76);
inline const QColor IncomingRay(80, 150, 255);
inline const QColor ScatteredRay(230, 40, 40);
inline const QColor Photon(200, 200, 200);
inline const QColor PhotonRim(40, 90, 230);
inline const QColor Electron(150, 150, 150);
inline const QColor ElectronRim(245, 245, 245);
inline const QColor RecoilTrack(255, 215, 0);
inline const QColor AngleMark(170, 180, 210);
}  // namespace IconColours

// 16, 24 or 32 pixels, at most 16 colours.
QImage MakeSmallIconPicture(int size);
// 48 pixels or more, smoothed, with more parts at larger sizes.
QImage MakeLargeIconPicture(int size);
// The design of the largest size as an SVG document.
QByteArray MakeIconSvg();
