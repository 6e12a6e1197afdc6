#include "pictures/drawing/picture_drawing.h"

TBitmap DrawSetupPicture(double scale) {
  return WhitePictureAt(418, 418, scale);
}
