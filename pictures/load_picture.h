// The built-in pictures that the views are drawn over, without saying how they are stored:
// the desktop takes them from its Qt resources, the web edition decodes the same files
// embedded in its module. The build picks one implementation.
#pragma once

#include "platform/bitmap.h"

enum class PictureId {
  Setup,     // 418 x 418, the setup view's background
  Spectrum,  // 735 x 241, the spectrum's background with its wavelength axis
  Diagram,   // 480 x 340, the momentum diagram's background
};

// The picture as a bitmap of its size, pixel for pixel.
TBitmap LoadPicture(PictureId id);

// The picture for a bitmap of the given scale (device pixels per layout pixel, see
// platform/scale.h): at scale 1 exactly LoadPicture(id); at any other scale drawn afresh
// at device resolution by the pictures' own drawing code, DeviceLength of the layout size
// in each direction, with that scale set; nothing is kept between calls.
TBitmap LoadPictureAt(PictureId id, double scale);
