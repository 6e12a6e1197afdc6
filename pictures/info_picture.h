// The info overlay's picture: the stored one (a JPEG with the German text) where it is
// what today's German window shows, at scale 1; drawn by pictures/drawing at every other
// scale and in every other language. Both editions ask this one rule.
#pragma once

#include "pictures/drawing/info_drawing.h"

// True where the stored picture is shown: German, one device pixel per layout pixel.
bool InfoPictureIsStored(double scale);
