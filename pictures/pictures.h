// The four built-in pictures, loaded from the program's resources.
#pragma once

#include <QImage>
#include <QString>

#include "platform/bitmap.h"

inline const QString SetupPicturePath = QStringLiteral(":/pictures/setup.png");        // 418 x 418
inline const QString SpectrumPicturePath = QStringLiteral(":/pictures/spectrum.png");  // 735 x 241
inline const QString DiagramPicturePath = QStringLiteral(":/pictures/diagram.png");    // 480 x 340
inline const QString InfoPicturePath = QStringLiteral(":/pictures/info.jpg");          // 768 x 482
inline const QString IconPicturePath = QStringLiteral(":/pictures/icon.png");          // 32 x 32

// A picture as a bitmap of its size, pixel for pixel.
TBitmap BitmapFromImage(const QImage& image);
TBitmap LoadPictureBitmap(const QString& resourcePath);
