// platform/ink_text.h
#pragma once

#include <string_view>

#include "platform/bitmap.h"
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
void PutInkText(TBitmap& target, std::string_view text, InkLook look, InkBox box, TColor colour);
