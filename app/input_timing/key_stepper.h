// A focusable control that takes a step for each press of the keys it answers. The key
// flood (key_flood.h) applies held presses through this, so it needs to know no control.
#pragma once

class KeyStepper {
 public:
  // The step of one press of a key this control answers; false for any other key.
  virtual bool StepForKey(int key) = 0;

 protected:
  ~KeyStepper() = default;
};
