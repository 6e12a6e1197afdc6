/*
 * Both conditions must hold; the scale is compared exactly, without tolerance.
 */
#include "pictures/info_picture.h"

#include "model/lesson/catalog.h"

bool InfoPictureIsStored(double scale) {
  return scale == 1 && CurrentLanguage() == "de";
}
