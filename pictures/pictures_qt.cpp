#include "pictures/pictures.h"

#include "pictures/info_picture.h"
#include "pictures/load_picture.h"

#include <algorithm>

TBitmap BitmapFromImage(const QImage& image) {
  // Format_RGB32 has the bitmap's own pixel layout (0xFFRRGGBB words), so each row is
  // a plain copy; the conversion also drops any alpha the stored file might carry.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  TBitmap bitmap;
  bitmap.SetWidth(rgb.width());
  bitmap.SetHeight(rgb.height());
  std::uint32_t* pixels = bitmap.Bits();
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
    std::copy_n(row, rgb.width(), pixels + static_cast<std::ptrdiff_t>(y) * rgb.width());
  }
  return bitmap;
}

TBitmap LoadPictureBitmap(const QString& resourcePath) {
  return BitmapFromImage(QImage(resourcePath));
}

TBitmap LoadPicture(PictureId id) {
  switch (id) {
    case PictureId::Setup:
      return LoadPictureBitmap(SetupPicturePath);
    case PictureId::Spectrum:
      return LoadPictureBitmap(SpectrumPicturePath);
    case PictureId::Diagram:
      return LoadPictureBitmap(DiagramPicturePath);
  }
  return {};
}

QString IconPicturePathFor(int size) {
  return QStringLiteral(":/pictures/icon_%1.png").arg(size);
}

TBitmap LoadInfoPictureAt(double scale) {
  if (InfoPictureIsStored(scale)) return LoadPictureBitmap(InfoPicturePath);
  return DrawInfoPicture(scale);
}
