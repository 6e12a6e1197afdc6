// The view pictures at a scale, drawn once per scale and kept for the last one asked.
#include <algorithm>
#include <array>
#include <cstddef>

#include "pictures/drawing/picture_drawing.h"
#include "pictures/load_picture.h"

namespace {

TBitmap Drawn(PictureId id, double scale) {
  switch (id) {
    case PictureId::Setup:
      return DrawSetupPicture(scale);
    case PictureId::Spectrum:
      return DrawSpectrumPicture(scale);
    case PictureId::Diagram:
      return DrawDiagramPicture(scale);
  }
  return {};
}

TBitmap CopyOf(const TBitmap& picture) {
  TBitmap copy;
  copy.SetScale(picture.Scale());
  copy.SetWidth(picture.Width());
  copy.SetHeight(picture.Height());
  std::copy_n(picture.Bits(), static_cast<std::size_t>(picture.Width()) * picture.Height(),
              copy.Bits());
  return copy;
}

struct Kept {
  double scale = 0;  // none yet
  TBitmap picture;
};

}  // namespace

TBitmap LoadPictureAt(PictureId id, double scale) {
  if (scale == 1) return LoadPicture(id);
  static std::array<Kept, 3> kept;
  Kept& last = kept[static_cast<std::size_t>(id)];
  if (last.scale != scale) {
    last.picture = Drawn(id, scale);
    last.scale = scale;
  }
  return CopyOf(last.picture);
}
