// The stored momentum-diagram picture against its description: the electron disc in
// its box, its caption and the title, every other pixel white.
#include <gtest/gtest.h>

#include <queue>

#include "pictures/pictures.h"
#include "tests/pictures_support.h"

namespace {

constexpr QRgb kRim = Rgb(0, 0, 0);
constexpr QRgb kInside = Rgb(150, 150, 150);
const QRect kDiscBox = Box(138, 150, 177, 189);

const std::vector<TextInk> kTexts = {
    {"Elektron", Box(139, 197, 176, 205), Rgb(0, 0, 0)},
    {"Impulsdiagramm", Box(9, 11, 103, 24), Rgb(0, 0, 0)},
};

class DiagramPicture : public StoredPictureTest<DiagramPicture> {
 public:
  static QString Path() { return DiagramPicturePath; }
  static QSize Size() { return {480, 340}; }
};

TEST_F(DiagramPicture, DiscFillsItsBoxWithABlackRimAndAGreyInside) {
  // Its widest rows and columns reach every edge of the box, symmetrically.
  EXPECT_EQ(InkIn(picture_, kDiscBox, kRim), kDiscBox);
  for (int y = kDiscBox.top(); y <= kDiscBox.bottom(); ++y) {
    for (int x = kDiscBox.left(); x <= kDiscBox.right(); ++x) {
      const QRgb colour = At(x, y);
      EXPECT_TRUE(colour == kRim || colour == kInside || colour == kWhite) << x << ", " << y;
      EXPECT_EQ(colour, At(kDiscBox.left() + kDiscBox.right() - x, y)) << x << ", " << y;
      EXPECT_EQ(colour, At(x, kDiscBox.top() + kDiscBox.bottom() - y)) << x << ", " << y;
    }
  }
  // The centre and the axis point (158, 170) are grey; the box's corners lie outside.
  EXPECT_EQ(At(158, 170), kInside);
  EXPECT_EQ(At(157, 169), kInside);
  EXPECT_EQ(At(138, 150), kWhite);
  EXPECT_EQ(At(177, 189), kWhite);
}

TEST_F(DiagramPicture, RimIsTwoPixelsWideAlongTheAxes) {
  struct Case {
    int x, y;
    QRgb colour;
  };
  const Case cases[] = {
      {138, 170, kRim}, {139, 170, kRim}, {140, 170, kInside},  // left
      {177, 169, kRim}, {176, 169, kRim}, {175, 169, kInside},  // right
      {158, 150, kRim}, {158, 151, kRim}, {158, 152, kInside},  // top
      {157, 189, kRim}, {157, 188, kRim}, {157, 187, kInside},  // bottom
  };
  for (const Case& c : cases) EXPECT_EQ(At(c.x, c.y), c.colour) << c.x << ", " << c.y;
}

// A flood fill that starts inside the disc, with 8-neighbours as the most leaky kind,
// must stay inside: the rim is closed.
TEST_F(DiagramPicture, RimClosesTheInsideEvenDiagonally) {
  std::vector<bool> seen(static_cast<std::size_t>(picture_.width() * picture_.height()));
  std::queue<QPoint> open;
  open.push({158, 170});
  int reached = 0;
  while (!open.empty()) {
    const QPoint p = open.front();
    open.pop();
    const std::size_t index = static_cast<std::size_t>(p.y() * picture_.width() + p.x());
    if (!picture_.rect().contains(p) || seen[index] || At(p.x(), p.y()) == kRim) continue;
    seen[index] = true;
    ++reached;
    ASSERT_TRUE(kDiscBox.adjusted(1, 1, -1, -1).contains(p))
        << "fill escaped at " << p.x() << ", " << p.y();
    EXPECT_EQ(At(p.x(), p.y()), kInside);
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) open.push(p + QPoint(dx, dy));
    }
  }
  EXPECT_GT(reached, 800);  // about the area of a circle 36 pixels across
}

TEST_F(DiagramPicture, TextsNearlyFillTheirBoxes) {
  for (const TextInk& text : kTexts) ExpectTextFillsBox(picture_, text);
}

TEST_F(DiagramPicture, NothingLiesOutsideTheDiscAndTheTexts) {
  // Inside the disc's box the two tests above judge; the expected picture copies it.
  QImage expected(picture_.size(), QImage::Format_RGB32);
  expected.fill(Qt::white);
  for (int y = kDiscBox.top(); y <= kDiscBox.bottom(); ++y) {
    for (int x = kDiscBox.left(); x <= kDiscBox.right(); ++x) {
      expected.setPixel(x, y, picture_.pixel(x, y));
    }
  }
  EXPECT_EQ(Differences(picture_, expected, kTexts), std::vector<std::string>{});
}

}  // namespace
