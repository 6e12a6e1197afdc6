// Bitmaps, the fresh canvas, single pixels and picture copies.
#include <gtest/gtest.h>

#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace {

void SetSize(TBitmap& bitmap, int width, int height) {
  bitmap.SetWidth(width);
  bitmap.SetHeight(height);
}

std::vector<std::uint32_t> Words(const TBitmap& bitmap) {
  return {bitmap.Bits(), bitmap.Bits() + bitmap.Width() * bitmap.Height()};
}

TEST(Bitmap, WidthThenHeightGivesThatSizeAllWhite) {
  TBitmap bitmap;
  SetSize(bitmap, 37, 5);
  ASSERT_EQ(bitmap.Width(), 37);
  ASSERT_EQ(bitmap.Height(), 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 37; ++x) ASSERT_EQ(bitmap.Canvas().Pixel(x, y), clWhite) << x << "," << y;
}

// Pixels handed over whole, as a stored picture is built: the bitmap takes their size and
// words, counts as changed everywhere so that all of it reaches the screen, and its canvas
// draws inside the new size only.
TEST(Bitmap, TakenPixelsBringTheirSizeAndCountAsChanged) {
  TBitmap bitmap;
  SetSize(bitmap, 5, 4);
  bitmap.ClearChangedArea();
  const std::vector<TColor> colours = {clRed,   clBlue,           clBlack, RGBColor(1, 2, 3),
                                       clWhite, RGBColor(9, 8, 7)};
  std::vector<std::uint32_t> words;
  for (const TColor colour : colours) words.push_back(PixelFromColor(colour));
  bitmap.TakePixels(3, 2, std::vector<std::uint32_t>(words));
  ASSERT_EQ(bitmap.Width(), 3);
  ASSERT_EQ(bitmap.Height(), 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_TRUE(bitmap.ChangedArea().Covers(y, x)) << x << "," << y;
  TCanvas& canvas = bitmap.Canvas();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(canvas.Pixel(i % 3, i / 3), colours[i]) << i;
  canvas.SetPixel(3, 1, clRed);
  canvas.SetPixel(2, 1, clGray);
  words[5] = PixelFromColor(clGray);
  EXPECT_EQ(Words(bitmap), words);
}

TEST(Canvas, FreshCanvasDefaults) {
  TBitmap bitmap;
  const TCanvas& canvas = bitmap.Canvas();
  EXPECT_EQ(canvas.Pen.Color, clBlack);
  EXPECT_EQ(canvas.Pen.Width, 1);
  EXPECT_EQ(canvas.Brush.Color, clWhite);
  EXPECT_EQ(canvas.Font.Name, "MS Sans Serif");
  EXPECT_EQ(canvas.Font.Size, 8);
  EXPECT_EQ(canvas.Font.Style, TFontStyles{});
  EXPECT_EQ(canvas.Font.Color, clWindowText);
  EXPECT_EQ(canvas.PenPos(), (TPoint{0, 0}));
}

TEST(CanvasPixels, WritesAndReadsExactColours) {
  TBitmap bitmap;
  SetSize(bitmap, 4, 3);
  TCanvas& canvas = bitmap.Canvas();
  const TColor colours[] = {clBlack, clRed, clBlue, RGBColor(1, 2, 3), RGBColor(254, 128, 7)};
  for (const TColor colour : colours) {
    canvas.SetPixel(3, 2, colour);
    EXPECT_EQ(canvas.Pixel(3, 2), colour);
  }
  canvas.SetPixel(0, 0, clWindowText);
  EXPECT_EQ(canvas.Pixel(0, 0), clBlack);
  // Red lives in the low byte of a colour and in the third byte of a pixel word.
  canvas.SetPixel(1, 0, RGBColor(0x12, 0x34, 0x56));
  EXPECT_EQ(bitmap.ScanLine(0)[1], 0xFF123456u);
}

TEST(CanvasPixels, OutsideReadsAllOnesAndWritesAreDropped) {
  TBitmap bitmap;
  SetSize(bitmap, 4, 3);
  TCanvas& canvas = bitmap.Canvas();
  canvas.SetPixel(1, 1, clRed);
  const auto before = Words(bitmap);
  const TPoint outside[] = {{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {4, 3}, {-100000, 2}, {2, 99999}};
  for (const TPoint p : outside) {
    EXPECT_EQ(canvas.Pixel(p.X, p.Y), 0xFFFFFFFFu) << p.X << "," << p.Y;
    // Read, blend towards black by half, write back: an outside pixel leaves no trace.
    const TColor read = canvas.Pixel(p.X, p.Y);
    canvas.SetPixel(p.X, p.Y, RGBColor(RedOf(read) / 2, GreenOf(read) / 2, BlueOf(read) / 2));
    canvas.SetPixel(p.X, p.Y, clBlack);
  }
  EXPECT_EQ(Words(bitmap), before);
}

struct DrawCase {
  int x, y;           // where the picture's top-left corner goes
  int width, height;  // picture size; the target is 9 x 7
};

class CanvasDraw : public testing::TestWithParam<DrawCase> {};

// The target keeps its own pixels outside the picture's rectangle and gets the picture's
// pixels, shifted, inside it.
TEST_P(CanvasDraw, CopiesClippedRowsAndKeepsTheRest) {
  const DrawCase c = GetParam();
  TBitmap picture;
  SetSize(picture, c.width, c.height);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) picture.Canvas().SetPixel(x, y, RGBColor(x, y, 77));
  TBitmap target;
  SetSize(target, 9, 7);
  target.Canvas().SetPixel(8, 6, clRed);

  target.Canvas().Draw(c.x, c.y, picture);

  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 9; ++x) {
      const bool covered = x >= c.x && y >= c.y && x < c.x + c.width && y < c.y + c.height;
      const TColor kept = (x == 8 && y == 6) ? clRed : clWhite;
      const TColor expected = covered ? RGBColor(x - c.x, y - c.y, 77) : kept;
      ASSERT_EQ(target.Canvas().Pixel(x, y), expected) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Placements, CanvasDraw,
                         testing::Values(DrawCase{0, 0, 9, 7},      // same size
                                         DrawCase{0, 0, 5, 3},      // smaller: rest stays
                                         DrawCase{2, 3, 4, 2},      // smaller, inside
                                         DrawCase{-3, -2, 20, 20},  // larger, off top-left
                                         DrawCase{6, 5, 10, 10},    // off bottom-right
                                         DrawCase{9, 0, 4, 4},      // just beyond the right
                                         DrawCase{-2000000000, 0, 5, 5},
                                         DrawCase{0, 0, 0, 0}));  // empty picture

}  // namespace

namespace {

// A moved bitmap keeps its pixels and its whole canvas state, bound to the new bitmap.
TEST(Bitmap, MoveTakesPixelsAndCanvasStateAlong) {
  TBitmap source;
  SetSize(source, 6, 4);
  source.Canvas().SetPixel(5, 3, clRed);
  source.Canvas().Pen = {clBlue, 2};
  source.Canvas().Brush.Color = clGray;
  source.Canvas().Font.Size = 10;
  source.Canvas().MoveTo(4, 1);

  TBitmap moved(std::move(source));
  TBitmap assigned;
  assigned = std::move(moved);

  EXPECT_EQ(assigned.Width(), 6);
  EXPECT_EQ(assigned.Canvas().Pixel(5, 3), clRed);
  EXPECT_EQ(assigned.Canvas().Pen.Color, clBlue);
  EXPECT_EQ(assigned.Canvas().Pen.Width, 2);
  EXPECT_EQ(assigned.Canvas().Brush.Color, clGray);
  EXPECT_EQ(assigned.Canvas().Font.Size, 10);
  EXPECT_EQ(assigned.Canvas().PenPos(), (TPoint{4, 1}));
  EXPECT_EQ(&assigned.Canvas().Bitmap(), &assigned);
  assigned.Canvas().SetPixel(0, 0, clBlack);
  EXPECT_EQ(assigned.Canvas().Pixel(0, 0), clBlack);
}

}  // namespace
