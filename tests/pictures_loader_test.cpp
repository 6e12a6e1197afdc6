// The stored pictures as the program loads them: present in the resources, of their
// sizes, and turned into bitmaps pixel for pixel.
#include <gtest/gtest.h>

#include <QSet>

#include "pictures/pictures.h"
#include "tests/pictures_support.h"

namespace {

struct StoredCase {
  const char* name;
  const QString* path;
  QSize size;
};

class StoredPictures : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredPictures, LoadFromTheResourcesAtTheirSize) {
  const QImage picture(*GetParam().path);
  ASSERT_FALSE(picture.isNull()) << GetParam().path->toStdString();
  EXPECT_EQ(picture.size(), GetParam().size);
}

// The bitmap is what the views draw on: same size, every pixel the picture's colour.
TEST_P(StoredPictures, BecomeBitmapsPixelForPixel) {
  const QImage picture = StoredPicture(*GetParam().path);
  const TBitmap bitmap = LoadPictureBitmap(*GetParam().path);
  ASSERT_EQ(bitmap.Width(), picture.width());
  ASSERT_EQ(bitmap.Height(), picture.height());
  int differing = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (bitmap.ScanLine(y)[x] != (0xFF000000u | picture.pixel(x, y))) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(All, StoredPictures,
                         testing::Values(StoredCase{"setup", &SetupPicturePath, {418, 418}},
                                         StoredCase{"spectrum", &SpectrumPicturePath, {735, 241}},
                                         StoredCase{"diagram", &DiagramPicturePath, {480, 340}},
                                         StoredCase{"info", &InfoPicturePath, {768, 482}},
                                         StoredCase{"icon", &IconPicturePath, {32, 32}}),
                         [](const testing::TestParamInfo<StoredCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(BitmapFromImage, KeepsEveryPixelAndDropsAlpha) {
  // Colours that a channel mix-up (red and blue swapped, a lost byte) would change, in a
  // picture that is not in the bitmap's own format.
  QImage image(3, 2, QImage::Format_ARGB32);
  const QRgb colours[2][3] = {{0xFF102030, 0x80FF0000, 0xFF0000FE},
                              {0xFF010101, 0x00FFFFFF, 0xFF79797A}};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) image.setPixel(x, y, colours[y][x]);
  }
  const TBitmap bitmap = BitmapFromImage(image.convertToFormat(QImage::Format_RGB888));
  ASSERT_EQ(bitmap.Width(), 3);
  ASSERT_EQ(bitmap.Height(), 2);
  const QImage expected = image.convertToFormat(QImage::Format_RGB888);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(bitmap.ScanLine(y)[x], 0xFF000000u | expected.pixel(x, y)) << x << ", " << y;
    }
  }
  EXPECT_EQ(bitmap.ScanLine(0)[0], 0xFF102030u);
}

TEST(BitmapFromImage, MissingPictureGivesAnEmptyBitmap) {
  const TBitmap bitmap = LoadPictureBitmap(":/pictures/none.png");
  EXPECT_EQ(bitmap.Width(), 0);
  EXPECT_EQ(bitmap.Height(), 0);
}

TEST(InfoPicture, IsMostlyWhiteGround) {
  const QImage info = StoredPicture(InfoPicturePath);
  ASSERT_FALSE(info.isNull());
  int light = 0;
  for (int y = 0; y < info.height(); ++y) {
    for (int x = 0; x < info.width(); ++x) {
      const QColor c = QColor::fromRgb(info.pixel(x, y));
      if (c.red() > 240 && c.green() > 240 && c.blue() > 240) ++light;
    }
  }
  EXPECT_GT(light, info.width() * info.height() * 3 / 4);
  // The corners are ground; text starts inside the margins.
  for (QPoint corner : {QPoint(0, 0), QPoint(767, 0), QPoint(0, 481), QPoint(767, 481)}) {
    EXPECT_GT(QColor::fromRgb(info.pixel(corner)).lightness(), 240);
  }
}

TEST(IconPicture, UsesAtMostSixteenColours) {
  const QImage icon = StoredPicture(IconPicturePath);
  ASSERT_FALSE(icon.isNull());
  QSet<QRgb> colours;
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) colours.insert(icon.pixel(x, y));
  }
  EXPECT_LE(colours.size(), 16);
  EXPECT_GE(colours.size(), 4);  // a design, not a blank square
}

}  // namespace
