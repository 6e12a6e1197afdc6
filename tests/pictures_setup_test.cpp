// The stored setup picture against its description: source, beam, arrowhead,
// scattering body, unscattered direction and the texts, every other pixel white.
#include <gtest/gtest.h>

#include <array>

#include "pictures/pictures.h"
#include "tests/pictures_support.h"

namespace {

constexpr QRgb kInk = Rgb(1, 1, 1);
// The source and the beam differ by one step of blue, 255 against 254, so only exact comparison
// tells them apart.
constexpr QRgb kSourceBlue = Rgb(1, 1, 255);
constexpr QRgb kBeamBlue = Rgb(1, 1, 254);
constexpr QRgb kBodyGrey = Rgb(121, 121, 121);
constexpr QRgb kSilver = Rgb(192, 192, 192);

constexpr int kBodyTop = 196;
// The 27 rows run from 196 to 222, which puts the middle entry, index 13, on the axis row 209.
// Every width is odd, so a row has one centre column and the same number of pixels on both sides.
constexpr std::array<int, 27> kBodyRowWidths = {5,  11, 15, 17, 19, 21, 23, 23, 25,
                                                25, 25, 27, 27, 27, 27, 27, 25, 25,
                                                25, 23, 23, 21, 19, 17, 15, 11, 5};

struct Pixel {
  int x, y;
};
// The two arms are not mirror images: six pixels above the beam, five below. They are therefore
// listed one by one.
constexpr std::array<Pixel, 11> kArrowhead = {{
    {79, 206},
    {80, 207},
    {81, 207},
    {82, 207},
    {83, 208},
    {84, 208},  // above the beam
    {82, 210},
    {83, 210},
    {80, 211},
    {81, 211},
    {79, 212},  // below it
}};

// The same list serves two tests: one checks that each text fills its box, the other passes it to
// Differences beside the expected picture. The title's ink is pure black, one step away from kInk.
const std::vector<TextInk> kTexts = {
    {"Versuchsaufbau", Box(10, 11, 102, 21), Rgb(0, 0, 0)},
    {"Strahlungs-", Box(4, 168, 87, 180), kInk},
    {"quelle", Box(5, 184, 46, 196), kInk},
    {"Streukörper", Box(171, 230, 255, 242), kInk},
};

class SetupPicture : public StoredPictureTest<SetupPicture> {
 public:
  static QString Path() { return SetupPicturePath; }
  static QSize Size() { return {418, 418}; }
};

TEST_F(SetupPicture, ScatteringBodyRowsAreCentredOnColumn208) {
  for (std::size_t i = 0; i < kBodyRowWidths.size(); ++i) {
    const int y = kBodyTop + static_cast<int>(i);
    // Integer division drops the centre pixel: width 5 gives half 2, so row 196 covers columns 206
    // to 210 and must be white at 205 and 211.
    const int half = kBodyRowWidths[i] / 2;
    for (int x = 208 - half; x <= 208 + half; ++x) {
      EXPECT_EQ(At(x, y), kBodyGrey) << "row " << y << " column " << x;
    }
    // The beam and the silver line meet the body on the axis row; elsewhere it is white.
    if (y != 209) {
      EXPECT_EQ(At(208 - half - 1, y), kWhite) << "row " << y;
      EXPECT_EQ(At(208 + half + 1, y), kWhite) << "row " << y;
    }
  }
  EXPECT_EQ(At(208, kBodyTop - 1), kWhite);
  EXPECT_EQ(At(208, kBodyTop + 27), kWhite);
}

TEST_F(SetupPicture, SourceBlockHasOneInkBorderAndABlueInside) {
  for (int y = 205; y <= 213; ++y) {
    for (int x = 12; x <= 38; ++x) {
      const bool border = x == 12 || x == 38 || y == 205 || y == 213;
      // The beam's first pixel lies on the block's right border, so that case has to be decided
      // before the border colour.
      const QRgb wanted = (x == 38 && y == 209) ? kBeamBlue : border ? kInk : kSourceBlue;
      EXPECT_EQ(At(x, y), wanted) << x << ", " << y;
    }
  }
}

TEST_F(SetupPicture, BeamAndUnscatteredDirectionRunAlongRow209) {
  for (int x = 38; x <= 194; ++x) EXPECT_EQ(At(x, 209), kBeamBlue) << x;
  // Columns 195 to 221 between the two lines belong to the body, whose axis row is 27 wide. Column
  // 417 is the picture's last, so the silver line runs to the edge.
  for (int x = 222; x <= 417; ++x) EXPECT_EQ(At(x, 209), kSilver) << x;
  // Sampling the rows above and below at these columns shows that both lines are one pixel thick.
  // The samples stay clear of the arrowhead's columns 79 to 84.
  for (int x : {39, 100, 194, 222, 417}) {
    EXPECT_EQ(At(x, 208), kWhite) << x;
    EXPECT_EQ(At(x, 210), kWhite) << x;
  }
}

TEST_F(SetupPicture, ArrowheadIsAnOpenChevronOnTheBeam) {
  for (const Pixel& p : kArrowhead) EXPECT_EQ(At(p.x, p.y), kSourceBlue) << p.x << ", " << p.y;
  // Open: the chevron's inside is white, and its tip is the beam itself.
  EXPECT_EQ(At(80, 208), kWhite);
  EXPECT_EQ(At(80, 210), kWhite);
  EXPECT_EQ(At(85, 209), kBeamBlue);
}

TEST_F(SetupPicture, TextsNearlyFillTheirBoxes) {
  for (const TextInk& text : kTexts) ExpectTextFillsBox(picture_, text);
}

TEST_F(SetupPicture, EveryUnlistedPixelIsWhite) {
  QImage expected(picture_.size(), QImage::Format_RGB32);
  expected.fill(Qt::white);
  auto row = [&](int y, int first, int last, QRgb colour) {
    for (int x = first; x <= last; ++x) expected.setPixel(x, y, colour);
  };
  for (int y = 205; y <= 213; ++y) row(y, 12, 38, kInk);
  // Painting the blue inside over the filled ink block leaves a border one pixel wide.
  for (int y = 206; y <= 212; ++y) row(y, 13, 37, kSourceBlue);
  for (std::size_t i = 0; i < kBodyRowWidths.size(); ++i) {
    const int half = kBodyRowWidths[i] / 2;
    row(kBodyTop + static_cast<int>(i), 208 - half, 208 + half, kBodyGrey);
  }
  // The beam must come after the source block, because it replaces the ink at column 38 of row
  // 209.
  row(209, 38, 194, kBeamBlue);
  row(209, 222, 417, kSilver);
  for (const Pixel& p : kArrowhead) expected.setPixel(p.x, p.y, kSourceBlue);

  // Comparing with an empty list instead of testing for emptiness makes a failure print the
  // entries that were found.
  EXPECT_EQ(Differences(picture_, expected, kTexts), std::vector<std::string>{});
}

}  // namespace
