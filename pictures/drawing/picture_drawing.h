// The three view pictures drawn at any scale: the same shapes, places and captions as the
// stored pictures, as smooth device-resolution shapes on a white bitmap of
// DeviceLength(layout size) with its scale set.
#pragma once

#include "platform/bitmap.h"

TBitmap DrawSetupPicture(double scale);
TBitmap DrawSpectrumPicture(double scale);
TBitmap DrawDiagramPicture(double scale);
