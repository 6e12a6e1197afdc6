// The four built-in pictures, loaded from the program's resources.
#pragma once

#include <QImage>
#include <QString>
#include <array>

#include "platform/bitmap.h"

inline const QString SetupPicturePath = QStringLiteral(":/pictures/setup.png");        // 418 x 418
inline const QString SpectrumPicturePath = QStringLiteral(":/pictures/spectrum.png");  // 735 x 241
inline const QString DiagramPicturePath = QStringLiteral(":/pictures/diagram.png");    // 480 x 340
inline const QString InfoPicturePath = QStringLiteral(":/pictures/info.jpg");          // 768 x 482
inline const QString IconPicturePath = QStringLiteral(":/pictures/icon_32.png");       // 32 x 32

// The application icon is drawn once for every size that desktops ask for.
inline constexpr std::array<int, 7> IconSizes{16, 24, 32, 48, 64, 128, 256};
// ":/pictures/icon_<size>.png", size x size pixels.
QString IconPicturePathFor(int size);

// A picture as a bitmap of its size, pixel for pixel.
TBitmap BitmapFromImage(const QImage& image);
TBitmap LoadPictureBitmap(const QString& resourcePath);

// The info picture for a scale (device pixels per layout pixel) in the current language: the
// stored one where InfoPictureIsStored, else drawn at the scale (pictures/info_picture.h).
TBitmap LoadInfoPictureAt(double scale);
