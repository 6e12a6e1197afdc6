#include "app/input_timing/input_lag.h"

#include <chrono>
#include <limits>

namespace {

// A frame of a 60 Hz screen: later than this, the user cannot see the difference between
// copying at once and copying when the queue is drained.
constexpr std::int64_t LateAfterMs = 16;
constexpr std::int64_t ClockJumpMs = 60000;

std::int64_t smallestDelay = std::numeric_limits<std::int64_t>::max();
bool behind = false;

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

void NoteInputEvent(std::uint64_t timestamp) {
  if (timestamp == 0) {
    behind = false;
    return;
  }
  // The window system's clock has its own origin: the smallest difference seen stands for
  // an event handled at once, and anything beyond it is time spent waiting in the queue.
  const std::int64_t delay = NowMs() - static_cast<std::int64_t>(timestamp);
  // A jump of the window system's clock (its 32-bit milliseconds wrap after 49 days) is
  // no queue: start learning again.
  if (delay < smallestDelay || delay - smallestDelay > ClockJumpMs) smallestDelay = delay;
  behind = delay - smallestDelay > LateAfterMs;
}

void EndInputEvent() {
  behind = false;
}

bool BehindInput() {
  return behind;
}

ApplyingHeldInput::ApplyingHeldInput() : before_(behind) {
  behind = true;
}

ApplyingHeldInput::~ApplyingHeldInput() {
  behind = before_;
}
