// The model's arithmetic type: the x87 80-bit extended format with a 64-bit significand,
// rounding to nearest with ties to even after every operation. On x87 machines it is the
// hardware's long double; elsewhere (WebAssembly) an exact software model of it, so that
// both editions compute the same bits. The model and the views use only Extended and the
// functions below, and read the same on both.
//
// Constants that are not exact in binary are written as hex literals of their x87 values
// ("0xc.ccccccccccccccdp-7L" for 0.1), so both builds start from the same bits.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "model/physics/extended_emulation.h"

// GAMMASTREU_EMULATED_EXTENDED forces the emulation on x87 machines too, so that the two
// can be compared without a WebAssembly build.
#if __LDBL_MANT_DIG__ == 64 && !defined(GAMMASTREU_EMULATED_EXTENDED)

static_assert(std::numeric_limits<long double>::digits == 64,
              "the model needs the x87 80-bit extended format with a 64-bit significand");

using Extended = long double;
// The hardware computes Extended as quickly as double: a shortcut through double that only
// saves emulated arithmetic is not worth its test here.
inline constexpr bool ExtendedIsEmulated = false;

inline Extended Sqrt(Extended x) {
  return std::sqrt(x);
}
inline Extended Abs(Extended x) {
  return std::fabs(x);
}
inline Extended Floor(Extended x) {
  return std::floor(x);
}
// Nearest integer, ties to even (the default rounding mode).
inline Extended RoundToEven(Extended x) {
  return std::nearbyint(x);
}
inline std::int64_t RoundToEvenInt64(Extended x) {
  return std::llrint(x);
}
inline Extended Cos(Extended x) {
  return std::cos(x);
}
inline Extended Sin(Extended x) {
  return std::sin(x);
}
inline Extended ArcTan2(Extended y, Extended x) {
  return std::atan2(y, x);
}
inline Extended Exp(Extended x) {
  return std::exp(x);
}
inline Extended Power(Extended x, Extended y) {
  return std::pow(x, y);
}
inline bool IsFinite(Extended x) {
  return std::isfinite(x);
}
inline bool SignBit(Extended x) {
  return std::signbit(x);
}
// printf's "%.*Le": the exact decimal expansion, rounded to nearest.
inline int FormatScientific(char* buffer, std::size_t size, int fractionDigits, Extended value) {
  return std::snprintf(buffer, size, "%.*Le", fractionDigits, value);
}

#else

using Extended = EmulatedExtended;
inline constexpr bool ExtendedIsEmulated = true;

#endif
