// The three slider positions the window starts with.
#pragma once

struct StartPositions {
  int Angle = -50;    // ScrollBar1: the setup view's angle is -Angle degrees
  int Energy = 3000;  // ScrollBar2: tenths of a keV
  int Zoom = 20;      // ScrollBar3
};
