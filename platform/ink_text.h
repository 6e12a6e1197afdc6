// The background pictures' captions: texts in an embedded face, fitted to the ink box
// that a picture's description gives, at the scale of the bitmap they are drawn on.
#pragma once

#include <string_view>

#include "platform/bitmap_pixels.h"
#include "platform/colors.h"

enum class InkFace { Sans, Serif };
struct InkLook {
  InkFace face = InkFace::Sans;
  bool bold = false;
  bool italic = false;
};
// Layout rectangle, both ends included, as the pictures' descriptions give ink boxes.
struct InkBox {
  int left, top, right, bottom;
};
// Draws text in the embedded face of the look, fitted to the box as the stored pictures
// were (largest size whose ink fits, squeezed or widened a little to fill the width), its ink
// centred in the box, anti-aliased onto `target` (a bitmap of scale target.Scale()).
// The fit is made in layout pixels, so size, stretch and place are the same at every
// scale; at scale 1 the glyphs are of the one colour, as the stored pictures' texts are.
// Throws std::runtime_error where no size fits the box.
void PutInkText(BitmapPixels& target, std::string_view text, InkLook look, InkBox box,
                TColor colour);
