// The application icon: every size is there at its size, and each was drawn for its size
// rather than scaled from another one.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>

#include "pictures/pictures.h"

namespace {

QImage Icon(int size) {
  return QImage(IconPicturePathFor(size)).convertToFormat(QImage::Format_ARGB32);
}

// Pixels that differ clearly in some channel, alpha included.
int ClearlyDifferentPixels(const QImage& a, const QImage& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      const int difference =
          std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
      if (difference > 48) ++differing;
    }
  }
  return differing;
}

TEST(ApplicationIcon, EverySizeIsStoredAtItsSize) {
  for (int size : IconSizes) {
    const QImage icon = Icon(size);
    ASSERT_FALSE(icon.isNull()) << size;
    EXPECT_EQ(icon.size(), QSize(size, size));
    // Transparent corners, an opaque middle: a tile, not a blank square.
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << size;
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << size;
  }
}

QImage Scaled(const QImage& icon, int size, Qt::TransformationMode mode) {
  return icon.scaled(size, size, Qt::IgnoreAspectRatio, mode);
}

// More than one pixel in a hundred differs clearly.
bool ClearlyDifferent(const QImage& a, const QImage& b) {
  return ClearlyDifferentPixels(a, b) > a.width() * a.height() / 100;
}

// A picture scaled from another size, in either direction, would match that size's
// picture scaled here in nearly every pixel; the drawn ones differ in a clear share of
// their pixels, since line widths, positions and details are chosen per size.
TEST(ApplicationIcon, NoSizeIsAScaledCopyOfAnother) {
  for (int small : IconSizes) {
    for (int large : IconSizes) {
      if (large <= small) continue;
      const QImage smallIcon = Icon(small);
      const QImage largeIcon = Icon(large);
      const QImage down = Scaled(largeIcon, small, Qt::SmoothTransformation);
      const QImage up = Scaled(smallIcon, large, Qt::SmoothTransformation);
      EXPECT_TRUE(ClearlyDifferent(down, smallIcon))
          << small << " looks like " << large << " scaled down";
      EXPECT_TRUE(ClearlyDifferent(up, largeIcon))
          << large << " looks like " << small << " scaled up";
    }
  }
}

TEST(ApplicationIcon, SmallSizesKeepToSixteenColours) {
  for (int size : {16, 24, 32}) {
    const QImage icon = Icon(size);
    std::vector<QRgb> colours;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        if (std::find(colours.begin(), colours.end(), icon.pixel(x, y)) == colours.end()) {
          colours.push_back(icon.pixel(x, y));
        }
      }
    }
    EXPECT_LE(colours.size(), 16u) << size;
  }
}

}  // namespace
