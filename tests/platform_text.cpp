// Text: the substitute face, pixel sizes, and the opaque box with glyphs in two colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/font_face.h"

namespace {

constexpr TColor kBackground = RGBColor(0, 128, 255);

TEST(FontFace, PointsBecomePixelsAt96Dpi) {
  EXPECT_EQ(FontPixelSize(8), 11);
  EXPECT_EQ(FontPixelSize(10), 13);
  EXPECT_EQ(FontPixelSize(9), 12);
  EXPECT_EQ(FontPixelSize(12), 16);
}

TEST(FontFace, SubstituteForTheMissingFaceIsTheFirstInstalledFallback) {
  EXPECT_EQ(FontFamilyFor("MS Sans Serif").toStdString(), "Liberation Sans");
  EXPECT_EQ(FontFamilyFor("No Such Face 123").toStdString(), "Liberation Sans");
  EXPECT_EQ(FontFamilyFor("DejaVu Sans").toStdString(), "DejaVu Sans");
}

struct TextCase {
  const char* name;
  std::string text;
  int size;
  bool bold, italic;
  TColor brush;
  int x, y;
};

class CanvasText : public testing::TestWithParam<TextCase> {
 protected:
  CanvasText() {
    bitmap_.SetWidth(160);
    bitmap_.SetHeight(40);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 160; ++x) bitmap_.Canvas().SetPixel(x, y, kBackground);
  }
  TBitmap bitmap_;
};

// Inside the extent box every pixel is the font colour or the brush colour, with some of
// each; outside it nothing changes.
TEST_P(CanvasText, GlyphsInFontColourOnAnOpaqueBox) {
  const TextCase c = GetParam();
  TCanvas& canvas = bitmap_.Canvas();
  canvas.Font.Size = c.size;
  canvas.Font.Style = {c.bold, c.italic};
  canvas.Brush.Color = c.brush;
  const TPoint pen{3, 4};
  canvas.MoveTo(pen.X, pen.Y);
  const TPoint extent = canvas.TextExtent(c.text);
  EXPECT_EQ(extent.Y, canvas.TextExtent("x").Y);
  ASSERT_GT(extent.X, 0);
  ASSERT_GE(extent.Y, FontPixelSize(c.size));

  canvas.TextOut(c.x, c.y, c.text);

  int ink = 0, paper = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 160; ++x) {
      const TColor p = canvas.Pixel(x, y);
      const bool inBox = x >= c.x && y >= c.y && x < c.x + extent.X && y < c.y + extent.Y;
      if (!inBox) {
        ASSERT_EQ(p, kBackground) << "outside the box at " << x << "," << y;
      } else {
        ASSERT_TRUE(p == clBlack || p == c.brush) << "stray colour at " << x << "," << y;
        ink += p == clBlack;
        paper += p == c.brush;
      }
    }
  }
  EXPECT_GT(ink, 0);
  EXPECT_GT(paper, ink);
  EXPECT_EQ(canvas.PenPos(), pen);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CanvasText,
    testing::Values(TextCase{"DefaultFont", "Photon", 8, false, false, clWhite, 12, 10},
                    TextCase{"BoldTenPoints", "Spektrometer", 10, true, false, clWhite, 20, 5},
                    TextCase{"ItalicOverhangStaysInTheBox", "fff", 10, false, true, clWhite, 40, 5},
                    TextCase{"Umlaut", "Streukörper", 8, false, false, clSilver, 5, 20},
                    TextCase{"CutAtTheTopLeft", "Photon", 10, true, false, clWhite, -7, -5},
                    TextCase{"CutAtTheBottomRight", "Spektrometer", 10, true, false, clWhite, 120,
                             30}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// The box is opaque: the same text in the same font and colours gives the same box
// wherever it stands and whatever lies under it, and other colours change it.
TEST(CanvasTextBox, DependsOnFontColoursAndTextAlone) {
  auto drawn = [](TColor background, int x, int y, TColor brush, const std::string& text) {
    TBitmap bitmap;
    bitmap.SetWidth(120);
    bitmap.SetHeight(40);
    TCanvas& canvas = bitmap.Canvas();
    for (int row = 0; row < 40; ++row)
      for (int column = 0; column < 120; ++column) canvas.SetPixel(column, row, background);
    canvas.Font.Size = 10;
    canvas.Font.Style.Bold = true;
    canvas.Brush.Color = brush;
    canvas.TextOut(x, y, text);
    const TPoint extent = canvas.TextExtent(text);
    std::vector<TColor> box;
    for (int row = y; row < y + extent.Y; ++row)
      for (int column = x; column < x + extent.X; ++column)
        box.push_back(canvas.Pixel(column, row));
    return box;
  };
  const std::vector<TColor> first = drawn(kBackground, 2, 3, clWhite, "Spektrometer");
  EXPECT_EQ(drawn(clBlack, 9, 20, clWhite, "Spektrometer"), first);
  EXPECT_EQ(drawn(kBackground, 2, 3, clWhite, "Spektrometer"), first);
  EXPECT_NE(drawn(kBackground, 2, 3, clSilver, "Spektrometer"), first);
  EXPECT_NE(drawn(kBackground, 2, 3, clWhite, "Spektrometre"), first);
}

TEST(CanvasTextExtent, GrowsWithTheTextAndTheFont) {
  TBitmap bitmap;
  TCanvas& canvas = bitmap.Canvas();
  const TPoint small = canvas.TextExtent("Photon");
  EXPECT_LT(canvas.TextExtent("Pho").X, small.X);
  EXPECT_EQ(canvas.TextExtent("").X, 0);
  canvas.Font.Size = 10;
  const TPoint larger = canvas.TextExtent("Photon");
  EXPECT_GT(larger.X, small.X);
  EXPECT_GT(larger.Y, small.Y);
}

TEST(CanvasTextEmpty, DrawsNothingOnAnEmptyBitmap) {
  TBitmap bitmap;
  bitmap.Canvas().TextOut(0, 0, "Photon");  // no pixels to paint, and no crash
  SUCCEED();
}

}  // namespace
