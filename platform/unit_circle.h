// Points of the unit circle at equal steps, the same bits in every edition: computed once
// from power series in plain double arithmetic, not from the C library's sine, whose last
// bit differs between libraries.
#pragma once

#include "platform/coverage_raster.h"

inline constexpr int kUnitCircleSteps = 512;

// Point k of kUnitCircleSteps at angle 2 pi k / kUnitCircleSteps, counterclockwise with
// y upwards: (cos, sin). k taken modulo the step count.
DevicePoint UnitCirclePoint(int k);

// The angle of step k in radians.
double UnitCircleAngle(int k);
