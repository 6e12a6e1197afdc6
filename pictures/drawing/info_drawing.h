// The info overlay's picture at any scale and in the current language: the title, a rule,
// the explanation of the effect, its formula in a tinted box, three notes on using the
// program, a second rule and the credit line, in the stored picture's places.
#pragma once

#include "pictures/drawing/text_layout.h"
#include "platform/bitmap.h"

inline constexpr int kInfoPictureWidth = 768;
inline constexpr int kInfoPictureHeight = 482;

// A white bitmap of DeviceLength(768 x 482) with its scale set, the texts from the catalog
// drawn anti-aliased in the embedded faces.
TBitmap DrawInfoPicture(double scale);

// The formula line as the picture sets it at a size (21 at the largest body size): its
// pieces with their looks, the indices lowered and the exponent raised.
TextLine InfoFormula(int size);
