// The setup view: spectrometer on its arm, its label and the angle arc over the
// background picture.
#pragma once

#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/packed_picture.h"

struct SetupGeometry {
  double a = 0;  // arm angle in radians, counterclockwise from +x
  int f = 1;     // side of the axis the arc lies on
  int X = 0;     // arm end
  int Y = 0;
};

// anglePosition: -170..170.
SetupGeometry ComputeSetupGeometry(int anglePosition);

// The arc's pixels in the order they are set.
std::vector<TPoint> SetupArcPoints(const SetupGeometry& geometry);

// Restores the background and draws the moving parts for anglePosition.
void DrawSetupView(TBitmap& setup, const PackedPicture& background, int anglePosition);
