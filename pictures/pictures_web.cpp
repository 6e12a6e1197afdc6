// The view pictures for the web edition, without Qt: the stored PNG files turned into runs
// of one colour at build time (write_picture_runs.py), so that a picture is built by filling
// its runs. PNG is lossless, so every pixel is the one the desktop loads from the same file.
#include <algorithm>
#include <cstdint>

#include "pictures/load_picture.h"
#include "pictures/picture_runs.h"
#include "platform/colors.h"

// Written by the build from pictures/stored.
extern const PictureRuns SetupPicture;
extern const PictureRuns SpectrumPicture;
extern const PictureRuns DiagramPicture;

namespace {

TBitmap Built(const PictureRuns& picture) {
  TBitmap bitmap;
  bitmap.SetWidth(picture.width);
  bitmap.SetHeight(picture.height);
  std::uint32_t* pixel = bitmap.Bits();
  for (int y = 0; y < picture.height; ++y) {
    for (unsigned run = picture.rowStarts[y]; run < picture.rowStarts[y + 1]; ++run) {
      pixel = std::fill_n(pixel, picture.runs[run].count, PixelFromColor(picture.runs[run].colour));
    }
  }
  return bitmap;
}

}  // namespace

TBitmap LoadPicture(PictureId id) {
  switch (id) {
    case PictureId::Setup:
      return Built(SetupPicture);
    case PictureId::Spectrum:
      return Built(SpectrumPicture);
    case PictureId::Diagram:
      return Built(DiagramPicture);
  }
  return {};
}
