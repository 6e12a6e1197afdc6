// Physical constants and fixed numbers of the scattering model, all in extended precision.
// Each is the hex literal of its decimal value rounded to the x87 format, so that every
// build starts from the same bits; the decimal value stands beside it.
#pragma once

#include "model/physics/extended.h"

inline constexpr Extended PlanckConstant =
    Extended(0xd.c305be91e1aa3e6p-114L);             // 6.62606876e-34 J·s
inline constexpr Extended SpeedOfLight = 299792458;  // m/s
inline constexpr Extended ElementaryCharge =
    Extended(0xb.d26cff3b2561da8p-66L);  // 1.602176462e-19 C
inline constexpr Extended PlanckTimesLightPm =
    Extended(0xd.fa7644330376ef5p-46L);  // 1.986445440437412e-13 J·pm
inline constexpr Extended ComptonWavelength = Extended(0x9.b48aaa3d80bf023p-2L);  // 2.426310215 pm
inline constexpr Extended MomentumDrawScale =
    Extended(0xf.8b05a0062207ep+71L);  // 3.67e22 drawing units per N·s (exact)
inline constexpr Extended AngleGuard = Extended(0xa.6274bbdd0fadd62p-113L);  // 1e-33 N·s
inline constexpr Extended Pi = Extended(0xc.90fdaa22168c235p-2L);  // 3.14159265358979323846

// Slider ranges that bound every input of the model.
inline constexpr int AnglePositionMin = -170;
inline constexpr int AnglePositionMax = 170;
inline constexpr int EnergyPositionMin = 550;   // 55 keV, one step is 100 eV
inline constexpr int EnergyPositionMax = 8000;  // 800 keV
inline constexpr int ZoomPositionMin = 5;
inline constexpr int ZoomPositionMax = 150;
