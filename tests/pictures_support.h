// What the picture tests share: the stored pictures as the program loads them, and a
// check of a whole picture against its description (exact pixels plus text boxes).
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdio>
#include <string>
#include <vector>

constexpr QRgb kWhite = 0xFFFFFF;

constexpr QRgb Rgb(int red, int green, int blue) {
  return static_cast<QRgb>((red << 16) | (green << 8) | blue);
}

// The picture from the program's resources, or a null image if it is missing.
inline QImage StoredPicture(const QString& resourcePath) {
  return QImage(resourcePath).convertToFormat(QImage::Format_RGB32);
}

inline QRgb ColourAt(const QImage& picture, int x, int y) {
  return picture.pixel(x, y) & 0xFFFFFFu;
}

// A suite of tests on one stored picture, loaded once: `Suite` gives its resource path
// (Path()) and its size (Size()), which every test checks first.
template <typename Suite>
class StoredPictureTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { picture_ = StoredPicture(Suite::Path()); }
  void SetUp() override { ASSERT_EQ(picture_.size(), Suite::Size()); }
  static QRgb At(int x, int y) { return ColourAt(picture_, x, y); }
  static inline QImage picture_;
};

// Columns left..right and rows top..bottom, both ends included, as descriptions give them.
inline QRect Box(int left, int top, int right, int bottom) {
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

// A text of a picture: its ink, in one colour, lies inside the box.
struct TextInk {
  const char* text;
  QRect box;
  QRgb colour;
};

inline std::string Describe(QPoint at, QRgb found, QRgb wanted) {
  char line[96];
  std::snprintf(line, sizeof line, "(%d, %d) is %06X, not %06X", at.x(), at.y(), found, wanted);
  return line;
}

// Compares every pixel: inside a text's box it may be white or the text's colour; every
// other pixel must have the colour that `expected` gives it (white where the description
// lists nothing). Returns the first few differences.
inline std::vector<std::string> Differences(const QImage& picture, const QImage& expected,
                                            const std::vector<TextInk>& texts) {
  std::vector<std::string> differences;
  for (int y = 0; y < picture.height() && differences.size() < 10; ++y) {
    for (int x = 0; x < picture.width() && differences.size() < 10; ++x) {
      const QRgb found = ColourAt(picture, x, y);
      const TextInk* text = nullptr;
      for (const TextInk& candidate : texts) {
        if (candidate.box.contains(x, y)) text = &candidate;
      }
      if (text != nullptr) {
        if (found != kWhite && found != text->colour) {
          differences.push_back(Describe({x, y}, found, text->colour) + " in \"" + text->text +
                                "\"");
        }
      } else if (found != ColourAt(expected, x, y)) {
        differences.push_back(Describe({x, y}, found, ColourAt(expected, x, y)));
      }
    }
  }
  return differences;
}

// The rectangle of the pixels of one colour inside a box; empty if there are none.
inline QRect InkIn(const QImage& picture, const QRect& box, QRgb colour) {
  QRect ink;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      if (ColourAt(picture, x, y) == colour) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

// A text is readable at the size the description asks for only if its ink nearly fills
// its box; a text that shrank to a few pixels would still lie inside it.
inline void ExpectTextFillsBox(const QImage& picture, const TextInk& text) {
  const QRect ink = InkIn(picture, text.box, text.colour);
  ASSERT_FALSE(ink.isEmpty()) << "no ink of \"" << text.text << "\"";
  EXPECT_GE(ink.width() * 4, text.box.width() * 3) << text.text;
  EXPECT_GE(ink.height() * 4, text.box.height() * 3) << text.text;
}
