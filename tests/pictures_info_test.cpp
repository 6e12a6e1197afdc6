// The info picture: the stored JPEG in German at 1x, drawn by the drawing code at every other
// scale and in every other language; drawn sharp at 2x, not a blown-up 1x, and its text in
// the chosen language.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/lesson/catalog.h"
#include "pictures/drawing/info_drawing.h"
#include "pictures/info_picture.h"
#include "pictures/pictures.h"
#include "platform/scale.h"

namespace {

// Chooses a language for one test and puts German back afterwards.
class InLanguage {
 public:
  explicit InLanguage(const char* code) { EXPECT_TRUE(SetCurrentLanguage(code)); }
  ~InLanguage() { SetCurrentLanguage("de"); }
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;
};

QImage ImageOf(const TBitmap& bitmap) {
  return QImage(reinterpret_cast<const uchar*>(bitmap.Bits()), bitmap.Width(), bitmap.Height(),
                bitmap.Width() * 4, QImage::Format_RGB32)
      .copy();
}

bool Dark(QRgb pixel) {
  return qGray(pixel) < 128;
}

// Among the columns of the area where dark ink runs at least 3 * scale pixels high (the
// stems of the letters), the share that repeat their left neighbour exactly: about half for
// a 1x picture blown up to 2x, almost none for one drawn at 2x.
double RepeatedStemShare(const QImage& image, const QRect& area, double scale) {
  const int longRun = static_cast<int>(3 * scale);
  int steep = 0, repeated = 0;
  for (int x = area.left() + 1; x <= area.right(); ++x) {
    int run = 0, longest = 0;
    bool same = true;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      run = Dark(image.pixel(x, y)) ? run + 1 : 0;
      longest = std::max(longest, run);
      same = same && image.pixel(x, y) == image.pixel(x - 1, y);
    }
    if (longest < longRun) continue;
    ++steep;
    repeated += same;
  }
  EXPECT_GT(steep, 50) << "too few stems to tell";
  return steep == 0 ? 1.0 : static_cast<double>(repeated) / steep;
}

// Pixels of exactly the text's colour, (20, 20, 20): full coverage, which a smooth
// enlargement of thin strokes never reaches.
int FullInk(const QImage& image, const QRect& area) {
  int full = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x)
      full += (image.pixel(x, y) & 0xFFFFFFu) == 0x141414u;
  }
  return full;
}

// The body's first lines, the justified paragraph, in layout pixels.
const QRect kParagraph(36, 84, 696, 100);

QRect Scaled(const QRect& layout, double scale) {
  return QRect(static_cast<int>(layout.left() * scale), static_cast<int>(layout.top() * scale),
               static_cast<int>(layout.width() * scale), static_cast<int>(layout.height() * scale));
}

TEST(InfoPicture, StoredOnlyInGermanAtOneTimes) {
  EXPECT_TRUE(InfoPictureIsStored(1));
  EXPECT_FALSE(InfoPictureIsStored(2));
  EXPECT_FALSE(InfoPictureIsStored(1.25));
  InLanguage english("en");
  EXPECT_FALSE(InfoPictureIsStored(1));
}

// German at 1x is today's picture, pixel for pixel.
TEST(InfoPicture, GermanAtOneTimesIsTheStoredPicture) {
  const TBitmap shown = LoadInfoPictureAt(1);
  const QImage stored = QImage(InfoPicturePath).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.Width(), stored.width());
  ASSERT_EQ(shown.Height(), stored.height());
  EXPECT_EQ(ImageOf(shown), stored);
}

TEST(InfoPicture, DrawnAtTheScaleItIsAskedFor) {
  for (const double scale : {0.5, 1.5, 2.0, 4.0}) {
    const TBitmap picture = LoadInfoPictureAt(scale);
    EXPECT_EQ(picture.Scale(), scale);
    EXPECT_EQ(picture.Width(), DeviceLength(kInfoPictureWidth, scale));
    EXPECT_EQ(picture.Height(), DeviceLength(kInfoPictureHeight, scale));
  }
}

// At 2x the letters' stems are drawn at 2x: few columns repeat their neighbour, and the
// thin strokes reach the text's full colour. The same picture drawn at 1x and enlarged
// fails: pixel by pixel, its columns repeat; smoothly, as the stored one used to be shown,
// its strokes stay grey.
TEST(InfoPicture, SharpAtTwoTimesNotBlownUp) {
  const QImage drawn = ImageOf(DrawInfoPicture(2));
  const QImage one = ImageOf(DrawInfoPicture(1));
  const QImage repeated = one.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
  const QImage smooth = one.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QRect area = Scaled(kParagraph, 2);
  EXPECT_LT(RepeatedStemShare(drawn, area, 2), 0.2);
  EXPECT_GT(RepeatedStemShare(repeated, area, 2), 0.35) << "the measure tells a blown-up 1x";
  EXPECT_GT(FullInk(drawn, area), 2 * FullInk(smooth, area) + 200)
      << FullInk(drawn, area) << " vs " << FullInk(smooth, area);
}

// The text follows the language: German and English differ in the title, the paragraph,
// the formula's word and decimal mark and the credit; the rules and the ground do not.
TEST(InfoPicture, TextInTheCurrentLanguage) {
  const QImage german = ImageOf(DrawInfoPicture(2));
  QImage english;
  {
    InLanguage language("en");
    english = ImageOf(DrawInfoPicture(2));
  }
  ASSERT_EQ(german.size(), english.size());
  const auto differs = [&](const QRect& layout) {
    const QRect area = Scaled(layout, 2);
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        if (german.pixel(x, y) != english.pixel(x, y)) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(differs({0, 18, 768, 40})) << "title";
  EXPECT_TRUE(differs(kParagraph)) << "paragraph";
  EXPECT_TRUE(differs({0, 450, 768, 20})) << "credit";
  EXPECT_FALSE(differs({0, 0, 768, 16})) << "the ground above the title";
  EXPECT_FALSE(differs({24, 68, 720, 1})) << "the first rule";
  EXPECT_FALSE(differs({24, 442, 720, 1})) << "the second rule";
}

// A language's text is drawn from the embedded faces alone: the same pixels every time,
// also after another language was drawn in between.
TEST(InfoPicture, SamePixelsEveryTime) {
  const QImage first = ImageOf(DrawInfoPicture(1.5));
  {
    InLanguage language("en");
    DrawInfoPicture(1.5);
  }
  EXPECT_EQ(ImageOf(DrawInfoPicture(1.5)), first);
}

}  // namespace

namespace {

// The formula keeps its typography in every language: the same pieces, the indices smaller
// and lowered, the exponent smaller and raised; only the word between its two halves and
// the decimal mark (running text, not a read-out) follow the language.
TEST(InfoPicture, FormulaTypographyInEveryLanguage) {
  struct Expected {
    const char* language;
    const char* with;
    const char* number;
  };
  for (const Expected& e : {Expected{"de", "mit", " · c) = 2,4263 · 10"},
                            Expected{"en", "with", " · c) = 2.4263 · 10"}}) {
    InLanguage language(e.language);
    const TextLine formula = InfoFormula(21);
    std::vector<std::string> texts;
    for (const TextPiece& piece : formula.pieces) texts.push_back(piece.text);
    const std::string between = std::string(" · (1 − cos α)      ") + e.with + "      λ";
    EXPECT_EQ(texts, (std::vector<std::string>{"Δλ = λ", "C", between, "C", " = h / (m", "e",
                                               e.number, "−12", " m"}))
        << e.language;
    ASSERT_EQ(formula.pieces.size(), 9u);
    for (const std::size_t index : {1u, 3u, 5u}) {
      EXPECT_LT(formula.pieces[index].rise, 0) << "index " << formula.pieces[index].text;
      EXPECT_LT(formula.pieces[index].run.pixelSize, 21);
    }
    EXPECT_GT(formula.pieces[7].rise, 0) << "the exponent";
    EXPECT_LT(formula.pieces[7].run.pixelSize, formula.pieces[1].run.pixelSize + 1);
    for (const std::size_t main : {0u, 2u, 4u, 6u, 8u}) {
      EXPECT_EQ(formula.pieces[main].rise, 0);
      EXPECT_EQ(formula.pieces[main].run.pixelSize, 21);
    }
  }
}

}  // namespace
