// The runs of columns a bitmap's rows keep of where they were drawn or changed: four a row
// as the web edition keeps them, one as the desktop does.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <vector>

#include "platform/row_spans.h"

namespace {

using WebRowSpans = BasicRowSpans<4>;

struct Columns {
  int left, right;
  bool operator==(const Columns&) const = default;
};
void PrintTo(const Columns& columns, std::ostream* out) {
  *out << "[" << columns.left << ", " << columns.right << ")";
}

template <class Spans>
std::vector<Columns> RunsOf(const Spans& spans, int y) {
  std::vector<Columns> runs;
  for (int index = 0; index < spans.RunCount(y); ++index) {
    runs.push_back({spans.RunAt(y, index).left, spans.RunAt(y, index).right});
  }
  return runs;
}

struct AddCase {
  const char* name;
  std::vector<Columns> added;
  std::vector<Columns> runs;
};

TEST(RowSpans, KeepsRunsApartJoinsNearOnesAndTheNearestWhenFull) {
  constexpr int Gap = WebRowSpans::JoinedGap;
  const std::vector<AddCase> cases = {
      {"one run", {{5, 9}}, {{5, 9}}},
      {"an empty run adds nothing", {{5, 5}, {9, 3}}, {}},
      {"overlapping runs join", {{5, 9}, {7, 12}}, {{5, 12}}},
      {"a gap of JoinedGap joins", {{0, 4}, {4 + Gap, 100}}, {{0, 100}}},
      {"a gap one wider stays", {{0, 4}, {5 + Gap, 100}}, {{0, 4}, {5 + Gap, 100}}},
      {"the same to the left", {{5 + Gap, 100}, {0, 4}}, {{0, 4}, {5 + Gap, 100}}},
      {"pixel by pixel from left to right", {{10, 11}, {11, 12}, {12, 13}, {14, 15}}, {{10, 15}}},
      {"pixel by pixel from right to left", {{14, 15}, {13, 14}, {12, 13}, {10, 11}}, {{10, 15}}},
      {"inside the first of two", {{0, 10}, {200, 210}, {3, 6}}, {{0, 10}, {200, 210}}},
      {"runs come out left to right",
       {{200, 210}, {0, 4}, {100, 104}},
       {{0, 4}, {100, 104}, {200, 210}}},
      // Two arrows leaving one point: the pixels of each, not the row between them.
      {"a run that reaches two joins all three",
       {{0, 4}, {100, 104}, {200, 204}, {3, 101}},
       {{0, 104}, {200, 204}}},
      {"one run too many: the nearest two join",
       {{0, 2}, {100, 102}, {200, 202}, {300, 302}, {340, 342}},
       {{0, 2}, {100, 102}, {200, 202}, {300, 342}}},
      {"one run too many, the nearest at the start",
       {{40, 42}, {100, 102}, {200, 202}, {300, 302}, {0, 2}},
       {{0, 42}, {100, 102}, {200, 202}, {300, 302}}},
  };
  for (const AddCase& c : cases) {
    WebRowSpans spans;
    spans.Resize(3);
    for (const Columns& columns : c.added) spans.Add(1, columns.left, columns.right);
    EXPECT_EQ(RunsOf(spans, 1), c.runs) << c.name;
    EXPECT_TRUE(spans.RowEmpty(0) && spans.RowEmpty(2)) << c.name;
    EXPECT_EQ(spans.Empty(), c.runs.empty()) << c.name;
  }
}

// Whatever is added, every added column stays covered (a pixel left out would never be
// restored or shown), the runs stay few, sorted and apart, and Left and Right enclose them.
TEST(RowSpans, CoverEveryColumnAddedWhateverTheOrder) {
  std::mt19937 random(11);
  for (int round = 0; round < 300; ++round) {
    WebRowSpans spans;
    spans.Resize(4);
    std::vector<bool> added(1000, false);
    for (int n = 1 + static_cast<int>(random() % 40); n > 0; --n) {
      const int left = static_cast<int>(random() % 960);
      const int right = left + 1 + static_cast<int>(random() % (random() % 4 == 0 ? 30 : 3));
      spans.Add(2, left, right);
      for (int x = left; x < right; ++x) added[static_cast<std::size_t>(x)] = true;
    }
    ASSERT_LE(spans.RunCount(2), WebRowSpans::MaxRuns) << round;
    for (int index = 1; index < spans.RunCount(2); ++index) {
      ASSERT_GT(spans.RunAt(2, index).left,
                spans.RunAt(2, index - 1).right + WebRowSpans::JoinedGap)
          << round;
    }
    for (int x = 0; x < 1000; ++x) {
      if (added[static_cast<std::size_t>(x)]) {
        ASSERT_TRUE(spans.Covers(2, x)) << "round " << round << " column " << x;
        ASSERT_TRUE(x >= spans.Left(2) && x < spans.Right(2)) << round;
      }
    }
    EXPECT_EQ(spans.FirstRow(), 2);
    EXPECT_EQ(spans.EndRow(), 3);
  }
}

TEST(RowSpans, ClearEmptiesEveryRowForTheNextDrawing) {
  WebRowSpans spans;
  spans.Resize(5);
  spans.Add(1, 0, 4);
  spans.Add(3, 10, 12);
  spans.Add(3, 400, 402);
  EXPECT_EQ(spans.PixelCount(), 8);
  spans.Clear();
  EXPECT_TRUE(spans.Empty());
  EXPECT_EQ(spans.PixelCount(), 0);
  spans.Add(3, 50, 51);
  EXPECT_EQ(RunsOf(spans, 3), (std::vector<Columns>{{50, 51}}));
  EXPECT_EQ(spans.FirstRow(), 3);
}

// The desktop's one run a row takes everything between the first and the last column.
TEST(RowSpans, OneRunARowTakesAllBetween) {
  BasicRowSpans<1> spans;
  spans.Resize(3);
  for (const Columns& columns : std::vector<Columns>{{200, 210}, {0, 4}, {100, 104}, {5, 5}}) {
    spans.Add(1, columns.left, columns.right);
  }
  EXPECT_EQ(RunsOf(spans, 1), (std::vector<Columns>{{0, 210}}));
  EXPECT_TRUE(spans.Covers(1, 150));
  spans.Clear();
  EXPECT_TRUE(spans.Empty());
  spans.Add(2, 7, 9);
  EXPECT_EQ(RunsOf(spans, 2), (std::vector<Columns>{{7, 9}}));
}

}  // namespace
