// Physical constants and fixed numbers of the scattering model, all in extended precision.
#pragma once

#include <limits>

// WebAssembly has no x87: until the model has its own extended type, the web build
// computes in the 128-bit format there.
#ifndef __EMSCRIPTEN__
static_assert(std::numeric_limits<long double>::digits == 64,
              "the model needs the x87 80-bit extended format with a 64-bit significand");
#endif

inline constexpr long double PlanckConstant = 6.62606876e-34L;             // J·s
inline constexpr long double SpeedOfLight = 299792458.0L;                  // m/s
inline constexpr long double ElementaryCharge = 1.602176462e-19L;          // C, joules per eV
inline constexpr long double PlanckTimesLightPm = 1.986445440437412e-13L;  // J·pm
inline constexpr long double ComptonWavelength = 2.426310215L;             // pm
inline constexpr long double MomentumDrawScale = 3.67e22L;                 // drawing units per N·s
inline constexpr long double AngleGuard = 1e-33L;                          // N·s
inline constexpr long double Pi = 3.14159265358979323846L;

// Slider ranges that bound every input of the model.
inline constexpr int AnglePositionMin = -170;
inline constexpr int AnglePositionMax = 170;
inline constexpr int EnergyPositionMin = 550;   // 55 keV, one step is 100 eV
inline constexpr int EnergyPositionMax = 8000;  // 800 keV
inline constexpr int ZoomPositionMin = 5;
inline constexpr int ZoomPositionMax = 150;
