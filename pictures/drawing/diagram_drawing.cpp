#include "pictures/drawing/picture_drawing.h"

TBitmap DrawDiagramPicture(double scale) {
  return WhitePictureAt(480, 340, scale);
}
