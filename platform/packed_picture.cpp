#include "platform/packed_picture.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

namespace {

// Shorter stretches of one colour are kept as single pixels: a run costs as much memory
// as three pixels, and every run is one more step when a row is put back.
constexpr int MinSameColourRun = 8;

// How many pixels from x on have row[x]'s colour. A picture is mostly long stretches of
// white, so four pixels are compared at a time while they last, then two, then one.
int SameColourRun(const std::uint32_t* row, int x, int width) {
  const std::uint32_t colour = row[x];
  const std::uint64_t pair = (std::uint64_t{colour} << 32) | colour;
  const auto pairAt = [row](int at) {
    std::uint64_t two;
    std::memcpy(&two, row + at, sizeof two);
    return two;
  };
  int end = x + 1;
  while (end + 4 <= width && pairAt(end) == pair && pairAt(end + 2) == pair) end += 4;
  while (end + 2 <= width && pairAt(end) == pair) end += 2;
  while (end < width && row[end] == colour) ++end;
  return end - x;
}

std::uint64_t NextId() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

PackedPicture::PackedPicture(const BitmapPixels& picture)
    : width_(picture.Width()), height_(picture.Height()), scale_(picture.Scale()), id_(NextId()) {
  rowRuns_.reserve(static_cast<std::size_t>(height_) + 1);
  for (int y = 0; y < height_; ++y) {
    rowRuns_.push_back(static_cast<std::uint32_t>(runs_.size()));
    const std::uint32_t* row = picture.ScanLine(y);
    bool inLiteral = false;
    int x = 0;
    while (x < width_) {
      const int same = SameColourRun(row, x, width_);
      if (same >= MinSameColourRun) {
        runs_.push_back({x, -1, row[x]});
        inLiteral = false;
      } else {
        if (!inLiteral) {
          runs_.push_back({x, static_cast<std::int32_t>(literals_.size()), 0});
          inLiteral = true;
        }
        literals_.insert(literals_.end(), row + x, row + x + same);
      }
      x += same;
    }
  }
  rowRuns_.push_back(static_cast<std::uint32_t>(runs_.size()));
  runs_.shrink_to_fit();
  literals_.shrink_to_fit();
}

PackedPicture::PackedPicture(PackedPicture&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      scale_(std::exchange(other.scale_, 1)),
      id_(std::exchange(other.id_, 0)),
      runs_(std::move(other.runs_)),
      rowRuns_(std::move(other.rowRuns_)),
      literals_(std::move(other.literals_)) {
  other.runs_.clear();
  other.rowRuns_.clear();
  other.literals_.clear();
}

PackedPicture& PackedPicture::operator=(PackedPicture&& other) noexcept {
  if (this != &other) {
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    scale_ = std::exchange(other.scale_, 1);
    id_ = std::exchange(other.id_, 0);
    runs_ = std::move(other.runs_);
    rowRuns_ = std::move(other.rowRuns_);
    literals_ = std::move(other.literals_);
    other.runs_.clear();
    other.rowRuns_.clear();
    other.literals_.clear();
  }
  return *this;
}

namespace {

// White, the pictures' paper, has four equal bytes: the C library's memset fills it with
// the widest stores the processor has, faster than a loop of words.
void FillWords(std::uint32_t* out, int count, std::uint32_t color) {
  const auto byte = static_cast<unsigned char>(color);
  if (color == 0x01010101u * byte) {
    std::memset(out, byte, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
  } else {
    std::fill(out, out + count, color);
  }
}

}  // namespace

void PackedPicture::CopyRow(int y, int left, int right, std::uint32_t* out) const {
  const Run* first = runs_.data() + rowRuns_[static_cast<std::size_t>(y)];
  const Run* last = runs_.data() + rowRuns_[static_cast<std::size_t>(y) + 1];
  // Most rows are paper from edge to edge.
  if (last - first == 1 && first->literal < 0) {
    FillWords(out, right - left, first->color);
    return;
  }
  // The run that holds column `left`: the last one starting at or before it.
  const Run* run =
      std::upper_bound(first, last, left,
                       [](int x, const Run& candidate) { return x < candidate.start; }) -
      1;
  int x = left;
  while (x < right) {
    const int runEnd = run + 1 < last ? run[1].start : width_;
    const int end = std::min(right, runEnd);
    if (run->literal < 0) {
      FillWords(out, end - x, run->color);
    } else {
      std::memcpy(out, literals_.data() + run->literal + (x - run->start),
                  static_cast<std::size_t>(end - x) * sizeof(std::uint32_t));
    }
    out += end - x;
    x = end;
    ++run;
  }
}

TBitmap PackedPicture::Unpack() const {
  TBitmap bitmap;
  bitmap.SetScale(scale_);
  bitmap.SetWidth(width_);
  bitmap.SetHeight(height_);
  std::uint32_t* bits = bitmap.Bits();
  for (int y = 0; y < height_; ++y) {
    CopyRow(y, 0, width_, bits + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_));
  }
  return bitmap;
}

std::size_t PackedPicture::ByteSize() const {
  return sizeof(*this) + runs_.capacity() * sizeof(Run) +
         rowRuns_.capacity() * sizeof(std::uint32_t) + literals_.capacity() * sizeof(std::uint32_t);
}

TBitmap ViewBitmapOver(int layoutWidth, int layoutHeight, const PackedPicture& background) {
  TBitmap bitmap = WhiteBitmapAt(layoutWidth, layoutHeight, background.Scale());
  bitmap.RestoreBackground(background);
  return bitmap;
}
