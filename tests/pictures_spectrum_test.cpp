// The stored spectrum picture against its description: the two-row axis, the open
// arrowhead, 28 ticks, the labels, the unit and the title, every other pixel white.
#include <gtest/gtest.h>

#include <array>

#include "pictures/pictures.h"
#include "tests/pictures_support.h"

namespace {

constexpr QRgb kInk = Rgb(1, 1, 1);

struct Stroke {
  int row, first, last;
};
// First and last columns are inclusive. Rows 219 and 220 are left out because the axis fills them.
// The strokes above and below it differ in width, so one half cannot be derived from the other.
constexpr std::array<Stroke, 12> kArrowheadStrokes = {{
    {213, 721, 723},
    {214, 721, 725},
    {215, 723, 727},
    {216, 725, 729},
    {217, 727, 731},
    {218, 729, 733},
    {221, 729, 732},
    {222, 727, 730},
    {223, 726, 729},
    {224, 724, 727},
    {225, 723, 726},
    {226, 723, 724},
}};

struct Tick {
  int first, last;
};
// The ticks stand about 25 columns apart, but not exactly: 451 and 701 are one column off the
// multiples. Every fifth tick is two pixels wide, such as 124 to 125 and 250 to 251. A formula
// with a fixed step would miss both, hence the table.
constexpr std::array<Tick, 28> kTicks = {{
    {25, 25},   {50, 50},   {75, 75},   {100, 100}, {124, 125}, {150, 150}, {175, 175},
    {200, 200}, {225, 225}, {250, 251}, {275, 275}, {300, 300}, {325, 325}, {350, 350},
    {374, 375}, {400, 400}, {425, 425}, {451, 451}, {475, 475}, {499, 500}, {525, 525},
    {550, 550}, {575, 575}, {600, 600}, {624, 625}, {650, 650}, {675, 675}, {701, 701},
}};

const std::vector<TextInk> kTexts = {
    {"1", Box(22, 226, 27, 237), kInk},      {"5", Box(120, 226, 126, 237), kInk},
    {"10", Box(243, 226, 258, 237), kInk},   {"15", Box(368, 226, 382, 237), kInk},
    {"20", Box(489, 226, 505, 237), kInk},   {"25", Box(616, 226, 631, 237), kInk},
    {"λ/pm", Box(631, 186, 667, 208), kInk}, {"Spektrum", Box(17, 4, 71, 17), kInk},
};

class SpectrumPicture : public StoredPictureTest<SpectrumPicture> {
 public:
  static QString Path() { return SpectrumPicturePath; }
  static QSize Size() { return {735, 241}; }
};

// The description's pixels without the texts, white elsewhere.
QImage ExpectedPicture() {
  QImage expected(735, 241, QImage::Format_RGB32);
  expected.fill(Qt::white);
  // Both end columns are painted, matching the inclusive ranges in the tables.
  auto run = [&](int y, int first, int last) {
    for (int x = first; x <= last; ++x) expected.setPixel(x, y, kInk);
  };
  run(219, 0, 733);
  run(220, 0, 733);
  for (const Stroke& stroke : kArrowheadStrokes) run(stroke.row, stroke.first, stroke.last);
  for (const Tick& tick : kTicks) {
    // Ticks cross the axis rows 219 and 220 in the same ink, so the order of painting does not
    // matter here.
    for (int y = 215; y <= 223; ++y) run(y, tick.first, tick.last);
  }
  return expected;
}

TEST_F(SpectrumPicture, AxisIsTwoRowsFromColumn0To733) {
  for (int x = 0; x <= 733; ++x) {
    EXPECT_EQ(At(x, 219), kInk) << x;
    EXPECT_EQ(At(x, 220), kInk) << x;
  }
  // The picture is 735 columns wide, so 734 is its last column and the axis stops one short of it.
  EXPECT_EQ(At(734, 219), kWhite);
  EXPECT_EQ(At(734, 220), kWhite);
}

TEST_F(SpectrumPicture, ArrowheadStrokesCoverExactlyTheirColumns) {
  for (const Stroke& stroke : kArrowheadStrokes) {
    // The scan starts left of the arrowhead and so takes in the last tick at column 701. In row
    // 215, for example, ink is expected at 701 and from 723 to 727, and white elsewhere.
    for (int x = 700; x <= 734; ++x) {
      const bool inStroke = x >= stroke.first && x <= stroke.last;
      const bool onTick = x == 701 && stroke.row >= 215 && stroke.row <= 223;
      EXPECT_EQ(At(x, stroke.row), inStroke || onTick ? kInk : kWhite)
          << "row " << stroke.row << " column " << x;
    }
  }
}

TEST_F(SpectrumPicture, TicksSpanRows215To223InTheirColumnsOnly) {
  for (const Tick& tick : kTicks) {
    // Two rows beyond each end of the tick are scanned to prove that it stops there. Row 225 is
    // the last one above the number labels, whose boxes start at 226.
    for (int y = 213; y <= 225; ++y) {
      const bool inTick = y >= 215 && y <= 223;
      for (int x = tick.first; x <= tick.last; ++x) {
        EXPECT_EQ(At(x, y), inTick ? kInk : kWhite) << "column " << x << " row " << y;
      }
    }
    // Neighbouring columns carry only the axis: the single ticks stay one pixel wide
    // and the two-pixel ticks two.
    for (int x : {tick.first - 1, tick.last + 1}) {
      // Rows 216 and 222 lie within the tick's height but off the axis, so ink here would mean a
      // tick that is too wide.
      EXPECT_EQ(At(x, 216), kWhite) << "column " << x;
      EXPECT_EQ(At(x, 222), kWhite) << "column " << x;
    }
  }
}

TEST_F(SpectrumPicture, TextsNearlyFillTheirBoxes) {
  for (const TextInk& text : kTexts) ExpectTextFillsBox(picture_, text);
}

TEST_F(SpectrumPicture, EveryUnlistedPixelIsWhite) {
  EXPECT_EQ(Differences(picture_, ExpectedPicture(), kTexts), std::vector<std::string>{});
}

}  // namespace
