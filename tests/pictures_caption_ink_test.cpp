// The pictures' captions drawn from the embedded faces: at 1x in the ink boxes of the
// stored pictures, at other scales smooth and s times as large in the same place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "pictures/load_picture.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/ink_text.h"
#include "platform/scale.h"

namespace {

struct Caption {
  PictureId picture;
  const char* text;
  InkLook look;
  InkBox box;
};

void PrintTo(const Caption& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

constexpr InkLook kSans{}, kSansBold{InkFace::Sans, true, false},
    kSansItalic{InkFace::Sans, false, true}, kSerif{InkFace::Serif, false, false};

// Every caption of the three view pictures, as the drawing code places them.
const Caption kCaptions[] = {
    {PictureId::Setup, "Versuchsaufbau", kSansItalic, {10, 11, 102, 21}},
    {PictureId::Setup, "Strahlungs-", kSansBold, {4, 168, 87, 180}},
    {PictureId::Setup, "quelle", kSansBold, {5, 184, 46, 196}},
    {PictureId::Setup, "Streukörper", kSansBold, {171, 230, 255, 242}},
    {PictureId::Spectrum, "Spektrum", kSansItalic, {17, 4, 71, 17}},
    {PictureId::Spectrum, "1", kSerif, {22, 226, 27, 237}},
    {PictureId::Spectrum, "5", kSerif, {120, 226, 126, 237}},
    {PictureId::Spectrum, "10", kSerif, {243, 226, 258, 237}},
    {PictureId::Spectrum, "25", kSerif, {616, 226, 631, 237}},
    {PictureId::Diagram, "Elektron", kSans, {139, 197, 176, 205}},
    {PictureId::Diagram, "Impulsdiagramm", kSansItalic, {9, 11, 103, 24}},
};

// The rectangle of the pixels in the area whose blue is below `threshold`, both ends
// included; right < left where there are none.
InkBox DarkPixels(const TBitmap& bitmap, InkBox area, int threshold) {
  InkBox ink{area.right + 1, area.bottom + 1, area.left - 1, area.top - 1};
  for (int y = std::max(area.top, 0); y <= std::min(area.bottom, bitmap.Height() - 1); ++y) {
    for (int x = std::max(area.left, 0); x <= std::min(area.right, bitmap.Width() - 1); ++x) {
      if (static_cast<int>(bitmap.ScanLine(y)[x] & 0xFF) >= threshold) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
             std::max(ink.bottom, y)};
    }
  }
  return ink;
}

TBitmap White(int width, int height, double scale) {
  TBitmap bitmap;
  bitmap.SetScale(scale);
  bitmap.SetWidth(width);
  bitmap.SetHeight(height);
  return bitmap;
}

class CaptionInk : public testing::TestWithParam<Caption> {};

// At 1x the caption is of one colour and its ink fills the same rectangle as in the
// stored picture, whose maker fitted it to the same box by the same rule.
TEST_P(CaptionInk, AtOneTimesInkBoxOfTheStoredPicture) {
  const Caption c = GetParam();
  const TBitmap stored = LoadPicture(c.picture);
  TBitmap drawn = White(stored.Width(), stored.Height(), 1);
  const TColor ink = RGBColor(1, 1, 1);
  PutInkText(drawn, c.text, c.look, c.box, ink);

  // The stored pictures were fitted with another rasterizer's glyphs, whose sizes and
  // stretches come in other steps: the inks agree to two pixels on every side.
  const InkBox want = DarkPixels(stored, c.box, 255);
  const InkBox got = DarkPixels(drawn, c.box, 255);
  EXPECT_NEAR(got.left, want.left, 2);
  EXPECT_NEAR(got.right, want.right, 2);
  EXPECT_NEAR(got.top, want.top, 2);
  EXPECT_NEAR(got.bottom, want.bottom, 2);
  // Nothing outside the box.
  const InkBox all = DarkPixels(drawn, {0, 0, drawn.Width() - 1, drawn.Height() - 1}, 255);
  EXPECT_TRUE(all.left == got.left && all.right == got.right && all.top == got.top &&
              all.bottom == got.bottom);
  for (int y = 0; y < drawn.Height(); ++y) {
    for (int x = 0; x < drawn.Width(); ++x) {
      const std::uint32_t p = std::as_const(drawn).ScanLine(y)[x];
      ASSERT_TRUE(p == 0xFFFFFFFFu || p == PixelFromColor(ink)) << x << "," << y;
    }
  }
}

// At 1.5 and 2 the caption is smooth and covers s times its 1x ink box, to within a
// device pixel on every side.
TEST_P(CaptionInk, ScaledSmoothAndInPlace) {
  const Caption c = GetParam();
  TBitmap one = White(760, 260, 1);
  PutInkText(one, c.text, c.look, c.box, clBlack);
  const InkBox at1 = DarkPixels(one, c.box, 255);
  for (const double scale : {1.5, 2.0}) {
    TBitmap drawn = White(DeviceLength(760, scale), DeviceLength(260, scale), scale);
    PutInkText(drawn, c.text, c.look, c.box, clBlack);
    const InkBox whole{0, 0, drawn.Width() - 1, drawn.Height() - 1};
    const InkBox dark = DarkPixels(drawn, whole, 128);
    EXPECT_NEAR(dark.left, at1.left * scale, scale) << c.text << " at " << scale;
    EXPECT_NEAR(dark.top, at1.top * scale, scale) << c.text << " at " << scale;
    EXPECT_NEAR(dark.right + 1, (at1.right + 1) * scale, scale) << c.text << " at " << scale;
    EXPECT_NEAR(dark.bottom + 1, (at1.bottom + 1) * scale, scale) << c.text << " at " << scale;
    int shades = 0;
    for (int y = 0; y < drawn.Height(); ++y) {
      for (int x = 0; x < drawn.Width(); ++x) {
        const std::uint32_t p = std::as_const(drawn).ScanLine(y)[x];
        shades += p != 0xFFFFFFFFu && p != 0xFF000000u;
      }
    }
    EXPECT_GT(shades, 0) << c.text << ": no anti-aliased fringe at " << scale;
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, CaptionInk, testing::ValuesIn(kCaptions));

TEST(CaptionInkFit, RefusesABoxNoSizeFits) {
  TBitmap bitmap = White(40, 40, 1);
  EXPECT_THROW(PutInkText(bitmap, "Impulsdiagramm", kSansItalic, {1, 1, 5, 10}, clBlack),
               std::runtime_error);
  EXPECT_THROW(PutInkText(bitmap, "x", kSans, {5, 5, 4, 9}, clBlack), std::invalid_argument);
}

// Another language's caption takes the German caption's size and baseline instead of a fill
// of its own: a short word without ascenders is not blown up to the box, a long word is not
// squeezed. The other texts here stand on the baseline with no descender, so their ink's foot
// is the baseline, as an "o" sized like the German caption shows it.
struct SizedLikeCase {
  const char* name;
  const char* german;
  const char* other;
  InkLook look;
  InkBox box;
};

void PrintTo(const SizedLikeCase& c, std::ostream* os) {
  *os << c.name;
}

int FittedSize(const std::string& text) {
  int size = 0;
  for (const InkFit& fit : InkFitsMade()) {
    if (fit.text == text) size = fit.pixelSize;
  }
  return size;
}

class CaptionSizedLikeGerman : public testing::TestWithParam<SizedLikeCase> {};

TEST_P(CaptionSizedLikeGerman, TakesTheGermanSizeAndBaseline) {
  const SizedLikeCase c = GetParam();
  const InkBox around{0, c.box.top - 20, 759, c.box.bottom + 20};
  TBitmap german = White(760, 260, 1);
  PutInkText(german, c.german, c.look, c.box, clBlack);
  TBitmap other = White(760, 260, 1);
  PutInkText(other, c.other, c.look, c.box, clBlack, c.german);
  TBitmap o = White(760, 260, 1);
  PutInkText(o, "o", c.look, c.box, clBlack, c.german);
  const InkBox otherInk = DarkPixels(other, around, 255);
  EXPECT_NEAR(otherInk.bottom, DarkPixels(o, around, 255).bottom, 1) << "baseline";
  if (c.box.anchor == InkAnchor::Left) {
    // A caption in a corner keeps the size and starts at the box's left edge.
    EXPECT_EQ(FittedSize(c.other), FittedSize(c.german));
    EXPECT_EQ(otherInk.left, c.box.left);
  } else {
    EXPECT_LE(FittedSize(c.other), FittedSize(c.german));
  }
  // The German text sized like itself draws as it always did.
  TBitmap again = White(760, 260, 1);
  PutInkText(again, c.german, c.look, c.box, clBlack, c.german);
  EXPECT_TRUE(std::equal(german.Bits(), german.Bits() + german.Width() * german.Height(),
                         std::as_const(again).Bits()));
}

INSTANTIATE_TEST_SUITE_P(English, CaptionSizedLikeGerman,
                         testing::Values(SizedLikeCase{"SecondLineOfTheSource",
                                                       "quelle",
                                                       "source",
                                                       kSansBold,
                                                       {5, 184, 46, 196, InkAnchor::Left}},
                                         SizedLikeCase{"UnderTheBall",
                                                       "Streuk\u00F6rper",
                                                       "Scatterer",
                                                       kSansBold,
                                                       {171, 230, 255, 242}},
                                         SizedLikeCase{"LongerThanItsCornerBox",
                                                       "Spektrum",
                                                       "Unshifted lines",
                                                       kSansItalic,
                                                       {17, 4, 71, 17, InkAnchor::Left}}),
                         [](const testing::TestParamInfo<SizedLikeCase>& info) {
                           return std::string(info.param.name);
                         });

// A word of x-height letters alone in the box is blown up to fill it; sized like the German
// caption it keeps the German x-height.
TEST(CaptionSizedLikeGerman, ShortWordIsNotBlownUp) {
  const InkBox box{5, 184, 46, 196, InkAnchor::Left};
  const InkBox around{0, 160, 759, 220};
  TBitmap alone = White(760, 260, 1);
  PutInkText(alone, "ooo", kSansBold, box, clBlack);
  TBitmap sized = White(760, 260, 1);
  PutInkText(sized, "ooo", kSansBold, box, clBlack, "quelle");
  const InkBox aloneInk = DarkPixels(alone, around, 255);
  const InkBox sizedInk = DarkPixels(sized, around, 255);
  EXPECT_GT(aloneInk.bottom - aloneInk.top, sizedInk.bottom - sizedInk.top + 2);
  EXPECT_EQ(FittedSize("ooo"), FittedSize("quelle"));
}

}  // namespace
