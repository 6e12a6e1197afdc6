// The views' pictures kept packed, as the front ends keep them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "pictures/load_picture.h"
#include "platform/bitmap.h"
#include "platform/packed_picture.h"

namespace {

bool SamePixels(const TBitmap& a, const TBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  return std::equal(a.Bits(), a.Bits() + static_cast<std::size_t>(a.Width()) * a.Height(),
                    b.Bits());
}

// The views' own pictures, at 1x and drawn at 2x: unpacked pixel for pixel with their scale,
// and held in far less memory than their pixels, which is what packing them is for.
class ViewPicturePacked : public testing::TestWithParam<std::pair<PictureId, double>> {};

TEST_P(ViewPicturePacked, UnpacksToTheSamePixelsInAFractionOfTheMemory) {
  const auto [id, scale] = GetParam();
  const TBitmap picture = LoadPictureAt(id, scale);
  const PackedPicture packed(picture);
  const TBitmap unpacked = packed.Unpack();
  EXPECT_EQ(unpacked.Scale(), scale);
  EXPECT_TRUE(SamePixels(unpacked, picture));
  const std::size_t pixelBytes = static_cast<std::size_t>(picture.Width()) * picture.Height() * 4;
  EXPECT_LT(packed.ByteSize(), pixelBytes / 10);
}

std::string PictureAndScale(const testing::TestParamInfo<std::pair<PictureId, double>>& info) {
  static const char* const names[] = {"Setup", "Spectrum", "Diagram"};
  return std::string(names[static_cast<int>(info.param.first)]) + "_at_" +
         std::to_string(static_cast<int>(info.param.second));
}

INSTANTIATE_TEST_SUITE_P(
    AtOneAndTwo, ViewPicturePacked,
    testing::Values(std::pair(PictureId::Setup, 1.0), std::pair(PictureId::Spectrum, 1.0),
                    std::pair(PictureId::Diagram, 1.0), std::pair(PictureId::Setup, 2.0),
                    std::pair(PictureId::Spectrum, 2.0), std::pair(PictureId::Diagram, 2.0)),
    PictureAndScale);

}  // namespace
