// The changed tiles of a view joined into the rectangles the page copies.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/changed_rectangles.h"

namespace {

struct ChangedRun {
  int y, left, right;
};

std::vector<std::int32_t> JoinedAfter(int width, int height, int tile,
                                      const std::vector<ChangedRun>& runs,
                                      ChangedRectangles::CopyCost cost) {
  ChangedRectangles changes(width, height, tile);
  for (const ChangedRun& run : runs) changes.Add(run.y, run.left, run.right);
  std::vector<std::int32_t> rectangles;
  changes.Joined(cost, rectangles);
  return rectangles;
}

constexpr ChangedRectangles::CopyCost Cheap{0, 0};
constexpr ChangedRectangles::CopyCost Dear{100000, 0};

struct JoinCase {
  const char* name;
  int width;
  std::vector<ChangedRun> runs;
  ChangedRectangles::CopyCost cost;
  std::vector<std::int32_t> rectangles;  // x, y, width, height each
};

TEST(ChangedRectangles, JoinsTilesOnlyWhereOneCopyCostsLess) {
  // Tiles of 4 x 4 in a bitmap 20 rows high.
  const std::vector<JoinCase> cases = {
      {"nothing changed", 12, {}, Cheap, {}},
      {"one run in one tile", 12, {{3, 2, 5}}, Cheap, {2, 3, 3, 1}},
      // A curve's two ends: a low band on the left, a tall one on the right.
      {"two bands apart stay apart",
       16,
       {{0, 0, 4}, {9, 12, 16}, {10, 12, 16}},
       {1, 0},
       {0, 0, 4, 1, 12, 9, 4, 2}},
      {"two bands apart joined when a copy is dear",
       16,
       {{0, 0, 4}, {9, 12, 16}, {10, 12, 16}},
       Dear,
       {0, 0, 16, 11}},
      {"neighbouring tiles of the same rows join at no cost",
       12,
       {{5, 2, 8}, {6, 2, 8}},
       Cheap,
       {2, 5, 6, 2}},
      {"a run over three tiles, clipped to the width", 12, {{1, -3, 40}}, Cheap, {0, 1, 12, 1}},
      // Two arrows leaving one point: in the same columns, one near the top and one near
      // the bottom. One rectangle around both would copy all the rows between.
      {"two changes in the same columns, rows apart, stay apart",
       8,
       {{1, 2, 6}, {2, 2, 6}, {17, 2, 6}, {18, 2, 6}},
       {1, 0},
       {2, 1, 4, 2, 2, 17, 4, 2}},
      // A line down the bitmap crosses every row of tiles: one copy, not one for each.
      {"a line down several rows of tiles joins into one",
       8,
       {{0, 3, 4}, {3, 3, 4}, {4, 3, 4}, {7, 3, 4}, {8, 3, 4}, {11, 3, 4}},
       {1, 0},
       {3, 0, 1, 12}},
      // A diagonal: each row of tiles holds one step of it, and the steps join down when a
      // copy costs more than the pixels between them.
      {"a diagonal joined down when a copy is dear",
       12,
       {{0, 0, 2}, {4, 4, 6}, {8, 8, 10}},
       Dear,
       {0, 0, 10, 9}},
      {"a diagonal kept in pieces when copies are cheap",
       12,
       {{0, 0, 2}, {4, 4, 6}, {8, 8, 10}},
       {1, 0},
       {0, 0, 2, 1, 4, 4, 2, 1, 8, 8, 2, 1}},
  };
  for (const JoinCase& c : cases) {
    EXPECT_EQ(JoinedAfter(c.width, 20, 4, c.runs, c.cost), c.rectangles) << c.name;
  }
}

// Whatever the runs and the cost, every changed pixel is in exactly one rectangle: a pixel
// left out would stay stale on the canvas.
TEST(ChangedRectangles, EveryChangedPixelIsCopiedOnce) {
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    const int width = 1 + static_cast<int>(random() % 300);
    const int height = 1 + static_cast<int>(random() % 120);
    const int tile = 1 + static_cast<int>(random() % 40);
    std::vector<ChangedRun> runs;
    std::vector<int> changed(static_cast<std::size_t>(width * height), 0);
    for (int n = static_cast<int>(random() % 30); n > 0; --n) {
      const int y = static_cast<int>(random() % height);
      const int left = static_cast<int>(random() % width);
      const int right = left + 1 + static_cast<int>(random() % (width - left));
      runs.push_back({y, left, right});
      for (int x = left; x < right; ++x) changed[static_cast<std::size_t>(y * width + x)] = 1;
    }
    const ChangedRectangles::CopyCost cost{static_cast<long long>(random() % 3000),
                                           static_cast<long long>(random() % 100)};
    const std::vector<std::int32_t> rectangles = JoinedAfter(width, height, tile, runs, cost);
    std::vector<int> copies(changed.size(), 0);
    for (std::size_t i = 0; i < rectangles.size(); i += 4) {
      for (int y = rectangles[i + 1]; y < rectangles[i + 1] + rectangles[i + 3]; ++y) {
        for (int x = rectangles[i]; x < rectangles[i] + rectangles[i + 2]; ++x) {
          ASSERT_TRUE(x >= 0 && x < width && y >= 0 && y < height) << round;
          ++copies[static_cast<std::size_t>(y * width + x)];
        }
      }
    }
    for (std::size_t p = 0; p < changed.size(); ++p) {
      ASSERT_LE(copies[p], 1) << "round " << round << " pixel " << p;
      ASSERT_GE(copies[p], changed[p]) << "round " << round << " pixel " << p;
    }
  }
}

TEST(ChangedRectangles, ResetForgetsAndTakesTheNewSize) {
  ChangedRectangles changes(8, 8, 4);
  changes.Add(0, 0, 8);
  changes.Reset(20, 12, 5);
  EXPECT_TRUE(changes.Empty());
  changes.Add(11, 18, 30);
  std::vector<std::int32_t> rectangles;
  changes.Joined(Cheap, rectangles);
  EXPECT_EQ(rectangles, (std::vector<std::int32_t>{18, 11, 2, 1}));
}

}  // namespace
