// Whether the window is behind its input: a key event that the window system stamped well
// before the moment it reaches its handler has waited in the queue, and more are waiting
// behind it. Key presses can arrive faster than the screen copies (a held or scripted key
// under a slow display); while the window is behind, a step's screen copy is left to the
// window's next paint, once the queue is drained, so that the queue cannot grow without
// bound. Every step still computes and draws its bitmaps; the last one reaches the screen.
#pragma once

#include <cstdint>

// timestamp: the event's window-system time in milliseconds; 0 (events made by the
// program or its tests) carries no timing and never counts as late.
void NoteInputEvent(std::uint64_t timestamp);

// After the event's handling: steps from other sources (a drag, a click) copy at once.
void EndInputEvent();

// True while the input event being handled was late by more than a frame.
bool BehindInput();

// While one lives, the steps being taken are of key presses that were held back while the
// window was behind (key_flood.h): BehindInput() is true for them.
class ApplyingHeldInput {
 public:
  ApplyingHeldInput();
  ~ApplyingHeldInput();
  ApplyingHeldInput(const ApplyingHeldInput&) = delete;
  ApplyingHeldInput& operator=(const ApplyingHeldInput&) = delete;

 private:
  bool before_;
};
