/*
 * Makes a bitmap that carries its scale and measures the layout size in device pixels.
 */
#include "pictures/drawing/picture_drawing.h"
#include "platform/scale.h"

TBitmap WhitePictureAt(int layoutWidth, int layoutHeight, double scale) {
  TBitmap picture;
  picture.SetScale(scale);
  picture.SetWidth(DeviceLength(layoutWidth, scale));
  picture.SetHeight(DeviceLength(layoutHeight, scale));
  return picture;
}
