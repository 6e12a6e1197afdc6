// The view pictures for the web edition: the stored PNG files embedded in the module at
// build time and decoded here, without Qt. PNG is lossless, so every pixel is the one the
// desktop loads from the same file.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "pictures/load_picture.h"
#include "stb_image.h"

// Written by the build from pictures/stored (embed_pictures.cmake).
extern const unsigned char SetupPng[];
extern const std::size_t SetupPngSize;
extern const unsigned char SpectrumPng[];
extern const std::size_t SpectrumPngSize;
extern const unsigned char DiagramPng[];
extern const std::size_t DiagramPngSize;

namespace {

TBitmap DecodePng(const unsigned char* bytes, std::size_t size) {
  int width = 0;
  int height = 0;
  int channels = 0;
  const std::unique_ptr<unsigned char, void (*)(void*)> rgb(
      stbi_load_from_memory(bytes, static_cast<int>(size), &width, &height, &channels, 3),
      stbi_image_free);
  TBitmap bitmap;
  if (!rgb) return bitmap;
  bitmap.SetWidth(width);
  bitmap.SetHeight(height);
  const unsigned char* source = rgb.get();
  std::uint32_t* pixels = bitmap.Bits();
  for (int y = 0; y < height; ++y) {
    std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * width;
    for (int x = 0; x < width; ++x, source += 3) {
      row[x] = 0xFF000000u | (std::uint32_t{source[0]} << 16) | (std::uint32_t{source[1]} << 8) |
               std::uint32_t{source[2]};
    }
  }
  return bitmap;
}

}  // namespace

TBitmap LoadPicture(PictureId id) {
  switch (id) {
    case PictureId::Setup:
      return DecodePng(SetupPng, SetupPngSize);
    case PictureId::Spectrum:
      return DecodePng(SpectrumPng, SpectrumPngSize);
    case PictureId::Diagram:
      return DecodePng(DiagramPng, DiagramPngSize);
  }
  return {};
}
