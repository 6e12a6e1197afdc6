// The view pictures for the web edition, without Qt: the stored PNG files turned into runs
// of one colour at build time (write_picture_runs.py), so that a picture is built by filling
// its runs. PNG is lossless, so every pixel is the one the desktop loads from the same file.
#include <cstdint>
#include <vector>

#include "pictures/load_picture.h"
#include "pictures/picture_runs.h"
#include "platform/colors.h"

// Written by the build from pictures/stored.
extern const PictureRuns SetupPicture;
extern const PictureRuns SpectrumPicture;
extern const PictureRuns DiagramPicture;

namespace {

// Each pixel written once, from its run: the picture's runs cover every row.
TBitmap Built(const PictureRuns& picture) {
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(picture.width) * picture.height);
  for (unsigned run = picture.rowStarts[0]; run < picture.rowStarts[picture.height]; ++run) {
    pixels.insert(pixels.end(), picture.runs[run].count, PixelFromColor(picture.runs[run].colour));
  }
  TBitmap bitmap;
  bitmap.TakePixels(picture.width, picture.height, std::move(pixels));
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
