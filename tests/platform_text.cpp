// Text: pixel sizes, the opaque box with glyphs in two colours at 1x and anti-aliased at
// other scales, its size at every scale, and the embedded face's glyphs themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/scale.h"
#include "platform/text_boxes.h"
#include "tests/support/bitmap_fixture.h"

namespace {

constexpr TColor kBackground = RGBColor(0, 128, 255);

TEST(FontFace, PointsBecomePixelsAt96Dpi) {
  EXPECT_EQ(FontPixelSize(8), 11);
  EXPECT_EQ(FontPixelSize(10), 13);
  EXPECT_EQ(FontPixelSize(9), 12);
  EXPECT_EQ(FontPixelSize(12), 16);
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
    TBitmap bitmap = SizedBitmap(120, 40);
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

namespace {

const TFont kSpectrometerFont{.Name = "MS Sans Serif",
                              .Size = 10,
                              .Style = {.Bold = true, .Italic = false},
                              .Color = clWindowText};
const TFont kPhotonFont{};

// The box as text: '#' for the font colour (black), '.' for the brush (white).
std::vector<std::string> Picture(const BitmapPixels& box) {
  std::vector<std::string> rows;
  for (int y = 0; y < box.Height(); ++y) {
    std::string row;
    for (int x = 0; x < box.Width(); ++x) {
      const TColor p = ColorFromPixel(box.ScanLine(y)[x]);
      row += p == clBlack ? '#' : p == clWhite ? '.' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

// The two labels of the views at 1x, pixel for pixel: the embedded Liberation Sans at
// 13 px bold and 11 px regular. A wrong face (another weight, a serif, a font of the
// machine), a wrong size or a wrong baseline changes them.
TEST(TextBoxGlyphs, ViewLabelsAtOneTimes) {
  const std::vector<std::string> spectrometer = {
      "...................................................................................",
      "...................................................................................",
      ".........................##........................................................",
      "..#####..................##......#...................................#.............",
      ".##...##.................##.....##..................................##.............",
      ".##.......######...####..##..######.####..####...#####.###....####.####..####..####",
      ".####.....###.##..##..##.##.##..##..###..##.###..##########..##..##.##..##..##.###.",
      "..#####...##..##..##..##.####...##..##..##...##..##..##..##..##..##.##..##..##.##..",
      "......##..##...##.######.####...##..##..##...##..##..##..##..######.##..######.##..",
      ".#....##..##..##..##.....##.##..##..##..##...##..##..##..##..##.....##..##.....##..",
      ".###.###..###.##..##..##.##.###.##..##...##..##..##..##..##..##..##.##..##..##.##..",
      "..#####...######...####..##..##.###.##....####...##..##..##...####..###..####..##..",
      "..........##.......................................................................",
      "..........##.......................................................................",
      "..........##.......................................................................",
  };
  const std::vector<std::string> photon = {
      "..................................", "..................................",
      ".#####..#.........................", ".#...##.#...........#.............",
      ".#....#.####...###.###..###..####.", ".#...##.#...#.#...#.#..#...#.#...#",
      ".#####..#...#.#...#.#..#...#.#...#", ".#......#...#.#...#.#..#...#.#...#",
      ".#......#...#.#...#.#..#...#.#...#", ".#......#...#..###..##..###..#...#",
      "..................................", "..................................",
  };
  EXPECT_EQ(Picture(RenderTextBox(kSpectrometerFont, clWhite, "Spektrometer", 1)), spectrometer);
  EXPECT_EQ(Picture(RenderTextBox(kPhotonFont, clWhite, "Photon", 1)), photon);
}

// The box is DeviceLength of the layout box at every scale, so a label covers at scale s
// what it covers at 1x, s times over.
TEST(TextBoxSize, IsTheLayoutBoxAtEveryScale) {
  struct Case {
    const TFont& font;
    const char* text;
    TPoint layout;
  };
  const Case cases[] = {{kSpectrometerFont, "Spektrometer", {83, 15}},
                        {kPhotonFont, "Photon", {34, 12}},
                        {kPhotonFont, "Streukörper", {58, 12}}};
  for (const Case& c : cases) {
    EXPECT_EQ(MeasureTextBox(c.font, c.text), c.layout) << c.text;
    for (const double scale : {1.0, 1.25, 1.5, 2.0, 3.125}) {
      const BitmapPixels box = RenderTextBox(c.font, clWhite, c.text, scale);
      EXPECT_EQ(box.Width(), DeviceLength(c.layout.X, scale)) << c.text << " at " << scale;
      EXPECT_EQ(box.Height(), DeviceLength(c.layout.Y, scale)) << c.text << " at " << scale;
      EXPECT_EQ(box.Scale(), scale);
    }
  }
}

struct InkRows {
  int top = -1, bottom = -1, left = -1, right = -1;
};
// The rows and columns of pixels at least half way to the font colour.
InkRows DarkPart(const BitmapPixels& box) {
  InkRows ink;
  for (int y = 0; y < box.Height(); ++y) {
    for (int x = 0; x < box.Width(); ++x) {
      if ((box.ScanLine(y)[x] & 0xFF) >= 128) continue;
      if (ink.top < 0) ink.top = y;
      ink.bottom = y;
      ink.left = ink.left < 0 ? x : std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
    }
  }
  return ink;
}

// Beyond 1x the glyphs are smooth: shades between the two colours, and nothing else; the
// letters stand where the 1x letters stand, s times over, to within a device pixel.
TEST(TextBoxScaled, AntiAliasedBetweenBrushAndFontAndInPlace) {
  const TColor brush = RGBColor(255, 200, 100), font = RGBColor(0, 40, 90);
  TFont coloured = kSpectrometerFont;
  coloured.Color = font;
  const InkRows one = DarkPart(RenderTextBox(kSpectrometerFont, clWhite, "Spektrometer", 1));
  for (const double scale : {1.5, 2.0, 3.0}) {
    const BitmapPixels box = RenderTextBox(coloured, brush, "Spektrometer", scale);
    int shades = 0;
    for (int y = 0; y < box.Height(); ++y) {
      for (int x = 0; x < box.Width(); ++x) {
        const TColor p = ColorFromPixel(box.ScanLine(y)[x]);
        ASSERT_TRUE(RedOf(p) <= RedOf(brush) && RedOf(p) >= RedOf(font) &&
                    GreenOf(p) <= GreenOf(brush) && GreenOf(p) >= GreenOf(font) &&
                    BlueOf(p) <= BlueOf(brush) && BlueOf(p) >= BlueOf(font))
            << "outside the two colours at " << x << "," << y << " at " << scale;
        shades += p != brush && p != font;
      }
    }
    EXPECT_GT(shades, 100) << scale;

    const InkRows scaled =
        DarkPart(RenderTextBox(kSpectrometerFont, clWhite, "Spektrometer", scale));
    EXPECT_NEAR(scaled.top, one.top * scale, scale) << scale;
    EXPECT_NEAR(scaled.bottom + 1, (one.bottom + 1) * scale, scale) << scale;
    EXPECT_NEAR(scaled.left, one.left * scale, scale) << scale;
    EXPECT_NEAR(scaled.right + 1, (one.right + 1) * scale, scale) << scale;
  }
}

// On a bitmap of scale s, TextOut puts the box of that scale at the device pixel nearest
// to s times the layout position; boxes of different scales are kept apart.
TEST(CanvasTextScaled, PlacesTheBoxOfTheBitmapsScale) {
  for (const double scale : {1.5, 2.0, 1.0}) {
    TBitmap bitmap = WhiteBitmapAt(120, 30, scale);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Font = kPhotonFont;
    canvas.Brush.Color = clSilver;
    canvas.TextOut(3, 5, "Photon");
    const BitmapPixels box = RenderTextBox(kPhotonFont, clSilver, "Photon", scale);
    const int left = static_cast<int>(std::nearbyint(3 * scale));
    const int top = static_cast<int>(std::nearbyint(5 * scale));
    for (int y = 0; y < bitmap.Height(); ++y) {
      for (int x = 0; x < bitmap.Width(); ++x) {
        const bool inBox =
            x >= left && y >= top && x < left + box.Width() && y < top + box.Height();
        const std::uint32_t expected = inBox ? box.ScanLine(y - top)[x - left] : 0xFFFFFFFFu;
        ASSERT_EQ(std::as_const(bitmap).ScanLine(y)[x], expected)
            << x << "," << y << " at " << scale;
      }
    }
  }
}

}  // namespace
