#include "pictures/maker/raster.h"

#include <stdexcept>

QImage WhitePicture(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::white);
  return picture;
}

void PutPixel(QImage& picture, int x, int y, QColor colour) {
  // A description's pixel outside its own picture is a mistake in the maker, not
  // something to clip silently.
  if (!picture.rect().contains(x, y)) throw std::out_of_range("pixel outside the picture");
  picture.setPixel(x, y, colour.rgb());
}

void PutRow(QImage& picture, int y, int first, int last, QColor colour) {
  for (int x = first; x <= last; ++x) PutPixel(picture, x, y, colour);
}

void PutColumn(QImage& picture, int x, int first, int last, QColor colour) {
  for (int y = first; y <= last; ++y) PutPixel(picture, x, y, colour);
}

void PutBlock(QImage& picture, int left, int top, int right, int bottom, QColor colour) {
  for (int y = top; y <= bottom; ++y) PutRow(picture, y, left, right, colour);
}
