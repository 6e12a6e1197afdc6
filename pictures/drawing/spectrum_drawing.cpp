#include "pictures/drawing/picture_drawing.h"

TBitmap DrawSpectrumPicture(double scale) {
  return WhitePictureAt(735, 241, scale);
}
