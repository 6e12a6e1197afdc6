// Background pictures kept packed: every part of every row comes back exactly, and a view
// restored from one equals a fresh copy of the picture.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/packed_picture.h"
#include "tests/support/bitmap_fixture.h"

namespace {

constexpr std::uint32_t White = 0xFFFFFFFFu;

// Rows that put the packing's choices to the test: one colour throughout, runs one short
// of and just long enough to be kept as a run, single pixels between runs, a run that
// reaches the row's end, and no two neighbours alike.
TBitmap Fixture() {
  const std::vector<std::vector<std::uint32_t>> rows = {
      std::vector<std::uint32_t>(23, White),
      {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 4, 3, 4, 5, 5, 5, 5},
      {9, 7, 7, 7, 7, 7, 7, 7, 7, 8, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23},
      {White, White, White, White, White, White, White, White, 5,     White, White, White,
       White, White, White, White, White, White, White, White, White, White, 5},
  };
  TBitmap bitmap = SizedBitmap(23, static_cast<int>(rows.size()));
  for (std::size_t y = 0; y < rows.size(); ++y) {
    std::copy(rows[y].begin(), rows[y].end(), bitmap.ScanLine(static_cast<int>(y)));
  }
  return bitmap;
}

// The first pixel where the two differ, or "".
std::string FirstDifference(const TBitmap& a, const TBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return "sizes differ";
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.ScanLine(y)[x] != b.ScanLine(y)[x]) {
        return std::to_string(x) + "," + std::to_string(y);
      }
    }
  }
  return "";
}

TEST(PackedPicture, EveryPartOfEveryRowComesBackExactly) {
  const TBitmap picture = Fixture();
  const PackedPicture packed(picture);
  ASSERT_EQ(packed.Width(), 23);
  ASSERT_EQ(packed.Height(), picture.Height());
  for (int y = 0; y < picture.Height(); ++y) {
    for (int left = 0; left < 23; ++left) {
      for (int right = left + 1; right <= 23; ++right) {
        // A guard word after the part shows a write past its end.
        std::vector<std::uint32_t> out(static_cast<std::size_t>(right - left) + 1, 0xDEADBEEFu);
        packed.CopyRow(y, left, right, out.data());
        const std::vector<std::uint32_t> expected(picture.ScanLine(y) + left,
                                                  picture.ScanLine(y) + right);
        ASSERT_EQ(std::vector<std::uint32_t>(out.begin(), out.end() - 1), expected)
            << "row " << y << " columns " << left << ".." << right;
        ASSERT_EQ(out.back(), 0xDEADBEEFu) << "row " << y << " columns " << left << ".." << right;
      }
    }
  }
}

// What was drawn since the last restore goes back to the picture; a bitmap larger than
// the picture keeps what lies outside it, as a full copy of the picture would.
TEST(PackedPictureRestore, PutsBackWhatWasDrawnInsideThePicture) {
  const TBitmap picture = Fixture();
  const PackedPicture packed(picture);
  TBitmap view = SizedBitmap(30, 7);
  view.RestoreBackground(packed);
  view.Canvas().Pen.Color = clRed;
  view.Canvas().MoveTo(0, 0);
  view.Canvas().LineTo(29, 6);
  view.RestoreBackground(packed);

  TBitmap expected = BitmapOver(30, 7, picture);
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 30; ++x) {
      const bool insidePicture = x < picture.Width() && y < picture.Height();
      if (!insidePicture) expected.ScanLine(y)[x] = view.ScanLine(y)[x];
    }
  }
  EXPECT_EQ(FirstDifference(view, expected), "");
}

// Another picture than the last one restored from, also one made again from the same
// pixels, is copied in full: nothing is known about where the bitmap differs from it.
TEST(PackedPictureRestore, AnotherPictureIsCopiedInFull) {
  const TBitmap picture = Fixture();
  const PackedPicture first(picture);
  TBitmap view = SizedBitmap(23, picture.Height());
  view.RestoreBackground(first);
  view.Canvas().SetPixel(3, 3, clBlack);  // recorded as drawn
  TBitmap other = SizedBitmap(23, picture.Height());
  view.RestoreBackground(PackedPicture(other));
  EXPECT_EQ(FirstDifference(view, other), "");

  const PackedPicture again(picture);
  EXPECT_NE(again.Id(), first.Id());
  view.RestoreBackground(again);
  EXPECT_EQ(FirstDifference(view, picture), "");
}

// A view that takes its drawn background's pixels stands as one restored from the picture:
// changed everywhere for the screen, and a drawing on it is taken back by the next restore
// and nothing more.
TEST(PackedPictureRestore, TakenPixelsStandAsJustRestored) {
  TBitmap drawn = Fixture();
  const PackedPicture packed(drawn);
  TBitmap view;
  view.TakePixelsAsBackground(std::move(drawn), packed);
  EXPECT_EQ(drawn.Width(), 0);  // NOLINT(bugprone-use-after-move): the moved-from state
  EXPECT_EQ(FirstDifference(view, Fixture()), "");
  EXPECT_EQ(view.ChangedArea().PixelCount(), 23LL * view.Height());

  view.ClearChangedArea();
  view.RestoreBackground(packed);
  EXPECT_TRUE(view.ChangedArea().Empty()) << "nothing was drawn, nothing to restore";
  view.Canvas().SetPixel(3, 3, clBlack);
  view.RestoreBackground(packed);
  EXPECT_EQ(FirstDifference(view, Fixture()), "");
}

// Restoring some columns puts the picture back there and nowhere else, and records only
// those as changed; from another picture it restores everything.
TEST(PackedPictureRestore, ColumnsComeBackAloneFromTheSamePicture) {
  const TBitmap picture = Fixture();
  const PackedPicture packed(picture);
  TBitmap view = SizedBitmap(23, picture.Height());
  view.RestoreBackground(packed);
  for (int y = 0; y < picture.Height(); ++y) {
    view.Canvas().SetPixel(2, y, clBlack);
    view.Canvas().SetPixel(12, y, clBlack);
  }
  view.ClearChangedArea();
  view.RestoreBackgroundColumns(packed, 10, 15);
  const TBitmap& restored = view;  // read through const: writing access marks everything
  EXPECT_EQ(restored.ChangedArea().Left(0), 10);
  EXPECT_EQ(restored.ChangedArea().Right(0), 13);
  for (int y = 0; y < picture.Height(); ++y) {
    EXPECT_EQ(restored.ScanLine(y)[12], picture.ScanLine(y)[12]) << y;
    EXPECT_EQ(restored.ScanLine(y)[2], PixelFromColor(clBlack)) << y;
  }

  TBitmap other = SizedBitmap(23, picture.Height());
  view.RestoreBackgroundColumns(PackedPicture(other), 10, 15);
  EXPECT_EQ(FirstDifference(view, other), "");
}

TEST(PackedPicture, MovingTakesThePixelsAndLeavesAnEmptyPicture) {
  PackedPicture packed{Fixture()};
  const std::uint64_t id = packed.Id();
  PackedPicture moved = std::move(packed);
  EXPECT_EQ(moved.Id(), id);
  EXPECT_EQ(FirstDifference(moved.Unpack(), Fixture()), "");
  EXPECT_EQ(packed.Width(), 0);   // NOLINT(bugprone-use-after-move): the moved-from state
  EXPECT_EQ(packed.Height(), 0);  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(packed.Id(), 0u);     // NOLINT(bugprone-use-after-move)
  // Restoring from an empty picture leaves every pixel as it is.
  TBitmap view = moved.Unpack();
  view.RestoreBackground(packed);  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(FirstDifference(view, Fixture()), "");
}

}  // namespace
