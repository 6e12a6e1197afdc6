// The drawing code at 1x in German against the stored pictures, which the window shows
// there and which stay the expectation: every shape in its place and colour (a drawn edge
// may be a blend of the stored colours beside it), and every caption's ink where the stored
// caption's is, to two pixels (the stored glyphs came from another rasterizer).
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "pictures/drawing/picture_drawing.h"
#include "pictures/load_picture.h"
#include "platform/ink_text.h"

namespace {

struct DrawnCase {
  const char* name;
  PictureId id;
  TBitmap (*draw)(double, const PicturePalette&);
  std::vector<InkBox> captions;
  // Where the drawn shape may lie three pixels off: the spectrum's arrowhead, whose smooth
  // arms meet the stored stair-stepped strokes only to three pixels at their ends.
  std::vector<InkBox> loose = {};
};

void PrintTo(const DrawnCase& c, std::ostream* os) {
  *os << c.name;
}

const DrawnCase kCases[] = {
    {"setup",
     PictureId::Setup,
     DrawSetupPicture,
     {{10, 11, 102, 21}, {4, 168, 87, 180}, {5, 184, 46, 196}, {171, 230, 255, 242}}},
    {"spectrum",
     PictureId::Spectrum,
     DrawSpectrumPicture,
     {{17, 4, 71, 17}, {0, 226, 734, 237}, {631, 186, 667, 208}},
     {{718, 210, 734, 228}}},
    {"diagram", PictureId::Diagram, DrawDiagramPicture, {{139, 197, 176, 205}, {9, 11, 103, 24}}},
};

int Channel(std::uint32_t pixel, int shift) {
  return static_cast<int>((pixel >> shift) & 0xFFu);
}

bool InAny(const std::vector<InkBox>& boxes, int x, int y) {
  return std::any_of(boxes.begin(), boxes.end(), [&](const InkBox& b) {
    return x >= b.left && x <= b.right && y >= b.top && y <= b.bottom;
  });
}

// The rectangle of the non-white pixels in the box; right < left where there are none.
InkBox InkIn(const TBitmap& bitmap, const InkBox& box) {
  InkBox ink{box.right + 1, box.bottom + 1, box.left - 1, box.top - 1};
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      if ((bitmap.ScanLine(y)[x] & 0xFFFFFFu) == 0xFFFFFFu) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
             std::max(ink.bottom, y)};
    }
  }
  return ink;
}

class DrawnAgainstStored : public testing::TestWithParam<DrawnCase> {};

TEST_P(DrawnAgainstStored, ShapesInTheStoredPlacesAndColours) {
  const DrawnCase& c = GetParam();
  const TBitmap stored = LoadPicture(c.id);
  const TBitmap drawn = c.draw(1, StandardPicturePalette);
  ASSERT_EQ(drawn.Width(), stored.Width());
  ASSERT_EQ(drawn.Height(), stored.Height());
  int wrong = 0;
  for (int y = 0; y < stored.Height(); ++y) {
    for (int x = 0; x < stored.Width(); ++x) {
      if (InAny(c.captions, x, y)) continue;
      const std::uint32_t got = drawn.ScanLine(y)[x];
      bool within = true;
      const int r = InAny(c.loose, x, y) ? 3 : 1;
      for (const int shift : {0, 8, 16}) {
        int low = 255, high = 0;
        for (int ny = std::max(0, y - r); ny <= std::min(stored.Height() - 1, y + r); ++ny) {
          for (int nx = std::max(0, x - r); nx <= std::min(stored.Width() - 1, x + r); ++nx) {
            low = std::min(low, Channel(stored.ScanLine(ny)[nx], shift));
            high = std::max(high, Channel(stored.ScanLine(ny)[nx], shift));
          }
        }
        within = within && Channel(got, shift) >= low && Channel(got, shift) <= high;
      }
      if (!within && ++wrong <= 5) ADD_FAILURE() << c.name << " (" << x << ", " << y << ")";
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_P(DrawnAgainstStored, CaptionsInkWhereTheStoredOnes) {
  const DrawnCase& c = GetParam();
  const TBitmap stored = LoadPicture(c.id);
  const TBitmap drawn = c.draw(1, StandardPicturePalette);
  for (const InkBox& box : c.captions) {
    const InkBox want = InkIn(stored, box);
    const InkBox got = InkIn(drawn, box);
    ASSERT_LE(got.left, got.right) << "no ink at " << box.left << ", " << box.top;
    EXPECT_NEAR(got.left, want.left, 2) << box.left << ", " << box.top;
    EXPECT_NEAR(got.right, want.right, 2) << box.left << ", " << box.top;
    EXPECT_NEAR(got.top, want.top, 2) << box.left << ", " << box.top;
    EXPECT_NEAR(got.bottom, want.bottom, 2) << box.left << ", " << box.top;
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, DrawnAgainstStored, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DrawnCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
